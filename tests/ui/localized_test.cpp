// SPDX-License-Identifier: GPL-3.0-or-later
// Sentences from the Qt-free layers, shown in the user's language: the
// pattern is translated, then the values are filled in.
#include "platform/localized.h"

#include <QCoreApplication>
#include <QTranslator>
#include <QtTest>

#include "ui/languages.h"
#include "workflows/results_row.h"

// The failures of a data table.
Q_DECLARE_METATYPE(velmora::Failure)

namespace velmora {

namespace {

// Builds a failure with only the fields a case needs and defaults for the rest; every case shares
// the same second field, and none of the expected sentences below contain it.
Failure Made(FailureKind kind, std::string format = {}, std::string file = {},
             std::string reason = {}, Limit limit = Limit::Unnamed,
             std::vector<std::string> figures = {}) {
  Failure f{kind, "the library's own words"};
  f.format = std::move(format);
  f.file = std::move(file);
  f.reason = std::move(reason);
  f.limit = limit;
  f.figures = std::move(figures);
  return f;
}

}  // namespace

// A translator holding a few German patterns, in place of a .qm file.
class FewPatterns : public QTranslator {
 public:
  // The key joins context and source with "|"; the disambiguation and the plural count are
  // ignored, and an unknown key returns a null string, so the lookup falls back to the English
  // source.
  QString translate(const char* context, const char* source, const char* = nullptr,
                    int = -1) const override {
    const QString key = QString("%1|%2").arg(context, source);
    // The German pattern swaps the markers, putting the reason (%2) before the file (%1).
    if (key == "Failure|Could not be written: %1: %2")
      return "Konnte nicht geschrieben werden (%2): %1";
    if (key == "Results|Written to %1") return "Geschrieben nach %1";
    return {};
  }
  // The base class counts a translator with no loaded file as empty; this one holds its patterns
  // in code.
  bool isEmpty() const override { return false; }
};

class LocalizedTest : public QObject {
  Q_OBJECT

 private slots:
  void fillsTheTranslatedPattern_data() {
    QTest::addColumn<bool>("translated");
    QTest::addColumn<QString>("expected");
    // With no translator, the English pattern is filled in order: file for %1, reason for %2.
    QTest::newRow("English") << false << "Could not be written: /prints/a.jpg: Disk full";
    // A translation may put the values in another order.
    QTest::newRow("German") << true << "Konnte nicht geschrieben werden (Disk full): /prints/a.jpg";
  }
  void fillsTheTranslatedPattern() {
    QFETCH(bool, translated);
    QFETCH(QString, expected);
    FewPatterns german;
    // Only the German row installs the translator; removing a translator that was never installed
    // has no effect.
    if (translated) QVERIFY(QCoreApplication::installTranslator(&german));
    // The file fills %1 and the reason fills %2, so the German row shows the reason first.
    QCOMPARE(Localized(FailureSentence(WriteFailure("/prints/a.jpg", "Disk full"))), expected);
    QCoreApplication::removeTranslator(&german);
  }

