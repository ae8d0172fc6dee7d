// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/localized.h"

#include <QCoreApplication>
#include <QStringList>

namespace velmora {

QString Localized(const Words& words) {
  if (words.empty()) return {};
  const QString pattern = QCoreApplication::translate(words.pattern.context, words.pattern.text);
  // Filled the way Fill does it, so that a value holding "%2" is left as
  // it is and a translation may order the markers as it likes.
  return QString::fromStdString(Fill(pattern.toStdString(), words.values));
}

QString Localized(const std::vector<Words>& lines) {
  QStringList text;
  for (const Words& line : lines) text << Localized(line);
  return text.join('\n');
}

}  // namespace velmora
