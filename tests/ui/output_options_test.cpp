// SPDX-License-Identifier: GPL-3.0-or-later
// What a lab asks of the window's files: the JPEG quality and the largest
// file (the "Quality and File Size..." dialog), a frame on all four sides
// (the frame field, in the user's unit of lengths), and the least print
// density below which a row warns. Each is checked on the files a real job
// writes, against what the engine writes for velmora-fit from the same
// choices.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <optional>

#include "engine/number_text.h"
#include "engine/output_spec.h"
#include "prefs/prefs_file.h"
#include "tests/support/fixtures.h"
#include "tests/ui/window_fixture.h"
#include "ui/custom_size_window.h"
#include "ui/local_numbers.h"
#include "ui/output_options_dialog.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

// How a job of the window is started.
enum class JobStart { ResizeImage, ResizeDirectory, ReDo, Drop };
// What is asked of the files in the dialog.
enum class Ask { Quality70, LimitThatFits, LimitTooSmall };
enum class Close { ClickCancel, Escape };

std::uint64_t FileSize(const fs::path& path) { return std::uint64_t(fs::file_size(path)); }

StoredPrefs Stored(const fs::path& folder) { return LoadPrefs(folder).value_or(StoredPrefs{}); }

// The number of pixels from `from` on, stepping by (dx, dy), that are
// nearer `border` than `inside`: the width of the border there.
int BorderRun(const Picture& p, int x, int y, int dx, int dy, Color border, Color inside) {
  int n = 0;
  while (x >= 0 && y >= 0 && x < int(p.width) && y < int(p.height) &&
         Distance(p.Pixel(std::uint32_t(x), std::uint32_t(y)), border) <
             Distance(p.Pixel(std::uint32_t(x), std::uint32_t(y)), inside)) {
    ++n;
    x += dx;
    y += dy;
  }
  return n;
}

}  // namespace

Q_DECLARE_METATYPE(JobStart)
Q_DECLARE_METATYPE(Ask)
Q_DECLARE_METATYPE(Close)
Q_DECLARE_METATYPE(LengthUnit)

class OutputOptionsTest : public WindowFixture {
  Q_OBJECT

  OutputOptionsDialog* OpenDialog() {
    Item("SizeOutputOptions")->trigger();
    return window_->outputOptionsDialog();
  }
  static QLineEdit* Field(OutputOptionsDialog* dialog, const char* name) {
    auto* field = dialog->findChild<QLineEdit*>(name);
    if (field == nullptr) qFatal("no field %s", name);
    return field;
  }
  // Types `text` as a user would, replacing what the field holds.
  static void Type(QLineEdit* field, const QString& text) {
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
  }
  // Fills the dialog; a limit of nothing clears its check box.
  static void Fill(OutputOptionsDialog* dialog, const QString& quality,
                   const std::optional<QString>& limit, const QString& minDpi) {
    Type(Field(dialog, "QualityField"), quality);
    auto* box = dialog->findChild<QCheckBox*>("LimitCheckBox");
    if (box->isChecked() != limit.has_value()) box->click();
    if (limit) Type(Field(dialog, "LimitField"), *limit);
    Type(Field(dialog, "MinDpiField"), minDpi);
  }
  static void ClickOk(OutputOptionsDialog* dialog) {
    QTest::mouseClick(dialog->findChild<QPushButton*>("OkButton"), Qt::LeftButton);
  }
  // Chooses the three values through the dialog, which then closes.
  void Choose(const QString& quality, const std::optional<QString>& limit, const QString& minDpi) {
    OutputOptionsDialog* dialog = OpenDialog();
    QVERIFY(dialog);
    Fill(dialog, quality, limit, minDpi);
    ClickOk(dialog);
    QTRY_VERIFY(window_->outputOptionsDialog() == nullptr);
  }
  QLineEdit* FrameField() { return Control<QLineEdit>("TextFieldBorder"); }
  // What the engine writes for velmora-fit with the window's settings and
  // these choices.
  fs::path EngineFile(const fs::path& input, const OutputChoices& choices, const char* name) {
    const fs::path output = Make(std::string("engine/") + name);
    const ItemResult r = velmora::ProcessItem(
        OutputSpecFor(window_->settings(), MetadataPolicy::Keep, choices), input, output);
    if (r.outcome != ItemOutcome::Written) qWarning("the engine wrote no %s", name);
    return output;
  }
  // Starts a job of the kind given on `input`, into the folder `out`.
  void StartJob(JobStart start, const fs::path& input, const fs::path& out) {
    switch (start) {
      case JobStart::ResizeImage: ResizeImage(input, out / "a.jpg"); break;
      case JobStart::ResizeDirectory: ResizeFolder(input.parent_path(), out); break;
      case JobStart::ReDo:
        QTest::mouseClick(Control<QPushButton>("ReDoPushButton"), Qt::LeftButton);
        break;
      case JobStart::Drop: window_->OpenPaths({QString::fromStdString(input.string())}); break;
    }
  }

