// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <string>
#include <string_view>

namespace velmora {

// Number text as a person sees and types it in the window. The layers below
// write and read decimals with a point in every locale (scripts read
// velmora-fit's table); the window shows the user's own decimal separator
// instead, and takes a typed number with either.

// "1.667" as `locale` writes it ("1,667" in German).
QString LocalNumber(std::string_view text, const QLocale& locale);

// A typed number with its decimal separator made a point, ready for
// TextToNumber: "8,5" and "8.5" both give "8.5" in German. In a locale whose
// separator is a point, a comma stays and ends the number.
std::string PointNumber(const QString& typed, const QLocale& locale);

}  // namespace velmora
