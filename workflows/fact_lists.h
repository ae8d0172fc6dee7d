// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "engine/fit_settings.h"
#include "workflows/words.h"

namespace velmora {

// Facts that the usage text, the help document and the manuals list, in
// the words a user reads, taken from the tables of the code so that no copy
// of them can fall behind.

// A standard size as the command line and the documents name it: "4x6".
std::string PrintSizeName(const PrintSizeInfo& info);

// Every standard size's name in the table's order, joined as a sentence
// ("3x5, 4x6 and 5x7") or, with a separator, joined by it ("3x5 4x6 5x7").
std::string StandardSizeNames();
std::string StandardSizeNames(std::string_view separator);
// The sentence for the window, which words the "and" in the user's language.
Words StandardSizeSentence();

// The formats the readers know, in their order, as a sentence: "GIF, JPEG
// and PNG".
std::string ReadableFormatNames();
Words ReadableFormatSentence();

}  // namespace velmora
