// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/localized.h"

#include <QCoreApplication>

namespace velmora {

namespace {

QString LocalizedPattern(const Words& words) {
  // Verbatim text has no context: there is nothing to look up.
  if (*words.pattern.context == '\0') {
    QString pattern = QString::fromUtf8(words.pattern.text);
    if (words.count >= 0) pattern.replace(QLatin1String("%n"), QString::number(words.count));
    return pattern;
  }
  return QCoreApplication::translate(words.pattern.context, words.pattern.text, nullptr,
                                     words.count);
}

}  // namespace

QString Localized(const Words& words) {
  // Filled in one pass, as the English text is, so that a value holding a
  // marker (a file named "%2.jpg") is not filled again, which chained
  // QString::arg calls would do.
  std::vector<std::string> values = words.values;
  for (const Words& part : words.parts) values.push_back(Localized(part).toStdString());
  return QString::fromStdString(Fill(LocalizedPattern(words).toStdString(), values));
}

QString Localized(const std::vector<Words>& lines) {
  QStringList text;
  for (const Words& line : lines) text << Localized(line);
  return text.join(u'\n');
}

}  // namespace velmora
