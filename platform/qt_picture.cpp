// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt_picture.h"

#include <cstring>

namespace velmora::platform {

QImage ToQImage(std::shared_ptr<const Picture> picture) {
  // An empty or missing picture gives a null QImage instead of one over no pixels.
  if (!picture || picture->width == 0 || picture->height == 0) return {};
  // This heap copy of the shared pointer owns the picture for the image; Qt runs the cleanup
  // lambda when the last QImage sharing the buffer goes, which deletes it and releases the
  // picture.
  auto* owner = new std::shared_ptr<const Picture>(picture);
  return QImage(
      picture->pixels.data(), static_cast<int>(picture->width), static_cast<int>(picture->height),
      static_cast<qsizetype>(picture->RowBytes()), QImage::Format_RGB888,
      [](void* p) { delete static_cast<std::shared_ptr<const Picture>*>(p); }, owner);
}

Picture FromQImage(const QImage& image) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
  Picture picture(static_cast<std::uint32_t>(rgb.width()),
                  static_cast<std::uint32_t>(rgb.height()));
  // Rows are copied one by one because QImage pads each scan line to four bytes: a picture 5
  // pixels wide has 15 bytes a row, the image 16.
  for (std::uint32_t y = 0; y < picture.height; ++y)
    std::memcpy(picture.Row(y), rgb.constScanLine(static_cast<int>(y)), picture.RowBytes());
  return picture;
}

}  // namespace velmora::platform
