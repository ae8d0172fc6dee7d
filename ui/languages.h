// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>
#include <memory>
#include <vector>

namespace velmora {

// The settings of the environment that choose the language of messages.
struct LanguageEnvironment {
  QString language;    // LANGUAGE: a colon list, most wanted first
  QString lcAll;       // LC_ALL
  QString lcMessages;  // LC_MESSAGES
  QString lang;        // LANG

  // The values of the running process.
  static LanguageEnvironment OfThisProcess();
};

// The languages the user asks for, most wanted first, each as "de_DE" and
// then "de" ("pt_BR", "pt"), without encoding or modifier. The locale of
// messages is the first of LC_ALL, LC_MESSAGES and LANG that is set; the
// list in LANGUAGE comes before it, except that, as with gettext, LANGUAGE
// counts for nothing while that locale is C or POSIX (or none). "en" in
// the list stands for the program's own English.
QStringList PreferredLanguages(const LanguageEnvironment& environment);

// The translators of a running program: the program's own texts and Qt's
// (the buttons of the standard dialogs), installed in the application for
// as long as this object lives.
class Translations {
 public:
  // The folder of the program's compiled translations (velmora_de.qm …):
  // they travel inside the program.
  static constexpr const char* kBuiltIn = ":/i18n";

  // Installs the translation of the first language in `languages` that the
  // program has, and Qt's translation of the same language when there is
  // one. English, or no language the program has, installs nothing.
  explicit Translations(const QStringList& languages, const QString& folder = kBuiltIn);
  ~Translations();
  Translations(const Translations&) = delete;
  Translations& operator=(const Translations&) = delete;

  // The language installed ("de", "pt_BR"), or empty for English.
  const QString& language() const { return language_; }

 private:
  QString language_;
  std::vector<std::unique_ptr<QTranslator>> installed_;
};

}  // namespace velmora
