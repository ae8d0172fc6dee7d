// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <vector>

#include "workflows/words.h"

namespace velmora {

// A sentence from the Qt-free layers in the user's language: its pattern
// looked up under its context in the installed translations, then its
// values filled in (%1 the first). Without a translation it reads as
// English(words).
QString Localized(const Words& words);

// Lines of such sentences, one under another.
QString Localized(const std::vector<Words>& lines);

}  // namespace velmora
