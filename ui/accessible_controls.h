// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace velmora {

// Tells assistive tools what the window's own controls are, which Qt
// cannot know from their base classes: the print-service link is a link
// that a screen reader can follow, and the border colour swatch and the
// preview are pictures. Call it before the controls are made; later calls
// change nothing.
void InstallAccessibleControls();

}  // namespace velmora
