// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/localized.h"

#include <QCoreApplication>

namespace velmora {

namespace {

// Fills %1 … %9 in one pass, as Fill does for the English text, so that a
// value holding a marker (a file named "%2.jpg") is not filled again, which
// chained QString::arg calls would do.
QString FillIn(const QString& pattern, const QStringList& values) {
  QString out;
  out.reserve(pattern.size());
  for (qsizetype i = 0; i < pattern.size(); ++i) {
    const QChar c = pattern[i];
    if (c == u'%' && i + 1 < pattern.size() && pattern[i + 1] >= u'1' && pattern[i + 1] <= u'9') {
      const qsizetype n = pattern[i + 1].unicode() - u'1';
      if (n < values.size()) {
        out += values[n];
        ++i;
        continue;
      }
    }
    out += c;
  }
  return out;
}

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
  QStringList values;
  for (const std::string& value : words.values) values << QString::fromStdString(value);
  for (const Words& part : words.parts) values << Localized(part);
  return FillIn(LocalizedPattern(words), values);
}

QString Localized(const std::vector<Words>& lines) {
  QStringList text;
  for (const Words& line : lines) text << Localized(line);
  return text.join(u'\n');
}

}  // namespace velmora