  // Every reason a picture can fail for, as the results list words it in
  // English and in German, with the program's own translations.
  void everyReason_data() {
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("german");
    // Each row pairs one failure with its English and German sentences.
    auto row = [](const char* name, Failure f, const char* english, const char* german) {
      QTest::newRow(name) << f << QString::fromUtf8(english) << QString::fromUtf8(german);
    };
    // The reason given by the system is shown after the colon and is never translated.
    row("cannot open", Made(FailureKind::Open, {}, {}, "Permission denied"),
        "Could not be opened: Permission denied",
        "Konnte nicht geöffnet werden: Permission denied");
    row("not a file", Made(FailureKind::NotAFile),
        "Could not be opened: not a regular file (a folder, a device or a pipe)",
        "Konnte nicht geöffnet werden: keine normale Datei (ein Ordner, ein Gerät oder eine Pipe)");
    row("not a picture", Made(FailureKind::NotAPicture),
        "Could not be opened: the file is not a picture in a format this program reads",
        "Konnte nicht geöffnet werden: Die Datei ist kein Bild in einem Format, das dieses "
        "Programm liest");
    // Naming a format turns the general not-a-picture sentence into one about that format.
    row("not the picture it claims", Made(FailureKind::NotAPicture, "JPEG"),
        "Could not be opened: the file is not a JPEG picture",
        "Konnte nicht geöffnet werden: Die Datei ist kein JPEG-Bild");
    row("damaged", Made(FailureKind::Damaged, "PNG"),
        "Could not be opened: the PNG picture is damaged or cut short",
        "Konnte nicht geöffnet werden: Das PNG-Bild ist beschädigt oder unvollständig");
    row("unsupported", Made(FailureKind::Unsupported, "JPEG"),
        "Could not be opened: the file is a kind of JPEG picture this program does not read",
        "Konnte nicht geöffnet werden: Die Datei ist eine Art von JPEG-Bild, die dieses Programm "
        "nicht liest");
    // The format text "JPEG, PNG" is shown as given, as the list of formats the program reads.
    row("camera raw", Made(FailureKind::CameraRaw, "JPEG, PNG"),
        "Could not be opened: a camera raw file; this program reads JPEG, PNG",
        "Konnte nicht geöffnet werden: eine Kamera-Rohdatei (RAW); dieses Programm liest JPEG, "
        "PNG");
    // The figures are width, height and the megapixel limit; 20000 x 20000 is 400 megapixels,
    // which is over 250.
    row("too many pixels",
        Made(FailureKind::TooLarge, {}, {}, {}, Limit::Pixels, {"20000", "20000", "250"}),
        "Too large to resize: 20000 x 20000 pixels, over the limit of 250 megapixels",
        "Zu groß zum Anpassen: 20000 x 20000 Pixel, über der Grenze von 250 Megapixeln");
    // For a side limit the last figure is in pixels: 70000 is over 65500.
    row("side too long",
        Made(FailureKind::TooLarge, {}, {}, {}, Limit::Side, {"70000", "10", "65500"}),
        "Too large to resize: 70000 x 10 pixels, a side over the limit of 65500 pixels",
        "Zu groß zum Anpassen: 70000 x 10 Pixel, eine Seite über der Grenze von 65500 Pixeln");
    row("too many scans", Made(FailureKind::TooLarge, {}, {}, {}, Limit::Scans, {"1000"}),
        "Too large to resize: the JPEG has more than 1000 scans",
        "Zu groß zum Anpassen: Das JPEG hat mehr als 1000 Scans");
    // Four figures: padded width, padded height, side limit and megapixel limit; 65600 is over the
    // 65500 side limit.
    row("too large padded",
        Made(FailureKind::TooLarge, {}, {}, {}, Limit::PaddedSize,
             {"65600", "40000", "65500", "250"}),
        "Too large to resize: padded, the picture would be 65600 x 40000 pixels, over the limit "
        "of 65500 pixels a side or 250 megapixels",
        "Zu groß zum Anpassen: Mit Rand wäre das Bild 65600 x 40000 Pixel groß, über der Grenze "
        "von 65500 Pixeln pro Seite oder 250 Megapixeln");
    // The German sentence puts the quality before the byte limit, the reverse of the English
    // order.
    row("file size limit",
        Made(FailureKind::TooLarge, {}, {}, {}, Limit::FileSize, {"1000000", "50"}),
        "Too large to resize: the file would be larger than the limit of 1000000 bytes even at "
        "quality 50",
        "Zu groß zum Anpassen: Die Datei wäre selbst bei Qualität 50 größer als die Grenze von "
        "1000000 Bytes");
    // The two figures are the frame and the print width, both shown in inches ("in", German
    // "Zoll").
    row("frame too wide", Made(FailureKind::TooLarge, {}, {}, {}, Limit::Frame, {"2", "4"}),
        "Too large to resize: a frame of 2 in leaves no room for the picture on a print 4 in "
        "across",
        "Zu groß zum Anpassen: Ein Rahmen von 2 Zoll lässt auf einem 4 Zoll breiten Abzug keinen "
        "Platz für das Bild");
    row("out of memory", Made(FailureKind::OutOfMemory), "Too large to resize: not enough memory",
        "Zu groß zum Anpassen: nicht genug Arbeitsspeicher");
    // The program's real German keeps the English order of file and reason, unlike the FewPatterns
    // pattern used earlier.
    row("cannot write", Made(FailureKind::Write, {}, "/prints/a.jpg", "No space left on device"),
        "Could not be written: /prints/a.jpg: No space left on device",
        "Konnte nicht geschrieben werden: /prints/a.jpg: No space left on device");
    row("output is input", Made(FailureKind::OutputIsInput, {}, "/prints/a.jpg"),
        "Could not be written: the output /prints/a.jpg is the picture itself",
        "Konnte nicht geschrieben werden: Die Ausgabedatei /prints/a.jpg ist das Bild selbst");
    // Only the file appears in the sentence; the system's reason is left out.
    row("gone", Made(FailureKind::Gone, {}, "/prints/a.jpg", "No such file or directory"),
        "Could not be opened: the picture is gone: /prints/a.jpg",
        "Konnte nicht geöffnet werden: Das Bild ist nicht mehr vorhanden: /prints/a.jpg");
  }
  void everyReason() {
    QFETCH(Failure, failure);
    QFETCH(QString, english);
    QFETCH(QString, german);
    // English() builds the sentence with no lookup, as a reference for the next line.
    QCOMPARE(QString::fromStdString(English(FailureSentence(failure))), english);
    // With no translator installed, Localized gives the same English sentence.
    QCOMPARE(Localized(FailureSentence(failure)), english);
    // Without a path, Translations loads the program's built-in translations; language() returning
    // "de" shows that German was found.
    const Translations translations({"de"});
    QCOMPARE(translations.language(), QString("de"));
    QCOMPARE(Localized(FailureSentence(failure)), german);
  }

  // A row's note, one sentence a line; a line without a translation stays English.
  void linesStayLines() {
    FewPatterns german;
    QVERIFY(QCoreApplication::installTranslator(&german));
    ItemResult kept;
    kept.outcome = ItemOutcome::Written;
    // The "%2" in this file name is a value, not a marker; a second round of filling would have
    // replaced it.
    kept.output = "/prints/%2.jpg";  // a file name that looks like a marker stays as it is
    kept.dotsPerInch = 300;
    // The first line has a pattern in FewPatterns and comes out in German; the second has none and
    // stays English; the lines are joined with "\n".
    QCOMPARE(Localized(NoteFor(kept, 150).lines),
             QString("Geschrieben nach /prints/%2.jpg\n300 dpi at this print size"));
    QCoreApplication::removeTranslator(&german);
    // An empty list of lines gives an empty string.
    QCOMPARE(Localized(std::vector<Words>{}), QString());
  }
};

}  // namespace velmora

// No widgets are needed here, so the test runs with a core application only.
QTEST_GUILESS_MAIN(velmora::LocalizedTest)
#include "localized_test.moc"
