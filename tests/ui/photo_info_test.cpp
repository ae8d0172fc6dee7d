// SPDX-License-Identifier: GPL-3.0-or-later
// The photo-information items of the Size menu: what the window's jobs
// keep of a photo's own information, and that the choice is kept between
// runs. The pictures are tagged and read back with exiv2, a reader of its
// own; the colour profile is made with lcms2.
#include <lcms2.h>

#include <exiv2/exiv2.hpp>

#include "tests/ui/window_fixture.h"
#include "ui/custom_size_window.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

// Each value selects one case of Run: one picture, a folder, a list of paths from two folders, or
// a run followed by the ReDo button.
enum class Job { Single, Folder, List, ReDo };
// Says which Size-menu items Choose triggers. Both triggers the location item and then the
// remove-all item, and its rows expect the same result as RemoveAll.
enum class Choice { Keep, RemoveLocation, RemoveAll, Both };

// An sRGB profile as a file carries it.
std::vector<std::uint8_t> SrgbProfile() {
  cmsHPROFILE profile = cmsCreate_sRGBProfile();
  cmsUInt32Number size = 0;
  // When the buffer is null, lcms2 only stores in size the number of bytes the profile needs. The
  // vector can then be sized before the second call fills it.
  cmsSaveProfileToMem(profile, nullptr, &size);
  std::vector<std::uint8_t> bytes(size);
  cmsSaveProfileToMem(profile, bytes.data(), &size);
  // The bytes now live in the vector, so the profile handle can be closed before returning.
  cmsCloseProfile(profile);
  return bytes;
}

// A photo as a camera and a photo manager leave it: the date, the camera
// and where it was taken in EXIF, a title and the city in XMP, keywords and
// the city in IPTC, and a colour profile.
void WriteTaggedJpeg(const fs::path& path) {
  JpegOptions options;
  options.iccProfile = SrgbProfile();
  // Writes a 90 x 60 picture that carries the profile. The second cell of the list's first row is
  // later expected to read 90.
  QVERIFY(WriteJpeg(Framed(90, 60, 0x2040C0, 0x808080), path, options).ok());
  auto image = Exiv2::ImageFactory::open(path.string());
  image->readMetadata();
  // Fresh containers are filled and set below, so the written file holds exactly these EXIF, XMP
  // and IPTC tags, whatever the JPEG writer put there.
  Exiv2::ExifData exif;
  exif["Exif.Image.Model"] = "Model 7";
  exif["Exif.Photo.DateTimeOriginal"] = "2024:05:17 09:30:00";
  // The GPS tags are what Carried reports as gps, and what the location choice has to strip.
  exif["Exif.GPSInfo.GPSVersionID"] = "2 3 0 0";
  exif["Exif.GPSInfo.GPSLatitudeRef"] = "N";
  exif["Exif.GPSInfo.GPSLatitude"] = "48/1 51/1 24/1";
  Exiv2::XmpData xmp;
  // exiv2 takes a language-alternative XMP value as a lang= qualifier followed by the text.
  xmp["Xmp.dc.title"] = "lang=x-default Harbour at dawn";
  // The city goes into both XMP and IPTC, so kNoLocation can show that removing the location
  // reaches both kinds of data.
  xmp["Xmp.photoshop.City"] = "Paris";
  Exiv2::IptcData iptc;
  iptc["Iptc.Application2.Keywords"] = "harbour";
  iptc["Iptc.Application2.City"] = "Paris";
  image->setExifData(exif);
  image->setXmpData(xmp);
  image->setIptcData(iptc);
  // No tag reaches the file until writeMetadata runs.
  image->writeMetadata();
}

// What a written file carries, as one line a row can name.
QString Carried(const fs::path& path) {
  std::unique_ptr<Exiv2::Image> image;
  // Any exiv2 error on opening or reading becomes a line starting "unreadable:". That line matches
  // no expected row, so the comparison fails and shows the reason.
  try {
    image = Exiv2::ImageFactory::open(path.string());
    image->readMetadata();
  } catch (const Exiv2::Error& error) {
    return QString("unreadable: ") + error.what();
  }
  // Scans a container of any of the three kinds for an entry with exactly this key. The generic
  // lambda works because every container yields items that have key().
  auto has = [](const auto& data, const char* key) {
    for (const auto& d : data)
      if (d.key() == key) return true;
    return false;
  };
  // The checks run in a fixed order, so the joined words can be compared with the constants below
  // as plain strings.
  QStringList found;
  if (has(image->exifData(), "Exif.Photo.DateTimeOriginal")) found << "date";
  if (has(image->exifData(), "Exif.GPSInfo.GPSLatitude")) found << "gps";
  if (has(image->xmpData(), "Xmp.dc.title")) found << "title";
  if (has(image->xmpData(), "Xmp.photoshop.City")) found << "xmp-city";
  if (has(image->iptcData(), "Iptc.Application2.Keywords")) found << "keywords";
  if (has(image->iptcData(), "Iptc.Application2.City")) found << "iptc-city";
  // The container words report any entry left at all. A file whose EXIF lost the date and GPS but
  // kept the model still shows exif.
  if (!image->exifData().empty()) found << "exif";
  if (!image->xmpData().empty()) found << "xmp";
  if (!image->iptcData().empty()) found << "iptc";
  if (image->iccProfileDefined()) found << "icc";
  return found.join(' ');
}

