// SPDX-License-Identifier: GPL-3.0-or-later
// Sentences from the Qt-free layers, shown in the user's language: the
// pattern is translated, then the values are filled in.
#include "platform/localized.h"

#include <QCoreApplication>
#include <QTranslator>
#include <QtTest>

#include "workflows/results_row.h"

namespace velmora {

// A translator holding a few German patterns, in place of a .qm file.
class FewPatterns : public QTranslator {
 public:
  QString translate(const char* context, const char* source, const char* = nullptr,
                    int = -1) const override {
    const QString key = QString("%1|%2").arg(context, source);
    if (key == "Failure|Could not be written: %1: %2")
      return "Konnte nicht geschrieben werden (%2): %1";
    if (key == "Results|Written to %1") return "Geschrieben nach %1";
    return {};
  }
  bool isEmpty() const override { return false; }
};

class LocalizedTest : public QObject {
  Q_OBJECT

 private slots:
  void fillsTheTranslatedPattern_data() {
    QTest::addColumn<bool>("translated");
    QTest::addColumn<QString>("expected");
    QTest::newRow("English") << false << "Could not be written: /prints/a.jpg: Disk full";
    // A translation may put the values in another order.
    QTest::newRow("German") << true << "Konnte nicht geschrieben werden (Disk full): /prints/a.jpg";
  }
  void fillsTheTranslatedPattern() {
    QFETCH(bool, translated);
    QFETCH(QString, expected);
    FewPatterns german;
    if (translated) QVERIFY(QCoreApplication::installTranslator(&german));
    QCOMPARE(Localized(FailureSentence(WriteFailure("/prints/a.jpg", "Disk full"))), expected);
    QCoreApplication::removeTranslator(&german);
  }

  // A row's note, one sentence a line; a line without a translation stays English.
  void linesStayLines() {
    FewPatterns german;
    QVERIFY(QCoreApplication::installTranslator(&german));
    ItemResult kept;
    kept.outcome = ItemOutcome::Written;
    kept.output = "/prints/%2.jpg";  // a file name that looks like a marker stays as it is
    kept.dotsPerInch = 300;
    QCOMPARE(Localized(NoteFor(kept, 150).lines),
             QString("Geschrieben nach /prints/%2.jpg\n300 dpi at this print size"));
    QCoreApplication::removeTranslator(&german);
    QCOMPARE(Localized(std::vector<Words>{}), QString());
  }
};

}  // namespace velmora

QTEST_GUILESS_MAIN(velmora::LocalizedTest)
#include "localized_test.moc"
