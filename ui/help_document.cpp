// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/help_document.h"

#include <QCoreApplication>
#include <QStringList>

#include "platform/localized.h"
#include "ui/print_service.h"
#include "version.h"
#include "workflows/fact_lists.h"
#include "workflows/results_row.h"

namespace velmora {

namespace {

// The guide's paragraphs, each one text for the translators.
class Guide {
  // tr() is looked up under the context "HelpDocument", not "Guide", so translations are found
  // under that name.
  Q_DECLARE_TR_FUNCTIONS(HelpDocument)

 public:
  static QString Text();
};

QString Guide::Text() {
  // The link is converted once and used in two paragraphs.
  const QString link = QString::fromStdString(PrintServiceLink());
  // The lists come from the code's own tables, so that they name every size
  // and every format the program knows.
  const QString sizes = Localized(StandardSizeSentence());
  // Localized turns each sentence into the current language, and the result is put into a
  // translated paragraph through %1.
  const QString formats = Localized(ReadableFormatSentence());
  // Plain digits from QString::number with no group separators. This is the default threshold, not
  // one the user may have set.
  const QString lowDpi = QString::number(kDefaultMinDotsPerInch);
  QStringList text;
  // Each call adds one paragraph. The list is joined with newlines at the end, so every paragraph
  // becomes one line.
  auto line = [&text](const QString& paragraph) { text << paragraph; };

  // The two-argument arg() fills both placeholders at once, so a "%" inside the version text
  // cannot be taken for the second placeholder.
  line(tr("Velmora %1, released %2").arg(kVersionText, kReleaseDate));
  // An empty paragraph becomes an empty line, which separates sections in the joined text.
  line("");
  // Adjacent string literals are joined by the compiler, so the translator sees one whole
  // paragraph.
  line(tr(
      "Information about Velmora comes with the program: this help and the README file of its "
      "source. If something does not work as described here, please report it to the project's "
      "issue tracker. Say which version you use (Edit > About Velmora...) and list the steps that "
      "make the problem happen, so that it can be reproduced."));
  line("");
  // The headings are separate texts, so a translation can change their case or wording apart from
  // the paragraphs.
  line(tr("WHAT VELMORA DOES"));
  line(tr(
      "A photo-print service prints on paper of fixed shapes, such as 4x6 or 5x7 inches. A "
      "picture of another shape is cropped to fit, and part of it is lost. Velmora adds a border "
      "to two opposite sides of the picture (above and below, or left and right) so that it has "
      "exactly the shape of the print size you choose. Nothing is cut off and nothing is scaled: "
      "every pixel of the picture is kept as it is. Velmora always writes a JPEG at the highest "
      "quality, with the picture's colour profile and a resolution that prints it at the chosen "
      "size, ready to upload to the online print service."));
  // arg() runs after tr(), so a translation may move %1 anywhere in its sentence.
  line(tr("The Size menu offers %1 (the first in inches), and Size > Custom... any other two sides "
          "in inches, centimetres or millimetres. The size in force is shown under the preview, "
          "and comes back at the next start. A landscape picture stays landscape and a portrait "
          "stays portrait.")
           .arg(sizes));
  line("");
  line(tr("PICTURES VELMORA READS"));
  // The list of formats is filled in from the code's table, so it does not have to be kept in step
  // by hand.
  line(tr("Velmora reads %1 pictures (HEIF includes the HEIC pictures that phones take). A file "
          "is read in the format its first bytes show, whatever its name says; only when they "
          "show none does the ending of its name decide. HEIF and AVIF give their primary image, "
          "TIFF its first page, an animated GIF or WebP its first frame. Pictures are turned "
          "upright first, as the camera recorded.")
           .arg(formats));
  line("");
  line(tr("RESIZING ONE IMAGE"));
  line(
      tr("1. Choose the print size in the Size menu. The check mark shows the size in force. For a "
         "size that is not listed, choose Size > Custom..., choose the unit and enter the two "
         "sides."));
  line(tr(
      "2. Choose the border colour. Click \"Set Border Color:\" to pick a fixed colour; the box "
      "beside the button shows it. Or switch on \"Automatic Border Color\": Velmora then uses the "
      "most common colour of the picture's outermost pixels, provided that colour covers at least "
      "the Threshold percentage of them, and the fixed colour otherwise."));
  line(tr("3. Choose File > Resize Image... (Ctrl+O) and select the picture."));
  line(
      tr("4. Choose the name and folder of the new file; a name typed without .jpg or .jpeg gets "
         ".jpg added. Velmora writes it, shows it in the preview and adds a row to the list "
         "below: the picture's name, its old width, height and shape, its new width, height and "
         "shape and, with the automatic colour, the share of the edge that the most common colour "
         "covers."));
  // The threshold goes in after translation, so changing kDefaultMinDotsPerInch needs no new
  // translation.
  line(tr("A row's tooltip names the written file and its print resolution in dots per inch "
          "(dpi), or says why the picture failed. A warning sign at the start of a row marks a "
          "picture below %1 dpi at the chosen print size: it has too few pixels for a sharp print "
          "of that size and may look soft. Choose a smaller print size for it, or a picture with "
          "more pixels.")
           .arg(lowDpi));
  // The literal is split over several lines, but the lookup key is the whole sentence.
  line(tr(
      "5. Not happy with the colour or the size? Change them and click Re-Do (or File > Re-Do, "
      "Ctrl+R): the same picture is done again into the same file. With the automatic colour, the "
      "Threshold column helps you "
      "choose a threshold for the next try."));
  line(
      tr("Edit > Copy Resized Image puts the picture in the preview on the clipboard. Edit > New "
         "Image From Clipboard (Ctrl+V, while no text field has the keyboard) resizes the picture "
         "on the clipboard in the same way; its row is named temp.jpg."));
  // The link goes into %1 at the end of the paragraph, after translation, so the address itself is
  // never translated.
  line(tr("After a job that wrote at least one picture, Velmora asks whether you want to go to "
          "the print service; Yes opens its page in your web browser. Tick \"Don't ask again\" "
          "to stop the question; Help > Ask About Prints After Each Job brings it back. When you "
          "are done, upload the new file to the print service: %1")
           .arg(link));
  line("");
  line(tr("RESIZING A WHOLE DIRECTORY"));
  line(tr("1. Choose the print size and the border colour as above."));
  line(
      tr("2. Choose File > Resize Directory... (Ctrl+Shift+O) and select the directory that holds "
         "the pictures."));
  line(
      tr("3. Select the destination directory. It must not be the source directory. Every picture "
         "is written there under its own name ending in .jpg. A file of that name that is already "
         "there is replaced without warning."));
  line(
      tr("When two pictures would get the same name (holiday.jpg and holiday.png both become "
         "holiday.jpg), the first in name order keeps it and each later one gets the first free "
         "name of holiday-2.jpg, holiday-3.jpg and so on. All names are decided before the first "
         "picture is written, so a result never replaces another result of the same job."));
  line(tr(
      "4. A row is listed for every entry of the directory, in name order; hidden entries (whose "
      "names start with a point) are left out. A file that is not a "
      "picture gets a row saying it failed to open. A large directory shows its progress and can "
      "be cancelled; the pictures finished so far are kept. Double-click a row to see its result "
      "in the preview. Re-Do does the whole directory again with the current settings."));
  // The same link again, this time in the directory section.
  line(tr("When you are done, upload the new files to the print service: %1").arg(link));
  line("");
  line(tr("PHOTO INFORMATION"));
  line(
      tr("A photo usually carries information of its own: the date and time it was taken, the "
         "camera, often the place (GPS coordinates, a city), and a title, keywords, a caption or "
         "a copyright notice added later. Velmora copies it into the new file, corrected for the "
         "border. Two items at the foot of the Size menu change that for every picture you resize "
         "from now on, one by one, a whole directory or several at once, and for Re-Do:"));
  line(
      tr("Size > Remove Location leaves out where the photo was taken: the GPS information and "
         "the place fields (city, region, country, location) of XMP and IPTC. The date, the "
         "camera, the title, the keywords and the rest stay."));
  line(
      tr("Size > Remove All Photo Information leaves out all of it: the EXIF, XMP and IPTC "
         "information. While it is checked, Remove Location is checked too and cannot be "
         "changed, since the location goes with everything else; uncheck Remove All to get your "
         "own Remove Location choice back."));
  line(
      tr("Either way the colour profile stays, so the colours print as they look, and so does "
         "the resolution that prints the picture at the chosen size. Both choices are kept for "
         "the next time you start Velmora."));
  line("");
  line(tr("SEVERAL PICTURES AND DRAG AND DROP"));
  line(
      tr("Drop pictures or a folder on the main window to resize them; the originals stay where "
         "they are. One picture is done as with Resize Image...: Velmora asks for the name of the "
         "new file. One folder is done as with Resize Directory...: Velmora asks for the "
         "destination directory. Several pictures make one job, in the order they came, into a "
         "destination directory you choose, which must not hold any of them; results that would "
         "share a name are numbered as above, and Re-Do does the same pictures again. A name that "
         "is not a picture, or a folder dropped together with anything else, is refused with a "
         "message."));
  line("");
  line(tr("THE COMMAND LINE"));
  // Command names and options are part of the translated text, as written here.
  line(
      tr("Pictures and folders named when Velmora starts are opened as if they were dropped on "
         "the window: velmora holiday.jpg, velmora ~/Scans, or velmora beach.jpg dunes.png "
         "sea.gif. velmora --help, velmora --help-all and velmora --version answer without opening "
         "the window."));
  // The options are written out in this paragraph and are not read from the command's own option
  // list.
  line(
      tr("The command velmora-fit does the same work without a window, for scripts and for many "
         "pictures at once, for example: velmora-fit -s 5x7 holiday.jpg -o holiday-5x7.jpg. It "
         "takes what laboratories ask for as the window does: "
         "--quality N codes the JPEG at quality N (1 to 100, 100 by default), --max-size SIZE "
         "keeps every file below a size such as 20M by taking the highest quality whose file "
         "fits, --frame WIDTH adds a margin such as 3mm on all four sides, --srgb converts the "
         "colours to sRGB, and --min-dpi N moves the low-resolution warning to N dpi. "
         "velmora-fit --help lists all of its options, and man velmora-fit describes them."));
  line("");
  line(tr("WHAT THE LABORATORY ASKS FOR"));
  line(
      tr("Size > Convert to sRGB turns the colours of every picture into sRGB, the colour space "
         "most laboratories print from, and marks the file so; a picture without a colour profile "
         "is left as it is. Size > Quality and File Size... sets the JPEG quality (100 at first), "
         "a limit on each file's size (the highest quality whose file fits is taken; a picture "
         "that does not fit even at quality 50 fails and says so), and the print resolution "
         "below which a row warns. The Frame field under the preview adds a margin of that width "
         "on all four sides of the print, in the border's colour, so that a lab's trimming cuts "
         "no part of the picture; it is measured in the unit chosen in the custom size dialog. "
         "All of these are kept between runs."));
  line("");
  line(tr("THIS HELP"));
  line(tr(
      "Help > Show Help (F1) opens this window, or brings it to the front; Escape closes it. You "
      "may select and copy the "
      "text; changes you make to it are not kept. While this window is in front, the commands "
      "of the main window are not available: click the main window to use them again."));
  line("");
  line(tr("SUPPORT"));
  line(
      tr("Questions, wishes and error reports are welcome on the project's issue tracker. Please "
         "include the version and the steps that reproduce the problem."));
  line("");
  line(tr("VERSION HISTORY"));
  // The history entry uses the same version text and release date as the first line.
  line(tr("%1 (%2): the first release. Standard and custom print sizes, fixed or automatic "
          "border colour, single pictures, whole directories and the clipboard, Re-Do, and "
          "settings that are kept between runs.")
           .arg(kVersionText, kReleaseDate));
  line("");
  line(tr("TERMS OF USE"));
  line(
      tr("Velmora is provided as it is, without any warranty. You use it at your own risk; keep a "
         "copy of the pictures you care about. Amazon is a trademark of Amazon.com, Inc. or its "
         "affiliates; Velmora is not made or endorsed by it."));
  // The notice is looked up under the "About" context with QCoreApplication::translate rather than
  // tr(), so its translation comes from that context.
  line(QCoreApplication::translate("About", kCopyrightNotice));
  // The paragraphs are joined with single newlines, with none after the last.
  return text.join('\n');
}

}  // namespace

// The text is built anew at every call, so tr() uses the translators installed at that moment.
QString HelpDocument() { return Guide::Text(); }

}  // namespace velmora