 private slots:
  void initTestCase() { ExpectTheEnvironmentsLocale(); }
  void init() { SetUp(); }
  void cleanup() { TearDown(); }

  // ---- Quality and File Size -------------------------------------------

  void dialogOffersTheChoicesInForce() {
    QCOMPARE(Caption("SizeOutputOptions"), QString("Quality and File Size..."));
    QVERIFY(Menu("SizeMenu")->actions().contains(Item("SizeOutputOptions")));
    OutputOptionsDialog* dialog = OpenDialog();
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QCOMPARE(dialog->windowTitle(), QString("Quality and File Size"));
    QCOMPARE(dialog->windowModality(), Qt::ApplicationModal);
    // A first start: quality 100, no limit, the usual least density.
    QCOMPARE(Field(dialog, "QualityField")->text(), QString("100"));
    QVERIFY(!dialog->findChild<QCheckBox*>("LimitCheckBox")->isChecked());
    QVERIFY(!Field(dialog, "LimitField")->isEnabled());
    QCOMPARE(Field(dialog, "MinDpiField")->text(), QString("150"));
    QVERIFY(!dialog->findChild<QLabel*>("ProblemLabel")->isVisible());
    // Every caption has its room.
    for (QWidget* w : dialog->findChildren<QWidget*>())
      QVERIFY2(!w->isVisible() || w->width() >= w->minimumSizeHint().width(),
               qPrintable(w->objectName()));
    // Asking again while it is open gives the same dialog.
    QCOMPARE(OpenDialog(), dialog);
    QTest::keyClick(Field(dialog, "QualityField"), Qt::Key_Escape);
    QTRY_VERIFY(window_->outputOptionsDialog() == nullptr);
  }

  void appliedToJobs_data() {
    QTest::addColumn<Ask>("ask");
    QTest::newRow("quality 70 makes a smaller file") << Ask::Quality70;
    QTest::newRow("a limit the picture fits below quality 100") << Ask::LimitThatFits;
    QTest::newRow("a limit not even quality 50 fits") << Ask::LimitTooSmall;
  }

