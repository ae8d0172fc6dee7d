// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/cut_fixtures.h"

// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on
#include <tiffio.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/jpeg_writer.h"
#include "tests/support/fixtures.h"
#include "tests/support/format_fixtures.h"

namespace velmora::test {
namespace {

using Path = const std::filesystem::path&;

// Reads an unsigned little-endian value of `size` bytes starting at `at`, building it from the
// last byte down. A read that would pass the end throws instead. For bytes 2A 00 at offset 2 with
// size 2, the result is 42.
std::uint32_t Little(const Bytes& b, std::size_t at, int size) {
  if (at + static_cast<std::size_t>(size) > b.size()) throw std::out_of_range("TIFF cut short");
  std::uint32_t v = 0;
  for (int i = size - 1; i >= 0; --i) v = v << 8 | b[at + static_cast<std::size_t>(i)];
  return v;
}

// Writes the low `size` bytes of v at `at`, least significant first. The caller keeps at + size
// within b, since no check is made here.
void PutLittle(Bytes& b, std::size_t at, std::uint32_t v, int size) {
  for (int i = 0; i < size; ++i)
    b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
}

// Gives the bytes per value for a TIFF field type code: 2, 4 or 8 for the codes listed, and 1 for
// every other code, so an unknown type is read as bytes.
std::size_t TypeSize(std::uint32_t type) {
  switch (type) {
    case 3:
    case 8: return 2;
    case 4:
    case 9:
    case 11:
    case 13: return 4;
    case 5:
    case 10:
    case 12: return 8;
    default: return 1;
  }
}

// One directory entry with its values, wherever they were stored.
struct Entry {
  std::uint16_t tag;
  std::uint16_t type;
  std::uint32_t count;
  Bytes values;
  // Starts as the entry's own value field (entry offset + 8). It is replaced by the offset read
  // from that field when the values need more than 4 bytes.
  std::size_t stored;  // where the values were: in the entry or outside it
};

// Reads only the first directory of a little-endian classic TIFF: the header's offset at 4 names
// it, a 2-byte count follows, then 12-byte entries. Values are copied out whether they sit inline
// or elsewhere, so callers can rebuild the file without the old layout.
std::vector<Entry> ReadDirectory(const Bytes& b) {
  if (b.size() < 8 || b[0] != 'I' || b[1] != 'I' || Little(b, 2, 2) != 42)
    throw std::invalid_argument("not a little-endian classic TIFF");
  const std::size_t at = Little(b, 4, 4);
  const std::uint32_t n = Little(b, at, 2);
  std::vector<Entry> entries;
  for (std::uint32_t i = 0; i < n; ++i) {
    const std::size_t e = at + 2 + 12 * std::size_t{i};
    Entry entry{static_cast<std::uint16_t>(Little(b, e, 2)),
                static_cast<std::uint16_t>(Little(b, e + 2, 2)),
                Little(b, e + 4, 4),
                {},
                e + 8};
    // Values of up to 4 bytes sit in the entry itself; beyond that, the field holds their offset.
    // Type code 3 with count 2 gives 4 bytes, kept inline; count 3 gives 6 bytes, stored
    // elsewhere.
    const std::size_t size = TypeSize(entry.type) * entry.count;
    if (size > 4) entry.stored = Little(b, e + 8, 4);
    if (entry.stored + size > b.size()) throw std::out_of_range("TIFF values past the end");
    entry.values.assign(b.begin() + static_cast<std::ptrdiff_t>(entry.stored),
                        b.begin() + static_cast<std::ptrdiff_t>(entry.stored + size));
    entries.push_back(std::move(entry));
  }
  return entries;
}

// Decodes each value at its type's width into a 32-bit number; strip and tile offsets and byte
// counts are read this way.
std::vector<std::uint32_t> Numbers(const Entry& e) {
  std::vector<std::uint32_t> v;
  const int size = static_cast<int>(TypeSize(e.type));
  for (std::uint32_t i = 0; i < e.count; ++i)
    v.push_back(Little(e.values, std::size_t{i} * static_cast<std::size_t>(size), size));
  return v;
}

// Returns the first entry whose tag is either a or b, so a caller can accept strips or tiles in
// one search; passing one tag twice searches for it alone. The pointer points into `entries` and
// stays valid while that vector is not resized.
Entry* Find(std::vector<Entry>& entries, std::uint16_t a, std::uint16_t b) {
  for (Entry& e : entries)
    if (e.tag == a || e.tag == b) return &e;
  return nullptr;
}

// Halfway point, rounded down; needs from <= to. Middle(10, 15) is 12.
std::size_t Middle(std::size_t from, std::size_t to) { return from + (to - from) / 2; }

// The picture a GIF holds: at most 256 colours, none repeating in a row.
Picture FewColours(std::uint32_t w, std::uint32_t h) {
  Picture p(w, h);
  for (std::uint32_t y = 0; y < h; ++y)
    for (std::uint32_t x = 0; x < w; ++x) {
      // i stays in 0..250, so a frame has at most 251 colours and fits one 256-entry GIF colour
      // map.
      const std::uint32_t i = (x * 37 + y * 91) % 251;
      p.SetPixel(x, y, (i * 0x010305u + 0x203040u) & 0xFFFFFF);
    }
  return p;
}

// A TIFF of `spec` over a noise picture's samples, its directory first
// unless told.
std::function<void(Path)> Tiff(TiffSpec spec, bool directoryFirst = true) {
  // The spec is captured by value, so each call of the returned maker builds the same file.
  return [=](Path p) {
    const Picture noise = NoisePicture(spec.width, spec.height);
    Bytes data;
    // A palette TIFF takes one byte per pixel, the noise's first channel, as its colour index.
    if (spec.photometric == PHOTOMETRIC_PALETTE) {
      for (std::size_t i = 0; i < std::size_t{spec.width} * spec.height; ++i)
        data.push_back(noise.pixels.data()[i * 3]);
    } else if (spec.bits == 16) {
      for (std::size_t i = 0; i < std::size_t{spec.width} * spec.height * 3; ++i)
        data.insert(data.end(), {noise.pixels.data()[i], noise.pixels.data()[i]});
    } else {
      data.assign(noise.pixels.data(),
                  noise.pixels.data() + std::size_t{spec.width} * spec.height * 3);
    }
    WriteTiff(p, spec, data);
    // libtiff's own layout is rewritten only after WriteTiff has finished, by reading the file
    // back.
    if (directoryFirst) WriteBytes(p, TiffDirectoryFirst(ReadBytes(p)));
  };
}

TiffSpec RgbSpec(bool tiled = false, int compression = COMPRESSION_NONE, int orientation = 1) {
  return TiffSpec(45, 37, PHOTOMETRIC_RGB, 8, 3, tiled, compression, orientation);
}

TiffSpec PaletteSpec() {
  TiffSpec s(45, 37, PHOTOMETRIC_PALETTE, 8, 1);
  // Each of the three channel tables holds 256 entries: 8-bit values widened to 16 bits by
  // multiplying by 257. For c = 0 and i = 100, (300 & 0xFF) * 257 is 44 * 257 = 11308.
  for (int c = 0; c < 3; ++c)
    for (int i = 0; i < 256; ++i)
      s.palette.push_back(static_cast<std::uint16_t>(((i * (c + 3)) & 0xFF) * 257));
  return s;
}

// With the directory first, the strips or tiles end the file, so halfway from the first of them to
// the end lands inside picture data. First data at 400 in a 5400-byte file gives 2900.
std::size_t InTiffData(const Bytes& b) { return Middle(TiffFirstDataOffset(b), b.size()); }
std::size_t InHalf(const Bytes& b) { return b.size() / 2; }

}  // namespace

void WriteJpegScans(const Picture& picture, Path path, JpegScans scans) {
  // Each entry is a full-spectrum sequential scan of one component. The table is static because
  // libjpeg keeps only the pointer, which must outlive the set-up lambda.
  static const jpeg_scan_info kPerComponent[] = {{1, {0, 0, 0, 0}, 0, 63, 0, 0},
                                                 {1, {1, 0, 0, 0}, 0, 63, 0, 0},
                                                 {1, {2, 0, 0, 0}, 0, 63, 0, 0}};
  test::WriteJpegWith(
      path, picture.width, picture.height, 3, [&](std::uint32_t y) { return picture.Row(y); },
      [scans](jpeg_compress_struct& info) {
        jpeg_set_quality(&info, 95, TRUE);
        switch (scans) {
          case JpegScans::Baseline: break;
          case JpegScans::Progressive: jpeg_simple_progression(&info); break;
          case JpegScans::OnePerComponent:
            info.scan_info = kPerComponent;
            info.num_scans = 3;
            break;
          case JpegScans::ArithmeticRestart:
            info.arith_code = TRUE;
            // A restart marker after every row of MCUs gives the case that cuts inside the last
            // restart interval a marker to find.
            info.restart_in_rows = 1;
            break;
        }
      });
}

// Walks marker segments from just past the two-byte start marker, counting start-of-scan segments,
// and returns the offset of the marker that ends scan n (counting from 0). On a progressive file,
// n = 0 returns the end of the first scan; asking for a scan past the last throws.
std::size_t JpegScanEnd(const Bytes& b, int n) {
  std::size_t i = 2;
  int scan = 0;
  while (i + 4 <= b.size()) {
    if (b[i] != 0xFF) throw std::invalid_argument("JPEG markers out of step");
    const std::uint8_t marker = b[i + 1];
    const std::size_t length = std::size_t{b[i + 2]} << 8 | b[i + 3];
    // The two-byte length counts itself but not the marker, so this lands on the next marker.
    i += 2 + length;
    if (marker != 0xDA) continue;
    // The entropy-coded data runs to the next marker that is neither a
    // stuffed byte nor a restart.
    while (i + 1 < b.size() &&
           !(b[i] == 0xFF && b[i + 1] != 0 && (b[i + 1] < 0xD0 || b[i + 1] > 0xD7)))
      ++i;
    // After an earlier scan, the loop goes on from the marker just found, which begins the next
    // segment.
    if (scan++ == n) return i;
  }
  throw std::invalid_argument("no such scan");
}

// Rebuilds the file in one pass: the directory at 8, the values too long for their entries after
// it, then each strip or tile copied in its old order. Only the first directory is kept, and the
// next-directory offset stays zero.
Bytes TiffDirectoryFirst(const Bytes& tiff) {
  std::vector<Entry> entries = ReadDirectory(tiff);
  Entry* offsets = Find(entries, TIFFTAG_STRIPOFFSETS, TIFFTAG_TILEOFFSETS);
  Entry* counts = Find(entries, TIFFTAG_STRIPBYTECOUNTS, TIFFTAG_TILEBYTECOUNTS);
  if (offsets == nullptr || counts == nullptr) throw std::invalid_argument("no strips or tiles");
  const std::vector<std::uint32_t> oldOffsets = Numbers(*offsets);
  const std::vector<std::uint32_t> sizes = Numbers(*counts);

  // Header, directory, the values that do not fit in their entries, then
  // the picture data.
  std::size_t end = 8 + 2 + 12 * entries.size() + 4;
  // Values after the directory start at 8 + 2 + 12 per entry + 4 for the next-directory offset:
  // 182 for 14 entries.
  std::vector<std::size_t> placed(entries.size(), 0);
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (entries[i].values.size() > 4) {
      // Rounding each start up to an even offset keeps every value on a word boundary, as TIFF
      // asks; 183 becomes 184.
      end += end & 1;
      placed[i] = end;
      end += entries[i].values.size();
    }
  end += end & 1;
  // The offsets entry's values are rewritten in place before the directory is written out, so the
  // new file carries the new offsets. The counts keep their values, since each strip keeps its
  // size.
  const int offsetSize = static_cast<int>(TypeSize(offsets->type));
  std::size_t next = end;
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    // An offsets entry with 2-byte values cannot address data past 65535.
    if (offsetSize == 2 && next > 0xFFFF) throw std::out_of_range("offsets too large for SHORT");
    PutLittle(offsets->values, i * static_cast<std::size_t>(offsetSize),
              static_cast<std::uint32_t>(next), offsetSize);
    next += sizes[i];
  }