// A file that keeps every tag and the profile. The word order follows the order of Carried's
// checks.
const char* const kEverything = "date gps title xmp-city keywords iptc-city exif xmp iptc icc";
// Removing the location drops gps, xmp-city and iptc-city. The date, title, keywords and all three
// containers remain.
const char* const kNoLocation = "date title keywords exif xmp iptc icc";
// Removing all photo information leaves no entry in any container. Only the colour profile
// survives.
const char* const kProfileOnly = "icc";

}  // namespace

// Registers the enums with Qt's meta-type system, so they can be QTest data columns and QFETCH
// targets.
Q_DECLARE_METATYPE(Job)
Q_DECLARE_METATYPE(Choice)

class PhotoInfoTest : public WindowFixture {
  Q_OBJECT

  void Choose(Choice choice) {
    // Each trigger toggles a checkable item. This relies on both items starting unchecked, as they
    // do after SetUp.
    if (choice == Choice::RemoveLocation || choice == Choice::Both)
      Item("SizeRemoveLocation")->trigger();
    if (choice == Choice::RemoveAll || choice == Choice::Both)
      Item("SizeRemoveAllPhotoInfo")->trigger();
  }

  // Runs `job` on tagged photos; returns the file written from the first.
  fs::path Run(Job job, Choice choice) {
    const fs::path a = Make("in/a.jpg");
    WriteTaggedJpeg(a);
    const fs::path out = Folder("out");
    switch (job) {
      case Job::Single:
        Choose(choice);
        ResizeImage(a, out / "a.jpg");
        break;
      case Job::Folder:
        Choose(choice);
        ResizeFolder(Folder("in"), out);
        break;
      case Job::List: {
        // b lies in a different folder from a, so the list job gathers pictures from two places.
        const fs::path b = Make("elsewhere/b.jpg");
        WriteTaggedJpeg(b);
        Choose(choice);
        // The answers are queued before OpenPaths runs: the output folder for the folder request,
        // and false for the first yes-or-no question.
        dialogs_.folderAnswers.push_back(out);
        dialogs_.askAnswers.push_back(false);
        window_->OpenPaths(
            {QString::fromStdString(a.string()), QString::fromStdString(b.string())});
        break;
      }
      case Job::ReDo:
        // The first run keeps everything; the choice applies to the next.
        ResizeImage(a, out / "a.jpg");
        // Returning an empty path makes the caller's QVERIFY fail when the first run did not keep
        // everything.
        if (Carried(out / "a.jpg") != kEverything) return {};
        Choose(choice);
        // The ReDo button reruns the last job and writes out/a.jpg again under the new choice.
        QTest::mouseClick(Control<QPushButton>("ReDoPushButton"), Qt::LeftButton);
        break;
    }
    return out / "a.jpg";
  }

  // Reads the location item as "checked" or "unchecked", adding ", unavailable" when it is
  // disabled, so one comparison covers both states.
  QString LocationItem() {
    QAction* location = Item("SizeRemoveLocation");
    return QString(location->isChecked() ? "checked" : "unchecked") +
           (location->isEnabled() ? "" : ", unavailable");
  }

 private slots:
  // Each row gets a fresh window and folder through SetUp and TearDown.
  void init() { SetUp(); }
  void cleanup() { TearDown(); }

  void jobsWriteWhatTheItemsKeep_data() {
    QTest::addColumn<Job>("job");
    QTest::addColumn<Choice>("choice");
    QTest::addColumn<QString>("carried");
    const std::pair<const char*, Job> jobs[] = {{"single", Job::Single},
                                                {"folder", Job::Folder},
                                                {"list", Job::List},
                                                {"re-do", Job::ReDo}};
    const std::tuple<const char*, Choice, const char*> choices[] = {
        {"keep", Choice::Keep, kEverything},
        {"remove location", Choice::RemoveLocation, kNoLocation},
        {"remove all", Choice::RemoveAll, kProfileOnly},
        {"both", Choice::Both, kProfileOnly}};
    // Four jobs times four choices make 16 rows, with names such as "list, remove all".
    for (const auto& [jobName, job] : jobs)
      for (const auto& [choiceName, choice, carried] : choices)
        QTest::newRow((std::string(jobName) + ", " + choiceName).c_str())
            << job << choice << QString(carried);
  }

  void jobsWriteWhatTheItemsKeep() {
    QFETCH(Job, job);
    QFETCH(Choice, choice);
    QFETCH(QString, carried);
    const fs::path written = Run(job, choice);
    QVERIFY(!written.empty());
    // Shows that the job listed the 90-pixel-wide photo before its output is read.
    QCOMPARE(Cells(List(), 0)[1], QString("90"));
    QCOMPARE(Carried(written), carried);
  }