  void appliedToJobs() {
    QFETCH(Ask, ask);
    // Noise codes large, so that quality and limit tell on the file.
    const fs::path input = Make("in/noise.png");
    test::WritePng(test::NoisePicture(300, 220), input);
    const std::uint64_t atBest = FileSize(EngineFile(input, {0, 100, 0}, "q100.jpg"));
    const std::uint64_t atLeast = FileSize(EngineFile(input, {0, 50, 0}, "q50.jpg"));
    QVERIFY(atLeast < atBest);
    OutputChoices choices;
    switch (ask) {
      case Ask::Quality70:
        Choose("70", std::nullopt, "150");
        choices = {0, 70, 0};
        break;
      case Ask::LimitThatFits: choices = {0, 100, (atLeast + atBest) / 2}; break;
      case Ask::LimitTooSmall: choices = {0, 100, atLeast / 2}; break;
    }
    if (choices.maxBytes > 0)
      Choose("100", Shown(QString::fromStdString(FormatGeneral(double(choices.maxBytes) / 1e6))),
             "150");
    QCOMPARE(window_->session().choices().quality, choices.quality);
    QCOMPARE(window_->session().choices().maxBytes, choices.maxBytes);

    const fs::path output = Make("out/noise.jpg");
    ResizeImage(input, output);
    if (ask == Ask::LimitTooSmall) {
      // The picture fails, naming the limit, and nothing is written.
      QCOMPARE(Cells(List(), 0),
               Row({"noise.png", "300", "220", "1.364", "Failed", "too large", "", ""}));
      const QString tip = List()->topLevelItem(0)->toolTip(0);
      QVERIFY2(tip.contains(QString("limit of %1 bytes").arg(choices.maxBytes)), qPrintable(tip));
      QVERIFY2(tip.contains("quality 50"), qPrintable(tip));
      QVERIFY(!fs::exists(output));
      return;
    }
    // The file velmora-fit writes from the same choices, byte for byte.
    QCOMPARE(test::ReadBytes(output), test::ReadBytes(EngineFile(input, choices, "same.jpg")));
    QVERIFY2(FileSize(output) < atBest, qPrintable(QString::number(FileSize(output))));
    if (choices.maxBytes > 0) QVERIFY(FileSize(output) <= choices.maxBytes);
  }

  void choicesComeBack() {
    Choose("85", Shown("2.5"), "200");
    Restart();
    const StoredPrefs stored = Stored(folders_.preferences);
    QCOMPARE(int(stored.jpegQuality), 85);
    QCOMPARE(stored.maxOutputBytes, std::uint64_t(2'500'000));
    QCOMPARE(int(stored.minDotsPerInch), 200);
    OutputOptionsDialog* dialog = OpenDialog();
    QVERIFY(dialog);
    QCOMPARE(Field(dialog, "QualityField")->text(), QString("85"));
    QVERIFY(dialog->findChild<QCheckBox*>("LimitCheckBox")->isChecked());
    QVERIFY(Field(dialog, "LimitField")->isEnabled());
    QCOMPARE(Field(dialog, "LimitField")->text(), Shown("2.5"));
    QCOMPARE(Field(dialog, "MinDpiField")->text(), QString("200"));
    // Back to the defaults: the next start has them again.
    Fill(dialog, "100", std::nullopt, "150");
    ClickOk(dialog);
    QTRY_VERIFY(window_->outputOptionsDialog() == nullptr);
    Restart();
    QVERIFY(window_->session().choices() == WindowChoices{});
  }

  void invalidEntriesKeepTheDialogOpen_data() {
    QTest::addColumn<QString>("quality");
    QTest::addColumn<QString>("limit");  // "-": the check box left clear
    QTest::addColumn<QString>("minDpi");
    QTest::addColumn<QString>("field");    // the one refused
    QTest::addColumn<QString>("problem");  // what the dialog says
    const QString quality = "The JPEG quality must be a whole number from 1 to 100.";
    const QString limit =
        "The size limit must be a number of megabytes larger than 0, such as " + Shown("2.5") + ".";
    const QString minDpi =
        "The least print density must be a whole number of dots per inch from 1 to 10000.";
    auto row = [](const char* name, const char* q, const QString& l, const char* d,
                  const char* field, const QString& problem) {
      QTest::newRow(name) << QString(q) << l << QString(d) << QString(field) << problem;
    };
    // clang-format off
    row("quality 0", "0", "-", "150", "QualityField", quality);
    row("quality 101", "101", "-", "150", "QualityField", quality);
    row("quality with decimals", "85.5", "-", "150", "QualityField", quality);
    row("quality empty", "", "-", "150", "QualityField", quality);
    row("quality a word", "best", "-", "150", "QualityField", quality);
    row("limit 0", "100", "0", "150", "LimitField", limit);
    row("limit empty", "100", "", "150", "LimitField", limit);
    row("limit negative", "100", "-2", "150", "LimitField", limit);
    row("limit a word", "100", "big", "150", "LimitField", limit);
    row("limit with its unit typed", "100", "20MB", "150", "LimitField", limit);
    row("least density 0", "100", "-", "0", "MinDpiField", minDpi);
    row("least density above 10000", "100", "-", "10001", "MinDpiField", minDpi);
    row("least density a word", "100", "-", "sharp", "MinDpiField", minDpi);
    // clang-format on
  }

