// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace velmora {

// The notice that ends the About message and the help document.
inline constexpr const char* kCopyrightNotice = "Copyright \u00A9 2026 the Velmora developers.";

// The user's guide that the help window shows: plain text, one paragraph
// per line, with this build's version and release date.
QString HelpDocument();

}  // namespace velmora
