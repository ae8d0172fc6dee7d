// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "platform/desktop.h"

namespace velmora {

// The online print service's page where the resized pictures can be
// uploaded, carrying the seller's associate identifier set at build time.
std::string PrintServiceLink();

// The question asked after every job; "Yes" opens the link in the browser.
platform::Question PrintServiceQuestion();

}  // namespace velmora