  void invalidEntriesKeepTheDialogOpen() {
    QFETCH(QString, quality);
    QFETCH(QString, limit);
    QFETCH(QString, minDpi);
    QFETCH(QString, field);
    QFETCH(QString, problem);
    OutputOptionsDialog* dialog = OpenDialog();
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    Fill(dialog, quality, limit == "-" ? std::nullopt : std::optional<QString>(limit), minDpi);
    ClickOk(dialog);
    QCoreApplication::processEvents();
    // Still open, saying what is wrong, with the field to mend ready.
    QCOMPARE(window_->outputOptionsDialog(), dialog);
    QVERIFY(dialog->isVisible());
    auto* said = dialog->findChild<QLabel*>("ProblemLabel");
    QVERIFY(said->isVisible());
    QCOMPARE(said->text(), problem);
    QCOMPARE(dialog->focusWidget(), Field(dialog, field.toLatin1().constData()));
    QVERIFY(window_->session().choices() == WindowChoices{});
    // Mended, the complaint goes and the values are taken.
    Type(Field(dialog, field.toLatin1().constData()), field == "QualityField" ? "90"
                                                      : field == "LimitField" ? "3"
                                                                              : "120");
    QVERIFY(!said->isVisible());
    ClickOk(dialog);
    QTRY_VERIFY(window_->outputOptionsDialog() == nullptr);
    QVERIFY(window_->session().choices() != WindowChoices{});
  }

  void cancelChangesNothing_data() {
    QTest::addColumn<Close>("close");
    QTest::newRow("Cancel") << Close::ClickCancel;
    QTest::newRow("Escape") << Close::Escape;
  }

  void cancelChangesNothing() {
    QFETCH(Close, close);
    OutputOptionsDialog* dialog = OpenDialog();
    QVERIFY(dialog);
    Fill(dialog, "60", QString("1"), "300");
    if (close == Close::Escape)
      QTest::keyClick(Field(dialog, "MinDpiField"), Qt::Key_Escape);
    else
      QTest::mouseClick(dialog->findChild<QPushButton*>("CancelButton"), Qt::LeftButton);
    QTRY_VERIFY(window_->outputOptionsDialog() == nullptr);
    QVERIFY(window_->session().choices() == WindowChoices{});
  }

  // ---- The frame -------------------------------------------------------

  void frameFieldInTheUsersUnit_data() {
    QTest::addColumn<LengthUnit>("unit");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("quarterInch");  // what the field shows for 0.25 in
    QTest::addColumn<QString>("halfInch");     // typed for 0.5 in
    QTest::newRow("inches") << LengthUnit::Inch << "inches"
                            << "0.25"
                            << "0.5";
    QTest::newRow("centimetres") << LengthUnit::Centimetre << "cm"
                                 << "0.635"
                                 << "1.27";
    QTest::newRow("millimetres") << LengthUnit::Millimetre << "mm"
                                 << "6.35"
                                 << "12.7";
  }

