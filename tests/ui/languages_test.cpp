// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/languages.h"

#include <QCoreApplication>
#include <QMenu>
#include <QtTest>

#include "platform/localized.h"
#include "ui/main_menu_bar.h"
#include "workflows/frame_width.h"
#include "workflows/job_summary.h"

namespace velmora {

namespace {

// The test's own translations: German and French for "&File" and
// "inches", German for "%n written" (see tests/data/translations).
const QString kTestTranslations = QStringLiteral(VELMORA_TEST_TRANSLATIONS);

// Builds a new menu bar on each call, so its captions are translated with whatever translators are
// installed at that moment; returns an empty string if no menu is named "FileMenu".
QString FileMenuCaption() {
  MainMenuBar bar;
  for (QMenu* menu : bar.menus())
    if (menu->objectName() == "FileMenu") return menu->title();
  return {};
}

}  // namespace

class LanguagesTest : public QObject {
  Q_OBJECT

 private slots:
  // Which languages the environment asks for, most wanted first.
  void preferredLanguages_data() {
    // The column order matches the order of the four values passed to PreferredLanguages:
    // LANGUAGE, LC_ALL, LC_MESSAGES, LANG.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("lcAll");
    QTest::addColumn<QString>("lcMessages");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QStringList>("expected");
    // "fr_FR.UTF-8" loses its codeset to give "fr_FR", and the bare language "fr" follows as a
    // fallback.
    QTest::newRow("LANG alone") << ""
                                << ""
                                << ""
                                << "fr_FR.UTF-8" << QStringList{"fr_FR", "fr"};
    // LANGUAGE's colon-separated list comes first in its own order, then LANG's entries; the "fr"
    // that LANG would add is already listed, so it appears only once.
    QTest::newRow("LANGUAGE before LANG") << "de:fr"
                                          << ""
                                          << ""
                                          << "fr_FR.UTF-8" << QStringList{"de", "fr", "fr_FR"};
    // Once LC_ALL is set, LC_MESSAGES and LANG add nothing.
    QTest::newRow("LC_ALL before LC_MESSAGES and LANG")
        << ""
        << "ja_JP.UTF-8"
        << "de_DE.UTF-8"
        << "fr_FR.UTF-8" << QStringList{"ja_JP", "ja"};
    QTest::newRow("LC_MESSAGES before LANG") << ""
                                             << ""
                                             << "pt_BR.UTF-8"
                                             << "fr_FR.UTF-8" << QStringList{"pt_BR", "pt"};
    // The "@euro" modifier is dropped along with the codeset, giving "de_DE" then "de".
    QTest::newRow("modifier dropped") << ""
                                      << ""
                                      << ""
                                      << "de_DE.UTF-8@euro" << QStringList{"de_DE", "de"};
    // As with gettext: a C locale means the program's own language.
    QTest::newRow("LANGUAGE with the C locale") << "de"
                                                << ""
                                                << ""
                                                << "C.UTF-8" << QStringList{};
    // With nothing set, no language is preferred and the program keeps its own language.
    QTest::newRow("nothing set") << ""
                                 << ""
                                 << ""
                                 << "" << QStringList{};
  }
  void preferredLanguages() {
    QFETCH(QString, language);
    QFETCH(QString, lcAll);
    QFETCH(QString, lcMessages);
    QFETCH(QString, lang);
    QFETCH(QStringList, expected);
    // The braces pass the row's values in the column order given above.
    QCOMPARE(PreferredLanguages({language, lcAll, lcMessages, lang}), expected);
  }

  // The translation installed for an environment, seen in the menu bar.
  void menuFollowsTheEnvironment_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("installed");
    QTest::addColumn<QString>("caption");
    QTest::newRow("German") << ""
                            << "de_DE.UTF-8"
                            << "de"
                            << "&Datei";
    QTest::newRow("French") << ""
                            << "fr_FR.UTF-8"
                            << "fr"
                            << "&Fichier";
    QTest::newRow("LANGUAGE wins over LANG") << "de"
                                             << "fr_FR.UTF-8"
                                             << "de"
                                             << "&Datei";
    // "xx" has no translation, so the next entry, "fr", is taken; LANG's German is never reached.
    QTest::newRow("first language the program has") << "xx:fr"
                                                    << "de_DE.UTF-8"
                                                    << "fr"
                                                    << "&Fichier";
    // No translation is found, so the installed language is empty and the captions stay English.
    QTest::newRow("unknown language: English") << ""
                                               << "xx_XX.UTF-8"
                                               << ""
                                               << "&File";
    // "en_GB" is matched by the program's own English before "de" is reached, so nothing is
    // installed although German exists.
    QTest::newRow("English before German") << "en_GB:de"
                                           << "de_DE.UTF-8"
                                           << ""
                                           << "&File";
  }
  void menuFollowsTheEnvironment() {
    QFETCH(QString, language);
    QFETCH(QString, lang);
    QFETCH(QString, installed);
    QFETCH(QString, caption);
    {
      // The object lives only inside this block; its destruction must remove the translation
      // again.
      const Translations translations(PreferredLanguages({language, {}, {}, lang}),
                                      kTestTranslations);
      QCOMPARE(translations.language(), installed);
      QCOMPARE(FileMenuCaption(), caption);
    }
    // Gone with the object.
    QCOMPARE(FileMenuCaption(), QString("&File"));
  }

  // Qt's own texts come in the same language, so that the standard
  // dialogs' buttons match the program's.
  void qtTextsInTheSameLanguage() {
    // Read before any translator is installed, to show that the German text below comes from the
    // translator.
    const QString english = QCoreApplication::translate("QPlatformTheme", "Cancel");
    // Built with "de", the object also brings Qt's own German texts.
    const Translations translations({"de"}, kTestTranslations);
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Abbrechen"));
    QCOMPARE(english, QString("Cancel"));
  }

  // A pattern from a Qt-free layer is looked up, and its count picks the
  // form of the sentence.
  void wordsOfTheQtFreeLayers_data() {
    QTest::addColumn<int>("written");
    QTest::addColumn<QString>("line");
    // A count of 1 picks the singular "Bild" and 18 the plural "Bilder"; "failed" and "skipped"
    // stay English because the test translations hold only "%n written".
    QTest::newRow("one") << 1 << "1 Bild geschrieben, 0 failed, 2 skipped";
    QTest::newRow("several") << 18 << "18 Bilder geschrieben, 0 failed, 2 skipped";
  }
  void wordsOfTheQtFreeLayers() {
    QFETCH(int, written);
    QFETCH(QString, line);
    const Translations translations({"de"}, kTestTranslations);
    // A unit label from a Qt-free layer, wrapped in Words, comes out as the German "Zoll".
    QCOMPARE(Localized(Words(UnitLabel(LengthUnit::Inch))), QString("Zoll"));
    JobCounts counts;
    counts.written = static_cast<std::size_t>(written);
    counts.skipped = 2;
    QCOMPARE(Localized(JobSummary(counts)), line);
  }

  // The program's own translations are built into it, one per language.
  void builtInTranslationsForEveryLanguage() {
    // Each language must exist as a resource named ":/i18n/velmora_<language>.qm", for example
    // ":/i18n/velmora_pt_BR.qm".
    for (const char* language : {"de", "fr", "es", "it", "nl", "pt_BR", "pl", "ja", "zh_CN"})
      QVERIFY2(QFile::exists(QStringLiteral(":/i18n/velmora_%1.qm").arg(language)), language);
  }
};

}  // namespace velmora

// The test class sits in the velmora namespace, so the macro needs its qualified name.
QTEST_MAIN(velmora::LanguagesTest)
#include "languages_test.moc"
