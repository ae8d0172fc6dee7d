// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/languages.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QRegularExpression>

namespace velmora {

namespace {

// "de_DE.UTF-8@euro" is "de_DE"; "C.UTF-8" is "C".
QString WithoutEncoding(QString name) {
  const qsizetype cut = name.indexOf(QRegularExpression(QStringLiteral("[.@]")));
  if (cut >= 0) name.truncate(cut);
  return name.trimmed();
}

bool IsPlainC(const QString& locale) {
  return locale.isEmpty() || locale == QLatin1String("C") || locale == QLatin1String("POSIX");
}

void AddWithLanguageAlone(QStringList& languages, const QString& name) {
  if (name.isEmpty()) return;
  if (!languages.contains(name)) languages << name;
  const qsizetype underscore = name.indexOf(u'_');
  if (underscore > 0 && !languages.contains(name.left(underscore)))
    languages << name.left(underscore);
}

}  // namespace

LanguageEnvironment LanguageEnvironment::OfThisProcess() {
  return {qEnvironmentVariable("LANGUAGE"), qEnvironmentVariable("LC_ALL"),
          qEnvironmentVariable("LC_MESSAGES"), qEnvironmentVariable("LANG")};
}

QStringList PreferredLanguages(const LanguageEnvironment& e) {
  QString messages = e.lcAll;
  if (messages.isEmpty()) messages = e.lcMessages;
  if (messages.isEmpty()) messages = e.lang;
  messages = WithoutEncoding(messages);
  QStringList languages;
  if (IsPlainC(messages)) return languages;
  for (const QString& wanted : e.language.split(u':', Qt::SkipEmptyParts))
    if (const QString name = WithoutEncoding(wanted); !IsPlainC(name))
      AddWithLanguageAlone(languages, name);
  AddWithLanguageAlone(languages, messages);
  return languages;
}

Translations::Translations(const QStringList& languages, const QString& folder) {
  for (const QString& language : languages) {
    // The program speaks English without a translation.
    if (language == QLatin1String("en") || language.startsWith(QLatin1String("en_"))) return;
    // Exactly this language: PreferredLanguages lists "de" after "de_DE",
    // and QTranslator would otherwise fall back from one to the other.
    const QString file = folder + QStringLiteral("/velmora_") + language + QStringLiteral(".qm");
    auto own = std::make_unique<QTranslator>();
    if (!QFile::exists(file) || !own->load(file)) continue;
    language_ = language;
    QCoreApplication::installTranslator(own.get());
    installed_.push_back(std::move(own));
    // Qt's own texts, so that the standard dialogs' buttons speak the same
    // language; a language Qt has no translation for keeps them English.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_") + language,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
      QCoreApplication::installTranslator(qt.get());
      installed_.push_back(std::move(qt));
    }
    return;
  }
}

Translations::~Translations() {
  for (const auto& translator : installed_) QCoreApplication::removeTranslator(translator.get());
}

}  // namespace velmora