  void frameFieldInTheUsersUnit() {
    QFETCH(LengthUnit, unit);
    QFETCH(QString, label);
    QFETCH(QString, quarterInch);
    QFETCH(QString, halfInch);
    // A quarter of an inch, kept by an earlier run for a user of this unit.
    Stop();
    StoredPrefs stored = FirstStartPrefs();
    stored.borderWidth = 0.25;
    stored.lengthUnit = std::uint8_t(unit);
    QVERIFY(SavePrefs(folders_.preferences, stored).ok());
    Start();
    QVERIFY(FrameField()->isVisible());
    QVERIFY(Control<QLabel>("Label1")->isVisible());
    QCOMPARE(Control<QLabel>("Label1")->text(), QString("Frame:"));
    QVERIFY(Control<QLabel>("Label2")->isVisible());
    QCOMPARE(Control<QLabel>("Label2")->text(), label);
    QCOMPARE(FrameField()->text(), Shown(quarterInch));
    QCOMPARE(window_->settings().borderWidth, 0.25);
    // Typed in the unit, with the user's decimal separator, kept in inches.
    Type(FrameField(), Shown(halfInch));
    Restart();
    QVERIFY(qFuzzyCompare(Stored(folders_.preferences).borderWidth, 0.5));
    QVERIFY(qFuzzyCompare(window_->settings().borderWidth, 0.5));
    QCOMPARE(FrameField()->text(), Shown(halfInch));
  }

  void frameAppliedToJobs_data() {
    QTest::addColumn<bool>("automatic");
    QTest::addColumn<Color>("chosen");  // the fixed border colour
    QTest::addColumn<Color>("frame");   // what the frame must be
    QTest::newRow("fixed white") << false << kWhite << kWhite;
    QTest::newRow("fixed green") << false << kGreen << kGreen;
    // The picture's edge is red all round: the automatic colour is red.
    QTest::newRow("automatic") << true << kWhite << kRed;
  }

  void frameAppliedToJobs() {
    QFETCH(bool, automatic);
    QFETCH(Color, chosen);
    QFETCH(Color, frame);
    const fs::path input = Make("in/wide.png");
    constexpr Color kGrey = 0x808080;
    test::WritePng(Framed(600, 400, kRed, kGrey), input);
    if (chosen != kWhite) {
      dialogs_.colorAnswers.push_back(chosen);
      QTest::mouseClick(Control<QPushButton>("SetBorderColorPushButton"), Qt::LeftButton);
    }
    Control<QCheckBox>("automaticBorderColorCheckBox")->setChecked(automatic);
    Type(FrameField(), Shown("0.25"));
    const fs::path output = Make("out/wide.jpg");
    ResizeImage(input, output);

    // 4x6 with a quarter inch all round: d = max(600 / 5.5, 400 / 3.5) =
    // 114.29 dots an inch, a canvas of 686 x 457; the list shows it.
    const Picture written = ReadBack(output);
    QCOMPARE(written.width, 686u);
    QCOMPARE(written.height, 457u);
    QCOMPARE(Cells(List(), 0), Row({"wide.png", "600", "400", "1.500", "686", "457", "1.500",
                                    automatic ? "100 %" : ""}));
    for (auto [x, y] : {std::pair{343, 5}, std::pair{343, 450}, std::pair{5, 228}})
      QVERIFY2(Distance(written.Pixel(std::uint32_t(x), std::uint32_t(y)), frame) <= 4,
               qPrintable(QString("%1,%2").arg(x).arg(y)));
    QVERIFY(Distance(written.Pixel(343, 228), kGrey) <= 4);
    if (automatic) return;  // the frame and the picture's edge are one colour
    // A quarter inch is 28.6 dots: above and below, where the picture
    // reaches across the room inside the frame, the frame is all there is.
    const int top = BorderRun(written, 343, 0, 0, 1, frame, kRed);
    const int bottom = BorderRun(written, 343, 456, 0, -1, frame, kRed);
    QVERIFY2(top >= 28 && top <= 29, qPrintable(QString::number(top)));
    QVERIFY2(bottom >= 28 && bottom <= 29, qPrintable(QString::number(bottom)));
    // Left and right the frame adds to the padding.
    QVERIFY(BorderRun(written, 0, 228, 1, 0, frame, kRed) >= 28);
    QVERIFY(BorderRun(written, 685, 228, -1, 0, frame, kRed) >= 28);
  }

