// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/local_numbers.h"

namespace velmora {

// Every point is replaced, so "1.667" becomes "1,667" in German.
QString LocalNumber(std::string_view text, const QLocale& locale) {
  QString shown = QString::fromUtf8(text.data(), qsizetype(text.size()));
  return shown.replace(QChar('.'), locale.decimalPoint());
}

// Only the locale's separator changes, so a point that is already there passes through unchanged.
std::string PointNumber(const QString& typed, const QLocale& locale) {
  return QString(typed).replace(locale.decimalPoint(), QString(QChar('.'))).toStdString();
}

}  // namespace velmora