  void removeAllWinsOverRemoveLocation() {
    QCOMPARE(LocationItem(), QString("unchecked"));
    QVERIFY(!Item("SizeRemoveAllPhotoInfo")->isChecked());
    Item("SizeRemoveLocation")->trigger();
    QCOMPARE(LocationItem(), QString("checked"));
    Item("SizeRemoveAllPhotoInfo")->trigger();
    QVERIFY(Item("SizeRemoveAllPhotoInfo")->isChecked());
    // The location item's availability is only expected to be current after aboutToShow, so the
    // signal is emitted before each reading.
    emit Menu("SizeMenu")->aboutToShow();
    QCOMPARE(LocationItem(), QString("checked, unavailable"));
    // Off again, the location item is as the user left it.
    Item("SizeRemoveAllPhotoInfo")->trigger();
    emit Menu("SizeMenu")->aboutToShow();
    QCOMPARE(LocationItem(), QString("checked"));
    // Here the location item goes from checked to unchecked. With remove-all on, it still reads
    // checked and unavailable. Once remove-all is off again it reads unchecked, so the item's own
    // state survives underneath.
    Item("SizeRemoveLocation")->trigger();
    Item("SizeRemoveAllPhotoInfo")->trigger();
    emit Menu("SizeMenu")->aboutToShow();
    QCOMPARE(LocationItem(), QString("checked, unavailable"));
    Item("SizeRemoveAllPhotoInfo")->trigger();
    emit Menu("SizeMenu")->aboutToShow();
    QCOMPARE(LocationItem(), QString("unchecked"));
  }

  void choicesComeBack_data() {
    QTest::addColumn<Choice>("choice");
    QTest::addColumn<QString>("location");
    QTest::addColumn<bool>("all");
    QTest::addColumn<QString>("carried");
    QTest::newRow("keep") << Choice::Keep << "unchecked" << false << kEverything;
    QTest::newRow("remove location") << Choice::RemoveLocation << "checked" << false << kNoLocation;
    QTest::newRow("remove all") << Choice::RemoveAll << "checked, unavailable" << true
                                << kProfileOnly;
    // Both and RemoveAll leave the items looking alike, because remove-all masks the location
    // item.
    QTest::newRow("both") << Choice::Both << "checked, unavailable" << true << kProfileOnly;
  }

  void choicesComeBack() {
    QFETCH(Choice, choice);
    QFETCH(QString, location);
    QFETCH(bool, all);
    QFETCH(QString, carried);
    Choose(choice);
    // A custom size comes back with its exact sides.
    Item("SizeCustom")->trigger();
    CustomSizeWindow* dialog = window_->customSizeWindow();
    QVERIFY(dialog);
    // The sides are entered as 8.5 then 11. The caption later lists the longer side first, while
    // size1 and size2 keep the entered order.
    dialog->findChild<QLineEdit*>("TextField1")->setText("8.5");
    dialog->findChild<QLineEdit*>("TextField2")->setText("11");
    QTest::mouseClick(dialog->findChild<QPushButton*>("PushButton1"), Qt::LeftButton);
    // QTRY polls until the dialog has gone after OK.
    QTRY_VERIFY(window_->customSizeWindow() == nullptr);

    // Restart closes the window, which stores the settings, and opens a new one that reads them.
    Restart();
    emit Menu("SizeMenu")->aboutToShow();
    QCOMPARE(LocationItem(), location);
    QCOMPARE(Item("SizeRemoveAllPhotoInfo")->isChecked(), all);
    QVERIFY(Item("SizeCustom")->isChecked());
    QVERIFY(!Item("Sizex6")->isChecked());
    QCOMPARE(Caption("SizeCustom"), QString("Custom 11 x 8.5..."));
    QCOMPARE(window_->settings().size1, 8.5);
    QCOMPARE(window_->settings().size2, 11.0);
    // The next job follows both.
    const fs::path input = Make("in/a.jpg");
    WriteTaggedJpeg(input);
    ResizeImage(input, Make("out/a.jpg"));
    QCOMPARE(Carried(root_ / "out/a.jpg"), carried);
    // 11 / 8.5 = 1.2941..., which the list shows with three decimals.
    QCOMPARE(Cells(List(), 0)[6], QString("1.294"));
    // The custom size dialog offers the sides as entered.
    Item("SizeCustom")->trigger();
    dialog = window_->customSizeWindow();
    QVERIFY(dialog);
    QCOMPARE(dialog->findChild<QLineEdit*>("TextField1")->text(), QString("8.5"));
    QCOMPARE(dialog->findChild<QLineEdit*>("TextField2")->text(), QString("11"));
  }
};

// QTEST_MAIN builds the application and runs each private slot, with each _data slot feeding rows
// to its test.
QTEST_MAIN(PhotoInfoTest)
#include "photo_info_test.moc"