  void frameWithoutRoomIsRefused_data() {
    QTest::addColumn<JobStart>("start");
    QTest::addColumn<LengthUnit>("unit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("mentions");
    const QString noRoom = "The frame leaves no room for the picture.";
    const QString noWidth = "The frame needs a width of 0 or more.";
    auto row = [](const char* name, JobStart start, LengthUnit unit, const char* typed,
                  const QString& message, const char* mentions) {
      QTest::newRow(name) << start << unit << Shown(typed) << message << Shown(mentions);
    };
    // A 4x6 print: twice the frame must be less than 4 inches.
    // clang-format off
    row("exactly half the short side", JobStart::ResizeImage, LengthUnit::Inch, "2", noRoom,
        "Choose a frame narrower than 2 in");
    row("more than half, in mm", JobStart::ResizeDirectory, LengthUnit::Millimetre, "51", noRoom,
        "narrower than 50.8 mm");
    row("more than half, in cm, on Re-Do", JobStart::ReDo, LengthUnit::Centimetre, "6", noRoom,
        "short side of 10.16 cm");
    row("more than half, dropped", JobStart::Drop, LengthUnit::Inch, "2.5", noRoom, "2.5 in");
    row("below zero", JobStart::ResizeImage, LengthUnit::Inch, "-0.25", noWidth,
        "in inches, such as 0.25");
    row("not a number", JobStart::Drop, LengthUnit::Centimetre, "wide", noWidth, "in cm, such as 0.5");
    // clang-format on
  }

  void frameWithoutRoomIsRefused() {
    QFETCH(JobStart, start);
    QFETCH(LengthUnit, unit);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, mentions);
    window_->session().choices().lengthUnit = unit;
    const fs::path input = Make("in/a.png");
    test::WritePng(test::SolidPicture(300, 200, 0x336699), input);
    const fs::path out = Folder("out");
    if (start == JobStart::ReDo) {
      // The job to repeat, done without a frame.
      ResizeImage(input, out / "a.jpg");
      QCOMPARE(List()->topLevelItemCount(), 1);
    }
    const std::vector<std::uint8_t> before =
        start == JobStart::ReDo ? test::ReadBytes(out / "a.jpg") : std::vector<std::uint8_t>{};
    const std::size_t opened = dialogs_.openRequests.size();
    Type(FrameField(), typed);
    switch (start) {
      // Refused before any dialog asks for a picture.
      case JobStart::ResizeImage: Item("FileProcessFile")->trigger(); break;
      case JobStart::ResizeDirectory: Item("FileProcessDirectory")->trigger(); break;
      default: StartJob(start, input, out); break;
    }
    QCOMPARE(dialogs_.messages.size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(dialogs_.messages[0].first), message);
    const QString explanation = QString::fromStdString(dialogs_.messages[0].second);
    QVERIFY2(explanation.contains(mentions), qPrintable(explanation));
    QCOMPARE(dialogs_.openRequests.size(), opened);
    QVERIFY(dialogs_.folderRequests.empty());
    // No picture was touched: nothing written, the list as it was.
    if (start == JobStart::ReDo) {
      QCOMPARE(test::ReadBytes(out / "a.jpg"), before);
      QCOMPARE(List()->topLevelItemCount(), 1);
    } else {
      QVERIFY(fs::is_empty(out));
      QCOMPARE(List()->topLevelItemCount(), 0);
    }
  }

  void frameOfZeroIsTodaysOutput_data() {
    QTest::addColumn<LengthUnit>("unit");
    QTest::addColumn<QString>("typed");
    QTest::newRow("0 inches") << LengthUnit::Inch << "0";
    QTest::newRow("0.0 cm") << LengthUnit::Centimetre << Shown("0.0");
    QTest::newRow("blank") << LengthUnit::Millimetre << "";
  }