  // Zero-filled, so alignment gaps and the next-directory offset stay zero.
  Bytes out(next, 0);
  out[0] = out[1] = 'I';
  PutLittle(out, 2, 42, 2);
  PutLittle(out, 4, 8, 4);
  PutLittle(out, 8, static_cast<std::uint32_t>(entries.size()), 2);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const Entry& e = entries[i];
    const std::size_t at = 10 + 12 * i;
    PutLittle(out, at, e.tag, 2);
    PutLittle(out, at + 2, e.type, 2);
    PutLittle(out, at + 4, e.count, 4);
    if (e.values.size() > 4) {
      PutLittle(out, at + 8, static_cast<std::uint32_t>(placed[i]), 4);
      std::copy(e.values.begin(), e.values.end(),
                out.begin() + static_cast<std::ptrdiff_t>(placed[i]));
    } else {
      std::copy(e.values.begin(), e.values.end(),
                out.begin() + static_cast<std::ptrdiff_t>(at + 8));
    }
  }
  std::size_t to = end;
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    // Checks that each old strip lies within the input before copying it.
    if (std::size_t{oldOffsets[i]} + sizes[i] > tiff.size())
      throw std::out_of_range("strip past the end");
    std::copy_n(tiff.begin() + oldOffsets[i], sizes[i],
                out.begin() + static_cast<std::ptrdiff_t>(to));
    to += sizes[i];
  }
  return out;
}

