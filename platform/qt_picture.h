// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <memory>

#include "engine/picture.h"

namespace velmora::platform {

// A QImage that paints straight from the picture's pixels, keeping the
// picture alive for as long as the image (or any copy of it) exists.
QImage ToQImage(std::shared_ptr<const Picture> picture);

// The picture's colour channels; any transparency is dropped.
Picture FromQImage(const QImage& image);

}  // namespace velmora::platform