  void frameOfZeroIsTodaysOutput() {
    QFETCH(LengthUnit, unit);
    QFETCH(QString, typed);
    window_->session().choices().lengthUnit = unit;
    const fs::path input = Make("in/noise.png");
    test::WritePng(test::NoisePicture(300, 220), input);
    Type(FrameField(), typed);
    const fs::path output = Make("out/noise.jpg");
    ResizeImage(input, output);
    QCOMPARE(window_->settings().borderWidth, 0.0);
    // The engine's file from the settings alone, as before frames existed.
    const fs::path plain = Make("engine/plain.jpg");
    QCOMPARE(velmora::ProcessItem(OutputSpecFor(window_->settings()), input, plain).outcome,
             ItemOutcome::Written);
    QCOMPARE(test::ReadBytes(output), test::ReadBytes(plain));
  }

  // ---- The least print density -------------------------------------------

  void leastDensityDecidesWhichRowsWarn_data() {
    QTest::addColumn<QString>("least");    // empty: the first start's
    QTest::addColumn<bool>("bigWarns");    // 1200 x 800 on 4x6: 200 dpi
    QTest::addColumn<bool>("smallWarns");  // 300 x 200: 50 dpi
    QTest::newRow("the usual 150") << "" << false << true;
    QTest::newRow("50: at the least, no warning") << "50" << false << false;
    QTest::newRow("51: just above the small one") << "51" << false << true;
    QTest::newRow("201: both below") << "201" << true << true;
  }

  void leastDensityDecidesWhichRowsWarn() {
    QFETCH(QString, least);
    QFETCH(bool, bigWarns);
    QFETCH(bool, smallWarns);
    if (!least.isEmpty()) Choose("100", std::nullopt, least);
    const QString shownLeast = least.isEmpty() ? "150" : least;
    const fs::path source = Folder("src");
    test::WritePng(test::SolidPicture(1200, 800, 0x336699), source / "big.png");
    test::WritePng(test::SolidPicture(300, 200, 0x336699), source / "small.png");
    ResizeFolder(source, Folder("dst"));
    QCOMPARE(List()->topLevelItemCount(), 2);
    const std::pair<int, bool> rows[] = {{0, bigWarns}, {1, smallWarns}};
    for (const auto& [row, warns] : rows) {
      QTreeWidgetItem* item = List()->topLevelItem(row);
      QCOMPARE(!item->icon(0).isNull(), warns);
      QCOMPARE(item->toolTip(0).contains("below " + shownLeast + " dpi"), warns);
    }
  }

  // A unit chosen in the custom size dialog is the frame's unit too: the
  // field shows the same width in it, not the old number in the new unit.
  void frameFollowsTheUnitOfTheCustomSize() {
    Type(FrameField(), LocalNumber("0.25", QLocale()));
    Item("SizeCustom")->trigger();
    CustomSizeWindow* dialog = window_->customSizeWindow();
    QVERIFY(dialog != nullptr);
    dialog->findChild<QComboBox*>("UnitComboBox")->setCurrentIndex(1);  // cm
    dialog->findChild<QLineEdit*>("TextField1")->setText("10");
    dialog->findChild<QLineEdit*>("TextField2")->setText("15");
    QTest::mouseClick(dialog->findChild<QPushButton*>("PushButton1"), Qt::LeftButton);
    QTRY_VERIFY(window_->customSizeWindow() == nullptr);
    QCOMPARE(window_->session().choices().lengthUnit, LengthUnit::Centimetre);
    QCOMPARE(FrameField()->text(), LocalNumber("0.635", QLocale()));
    QCOMPARE(Control<QLabel>("Label2")->text(), QString("cm"));
    window_->session().UpdateFromControls();
    QCOMPARE(window_->settings().borderWidth, 0.25);
  }
};

QTEST_MAIN(OutputOptionsTest)
#include "output_options_test.moc"
