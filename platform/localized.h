// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <vector>

#include "workflows/words.h"

namespace velmora {

// `words` in the user's language: the pattern as the installed translations
// have it (the English one when they have none), with its %n and then its
// values filled in. Values are not translated: they are names and numbers;
// its parts are, each as a sentence of its own.
QString Localized(const Words& words);

// Several sentences, one to a line.
QString Localized(const std::vector<Words>& lines);

}  // namespace velmora