// Returns {0, 0} when the tag is absent or its values fit in the entry, since then no bytes
// outside the directory belong to it.
ByteRange TiffTagValues(const Bytes& tiff, std::uint16_t tag) {
  std::vector<Entry> entries = ReadDirectory(tiff);
  const Entry* e = Find(entries, tag, tag);
  if (e == nullptr || e->values.size() <= 4) return {};
  return {e->stored, e->values.size()};
}

// Gives the offset of the first strip or tile in the file as it stands, read from the first
// offsets value.
std::size_t TiffFirstDataOffset(const Bytes& tiff) {
  std::vector<Entry> entries = ReadDirectory(tiff);
  const Entry* offsets = Find(entries, TIFFTAG_STRIPOFFSETS, TIFFTAG_TILEOFFSETS);
  if (offsets == nullptr) throw std::invalid_argument("no strips or tiles");
  return Numbers(*offsets).front();
}

std::vector<WholeFile> WholeFiles() {
  // One noise picture is captured by value in every maker, so each generated file encodes the same
  // pixels.
  const Picture noise = NoisePicture(64, 40);
  // Returns a maker for a JPEG with that scan coding.
  const auto jpeg = [noise](JpegScans scans) {
    return [noise, scans](Path p) { WriteJpegScans(noise, p, scans); };
  };
  TiffSpec planar = RgbSpec();
  planar.planar = true;
  TiffSpec palette = PaletteSpec();
  // Each row gives the case name, the file name, the maker, the trailer bytes, and where a cut
  // inside the data falls. Heic and Avif cut three quarters in: size - size / 4 is 750 of 1000.
  return {
      {"JpegBaseline", "a.jpg", jpeg(JpegScans::Baseline), 2, InHalf},
      {"JpegProgressiveAfterFirstScan", "a.jpg", jpeg(JpegScans::Progressive), 2,
       [](const Bytes& b) { return JpegScanEnd(b, 0); }},
      {"JpegScanPerComponentAfterLuma", "a.jpg", jpeg(JpegScans::OnePerComponent), 2,
       [](const Bytes& b) { return JpegScanEnd(b, 0); }},
      {"JpegArithmeticInsideTheScan", "a.jpg", jpeg(JpegScans::ArithmeticRestart), 2, InHalf},
      {"JpegArithmeticInsideTheLastRestart", "a.jpg", jpeg(JpegScans::ArithmeticRestart), 2,
       [](const Bytes& b) {
         // Marks the byte after the last restart marker. The cut falls halfway from there to two
         // bytes before the end: last 1000 in a 1202-byte file gives 1100.
         std::size_t last = 0;
         for (std::size_t i = 0; i + 1 < b.size(); ++i)
           if (b[i] == 0xFF && b[i + 1] >= 0xD0 && b[i + 1] <= 0xD7) last = i + 2;
         return Middle(last, b.size() - 2);
       }},
      {"Png", "a.png", [noise](Path p) { WritePng(noise, p); }, 12, InHalf},
      {"PngInterlaced", "a.png",
       [](Path p) { std::filesystem::copy_file(TestData("pngsuite/basi2c08.png"), p); }, 12,
       InHalf},
      {"Gif", "a.gif", [](Path p) { WriteGif({FewColours(64, 40)}, p); }, 1, InHalf},
      {"WebpLossless", "a.webp", [noise](Path p) { WriteWebp(noise, p); }, 0, InHalf},
      {"WebpLossy", "a.webp",
       [](Path p) { std::filesystem::copy_file(FormatsData("webp/test.webp"), p); }, 0, InHalf},
      {"Heic", "a.heic", [noise](Path p) { WriteHeif(noise, p); }, 0,
       [](const Bytes& b) { return b.size() - b.size() / 4; }},
      {"Avif", "a.avif", [noise](Path p) { WriteHeif(noise, p, {.avif = true}); }, 0,
       [](const Bytes& b) { return b.size() - b.size() / 4; }},
      {"TiffStrips", "a.tif", Tiff(RgbSpec()), 0, InTiffData},
      {"TiffTiles", "a.tif", Tiff(RgbSpec(true)), 0, InTiffData},
      {"TiffPlanar", "a.tif", Tiff(planar), 0, InTiffData},
      {"TiffLzw", "a.tif", Tiff(RgbSpec(false, COMPRESSION_LZW)), 0, InTiffData},
      {"TiffZip", "a.tif", Tiff(RgbSpec(false, COMPRESSION_ADOBE_DEFLATE)), 0, InTiffData},
      {"TiffPackBits", "a.tif", Tiff(RgbSpec(false, COMPRESSION_PACKBITS)), 0, InTiffData},
      {"TiffOrientation6", "a.tif", Tiff(RgbSpec(false, COMPRESSION_NONE, 6)), 0, InTiffData},
      {"TiffSixteenBits", "a.tif", Tiff(TiffSpec(45, 37, PHOTOMETRIC_RGB, 16, 3)), 0, InTiffData},
      {"TiffPalette", "a.tif", Tiff(palette), 0, InTiffData},
      // As libtiff writes it: data, directory, then the colour map.
      {"TiffPaletteCutInItsColourMap", "a.tif", Tiff(palette, false), 0,
       [](const Bytes& b) {
         // This file is built without the rewrite, so the colour map stays after the data and
         // directory, where libtiff put it, and the cut lands in its middle.
         const ByteRange map = TiffTagValues(b, TIFFTAG_COLORMAP);
         return Middle(map.offset, map.offset + map.length);
       }},
      // A real file whose text tags come last: a cut there loses no
      // pixel, but the file was cut all the same.
      {"TiffCutInItsTextTags", "a.tif",
       [](Path p) { std::filesystem::copy_file(FormatsData("tiff/32bpp-None.tiff"), p); }, 0,
       [](const Bytes& b) {
         // The cut goes halfway through the document name's values. If those values lay inline,
         // the range would be {0, 0} and the cut would fall at 0.
         const ByteRange name = TiffTagValues(b, TIFFTAG_DOCUMENTNAME);
         return Middle(name.offset, name.offset + name.length);
       }},
  };
}

}  // namespace velmora::test
