// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/help_document.h"

#include <QStringList>

#include "ui/print_service.h"
#include "version.h"

namespace velmora {

QString HelpDocument() {
  const QString link = QString::fromStdString(PrintServiceLink());
  QStringList text;
  auto line = [&text](const QString& paragraph) { text << paragraph; };

  line(QString("Velmora %1, released %2").arg(kVersionText, kReleaseDate));
  line("");
  line(
      "Information about Velmora comes with the program: this help and the README file of its "
      "source. If something does not work as described here, please report it to the project's "
      "issue tracker. Say which version you use (Edit > About Velmora...) and list the steps that "
      "make the problem happen, so that it can be reproduced.");
  line("");
  line("WHAT VELMORA DOES");
  line(
      "A photo-print service prints on paper of fixed shapes: 4x6, 5x7, 8x10 inches and so on. A "
      "picture of another shape is cropped to fit, and part of it is lost. Velmora adds a border "
      "to two opposite sides of the picture (above and below, or left and right) so that it has "
      "exactly the shape of the print size you choose. Nothing is cut off and nothing is scaled: "
      "every pixel of the picture is kept as it is. Velmora reads JPEG, PNG and GIF pictures and "
      "always writes a JPEG at the highest quality, ready to upload to the online print service.");
  line("");
  line("RESIZING ONE IMAGE");
  line(
      "1. Choose the print size in the Size menu. The check mark shows the size in force. For a "
      "size that is not listed, choose Size > Custom... and enter the two sides in inches.");
  line(
      "2. Choose the border colour. Click \"Set Border Color:\" to pick a fixed colour; the box "
      "beside the button shows it. Or switch on \"Automatic Border Color\": Velmora then uses the "
      "most common colour of the picture's outermost pixels, provided that colour covers at least "
      "the Threshold percentage of them, and the fixed colour otherwise.");
  line("3. Choose File > Resize Image... (Ctrl+O) and select the picture.");
  line(
      "4. Choose the name and folder of the new file. Velmora writes it, shows it in the preview "
      "and adds a row to the list below: the picture's name, its old width, height and shape, "
      "its new width, height and shape and, with the automatic colour, the share of the edge "
      "that the most common colour covers.");
  line(
      "5. Not happy with the colour or the size? Change them and click Re-Do: the same picture is "
      "done again into the same file. With the automatic colour, the Threshold column helps you "
      "choose a threshold for the next try.");
  line(
      "Edit > Copy Resized Image puts the picture in the preview on the clipboard. Edit > New "
      "Image From Clipboard resizes the picture on the clipboard in the same way; its row is "
      "named temp.jpg.");
  line("When you are done, upload the new file to the print service: " + link);
  line("");
  line("RESIZING A WHOLE DIRECTORY");
  line("1. Choose the print size and the border colour as above.");
  line("2. Choose File > Resize Directory... and select the directory that holds the pictures.");
  line(
      "3. Select the destination directory. It must not be the source directory. Every picture "
      "is written there under its own name ending in .jpg. A file of that name that is already "
      "there is replaced without warning.");
  line(
      "4. A row is listed for every entry of the directory, in name order. A file that is not a "
      "picture gets a row saying it failed to open. A large directory shows its progress and can "
      "be cancelled; the pictures finished so far are kept. Double-click a row to see its result "
      "in the preview. Re-Do does the whole directory again with the current settings.");
  line("When you are done, upload the new files to the print service: " + link);
  line("");
  line("PHOTO INFORMATION");
  line(
      "A photo usually carries information of its own: the date and time it was taken, the "
      "camera, often the place (GPS coordinates, a city), and a title, keywords, a caption or "
      "a copyright notice added later. Velmora copies it into the new file, corrected for the "
      "border. Two items at the foot of the Size menu change that for every picture you resize "
      "from now on, one by one, a whole directory or several at once, and for Re-Do:");
  line(
      "Size > Remove Location leaves out where the photo was taken: the GPS information and "
      "the place fields (city, region, country, location) of XMP and IPTC. The date, the "
      "camera, the title, the keywords and the rest stay.");
  line(
      "Size > Remove All Photo Information leaves out all of it: the EXIF, XMP and IPTC "
      "information. While it is checked, Remove Location is checked too and cannot be "
      "changed, since the location goes with everything else; uncheck Remove All to get your "
      "own Remove Location choice back.");
  line(
      "Either way the colour profile stays, so the colours print as they look, and so does "
      "the resolution that prints the picture at the chosen size. Both choices are kept for "
      "the next time you start Velmora.");
  line("");
  line("THIS HELP");
  line(
      "Help > Show Help opens this window, or brings it to the front. You may select and copy the "
      "text; changes you make to it are not kept. While this window is in front, the commands "
      "of the main window are not available: click the main window to use them again.");
  line("");
  line("SUPPORT");
  line(
      "Questions, wishes and error reports are welcome on the project's issue tracker. Please "
      "include the version and the steps that reproduce the problem.");
  line("");
  line("VERSION HISTORY");
  line(QString("%1 (%2): the first release. Standard and custom print sizes, fixed or automatic "
               "border colour, single pictures, whole directories and the clipboard, Re-Do, and "
               "settings that are kept between runs.")
           .arg(kVersionText, kReleaseDate));
  line("");
  line("TERMS OF USE");
  line(
      "Velmora is provided as it is, without any warranty. You use it at your own risk; keep a "
      "copy of the pictures you care about. Amazon is a trademark of Amazon.com, Inc. or its "
      "affiliates; Velmora is not made or endorsed by it.");
  line(kCopyrightNotice);
  return text.join('\n');
}

}  // namespace velmora
