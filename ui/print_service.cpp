// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/print_service.h"

#include <QUrl>

namespace velmora {

std::string PrintServiceLink() {
  // The identifier comes from the build; encoding it keeps it one value.
  return "https://" VELMORA_PRINT_SERVICE_HOST
         "/b/ref=as_li_ss_tl?node=14866317011&linkCode=sl2&tag=" +
         QUrl::toPercentEncoding(VELMORA_ASSOCIATE_TAG).toStdString();
}

platform::Question PrintServiceQuestion() {
  return {VELMORA_WORDS("PrintService",
                        "Your image(s) have been resized. Do you want to go to Amazon Prints?"),
          VELMORA_WORDS("PrintService",
                        "You'll be taken to Amazon Prints via your web browser so you can upload "
                        "your resized images.  "),
          VELMORA_WORDS("PrintService", "Yes")};
}

}  // namespace velmora
