// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace velmora {

// A colour as 0x00RRGGBB, compared exactly.
using Color = std::uint32_t;

constexpr Color MakeColor(unsigned r, unsigned g, unsigned b) {
  return (Color{r & 0xFF} << 16) | (Color{g & 0xFF} << 8) | Color{b & 0xFF};
}
constexpr unsigned Red(Color c) { return (c >> 16) & 0xFF; }
constexpr unsigned Green(Color c) { return (c >> 8) & 0xFF; }
constexpr unsigned Blue(Color c) { return c & 0xFF; }

// A block of bytes that is not cleared on allocation: pictures are written
// row by row right after they are made, so zeroing them first would only
// cost time. Large blocks ask the kernel for huge pages.
class PixelBuffer {
 public:
  PixelBuffer() = default;
  explicit PixelBuffer(std::size_t bytes);
  PixelBuffer(const PixelBuffer& other);
  PixelBuffer& operator=(const PixelBuffer& other);
  PixelBuffer(PixelBuffer&&) noexcept = default;
  PixelBuffer& operator=(PixelBuffer&&) noexcept = default;
  std::uint8_t* data() { return data_.get(); }
  const std::uint8_t* data() const { return data_.get(); }
  std::size_t size() const { return size_; }

 private:
  struct Free {
    void operator()(std::uint8_t* p) const noexcept;
  };
  std::unique_ptr<std::uint8_t, Free> data_;
  std::size_t size_ = 0;
};

// A raster picture, 8-bit RGB, rows stored top to bottom without padding.
struct Picture {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  PixelBuffer pixels;

  Picture() = default;
  Picture(std::uint32_t w, std::uint32_t h);

  std::size_t RowBytes() const { return std::size_t{width} * 3; }
  std::uint8_t* Row(std::uint32_t y) { return pixels.data() + y * RowBytes(); }
  const std::uint8_t* Row(std::uint32_t y) const { return pixels.data() + y * RowBytes(); }
  Color Pixel(std::uint32_t x, std::uint32_t y) const {
    const std::uint8_t* p = Row(y) + std::size_t{x} * 3;
    return MakeColor(p[0], p[1], p[2]);
  }
  void SetPixel(std::uint32_t x, std::uint32_t y, Color c) {
    std::uint8_t* p = Row(y) + std::size_t{x} * 3;
    p[0] = static_cast<std::uint8_t>(Red(c));
    p[1] = static_cast<std::uint8_t>(Green(c));
    p[2] = static_cast<std::uint8_t>(Blue(c));
  }
};

}  // namespace velmora
