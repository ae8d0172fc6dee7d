// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/format_fixtures.h"

// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on
#include <libheif/heif.h>
#include <spng.h>
#include <tiffio.h>
#include <webp/encode.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "tests/support/fixtures.h"

namespace velmora::test {
namespace {

// Turns a failed libheif call into an exception naming the step; libheif's message may be null, so
// "?" stands in for it.
void Check(const heif_error& e, const char* what) {
  if (e.code != heif_error_Ok)
    throw std::runtime_error(std::string(what) + ": " + (e.message ? e.message : "?"));
}

// Wraps a path in single quotes so that spaces in it survive the shell command built by
// WriteAnimatedWebp.
std::string Quoted(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

}  // namespace

// Joins `relative` to the folder fixed at build time by VELMORA_FORMATS_TESTDATA; it does not
// check that the file exists.
std::filesystem::path FormatsData(const std::string& relative) {
  return std::filesystem::path(VELMORA_FORMATS_TESTDATA) / relative;
}

namespace {

// heif_writer callback: `user` is the byte vector passed to heif_context_write, and each chunk
// libheif hands over is appended in the order it arrives. It always reports success.
heif_error AppendBytes(heif_context*, const void* data, std::size_t size, void* user) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(user);
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size);
  return {heif_error_Ok, heif_suberror_Unspecified, ""};
}

// Encodes one picture in memory. The context, encoder, image and encoding options are each held by
// a unique_ptr with libheif's matching release function, so a Check that throws part way still
// frees them.
std::vector<std::uint8_t> EncodeHeif(const Picture& picture, const HeifOptions& options) {
  std::unique_ptr<heif_context, void (*)(heif_context*)> ctx(heif_context_alloc(),
                                                             heif_context_free);
  heif_encoder* rawEncoder = nullptr;
  // AV1 when `avif` is set, else HEVC; Check throws if libheif has no encoder for that format.
  Check(heif_context_get_encoder_for_format(
            ctx.get(), options.avif ? heif_compression_AV1 : heif_compression_HEVC, &rawEncoder),
        "encoder");
  std::unique_ptr<heif_encoder, void (*)(heif_encoder*)> encoder(rawEncoder, heif_encoder_release);
  Check(heif_encoder_set_lossy_quality(encoder.get(), options.quality), "quality");

  // Above 8 bits the image takes 16-bit little-endian interleaved samples, two bytes per channel.
  const bool deep = options.bits > 8;
  heif_image* rawImage = nullptr;
  const int w = static_cast<int>(picture.width), h = static_cast<int>(picture.height);
  Check(heif_image_create(w, h, heif_colorspace_RGB,
                          deep ? heif_chroma_interleaved_RRGGBB_LE : heif_chroma_interleaved_RGB,
                          &rawImage),
        "image");
  std::unique_ptr<heif_image, void (*)(const heif_image*)> image(rawImage, heif_image_release);
  // The plane's bit depth is `options.bits` as given, so 10 declares 10-bit samples stored in
  // 16-bit slots.
  Check(heif_image_add_plane(image.get(), heif_channel_interleaved, w, h, options.bits), "plane");
  int stride = 0;
  // libheif may pad rows, so each output row starts at y * stride rather than at y * w * 3.
  std::uint8_t* plane = heif_image_get_plane(image.get(), heif_channel_interleaved, &stride);
  for (int y = 0; y < h; ++y) {
    const std::uint8_t* in = picture.Row(static_cast<std::uint32_t>(y));
    std::uint8_t* out = plane + static_cast<std::size_t>(y) * static_cast<std::size_t>(stride);
    // `i` counts channel samples across the row (three per pixel), so `i / 3` is the pixel's x.
    for (int i = 0; i < w * 3; ++i) {
      if (!deep) {
        out[i] = in[i];
        continue;
      }
      // Scales to 10 bits and puts (x + y) & 3 into the low two bits. Example: sample 200 at x =
      // 5, y = 2 gives 800 + 3 = 803 = 0x323, written as 0x23 then 0x03. The largest value, 255 *
      // 4 + 3 = 1023, still fits in 10 bits.
      const unsigned v = in[i] * 4u + ((i / 3 + y) & 3u);
      out[2 * i] = static_cast<std::uint8_t>(v);
      out[2 * i + 1] = static_cast<std::uint8_t>(v >> 8);
    }
  }

  std::unique_ptr<heif_encoding_options, void (*)(heif_encoding_options*)> encoding(
      heif_encoding_options_alloc(), heif_encoding_options_free);
  // Casts the EXIF-style value 1-8 straight to heif_orientation; libheif then writes the matching
  // rotation and mirror properties.
  encoding->image_orientation = static_cast<heif_orientation>(options.orientation);
  heif_color_profile_nclx* nclx = nullptr;
  // With primaries left at 0 no nclx profile is attached, and libheif's own choice is used.
  if (options.primaries != 0) {
    nclx = heif_nclx_color_profile_alloc();
    heif_nclx_color_profile_set_color_primaries(nclx,
                                                static_cast<std::uint16_t>(options.primaries));
    heif_nclx_color_profile_set_transfer_characteristics(
        nclx, static_cast<std::uint16_t>(options.transfer));
    // The matrix coefficients are fixed rather than taken from the options, and the range is
    // always full.
    heif_nclx_color_profile_set_matrix_coefficients(nclx, 6);
    nclx->full_range_flag = 1;
    // libheif writes the image's own description; the option alone is not stored.
    heif_image_set_nclx_color_profile(image.get(), nclx);
    encoding->output_nclx_profile = nclx;
    // Cleared so that libheif does not leave out the nclx profile set just above.
    encoding->macOS_compatibility_workaround_no_nclx_profile = 0;
  }
  // The result is kept in `e` so the nclx profile is freed before Check can throw; checking first
  // would leak it on failure.
  const heif_error e =
      heif_context_encode_image(ctx.get(), image.get(), encoder.get(), encoding.get(), nullptr);
  if (nclx != nullptr) heif_nclx_color_profile_free(nclx);
  Check(e, "encode");
  std::vector<std::uint8_t> bytes;
  // Writer API version 1 with AppendBytes as its callback; `&bytes` is handed back to the callback
  // as `user`.
  heif_writer writer{1, AppendBytes};
  Check(heif_context_write(ctx.get(), &writer, &bytes), "write");
  return bytes;
}

// Boxes of a file, read from its bytes.
std::uint64_t BigEndian(const std::vector<std::uint8_t>& b, std::size_t at, int bytes) {
  // Throws before reading past the end. Example: `bytes` 4 at `at` 8 needs a vector of at least 12
  // bytes. A count of 0 reads nothing and returns 0.
  if (at + static_cast<std::size_t>(bytes) > b.size()) throw std::runtime_error("box cut short");
  std::uint64_t v = 0;
  // Most significant byte first; up to 8 bytes fit the 64-bit result.
  for (int i = 0; i < bytes; ++i) v = v << 8 | b[at + static_cast<std::size_t>(i)];
  return v;
}

// A box's type and offsets into the file's bytes: `start` is its size field, `payload` follows its
// 8- or 16-byte header, and `end` is one past its last byte.
struct RawBox {
  std::string type;
  std::size_t start = 0, payload = 0, end = 0;
};

// Lists the sibling boxes in [from, to). Fewer than 8 trailing bytes end the walk without an
// error. A box smaller than its own header or running past `to` throws.
std::vector<RawBox> Children(const std::vector<std::uint8_t>& b, std::size_t from, std::size_t to) {
  std::vector<RawBox> boxes;
  for (std::size_t at = from; at + 8 <= to;) {
    std::uint64_t size = BigEndian(b, at, 4);
    std::size_t header = 8;
    // A size of 1 means a 64-bit size follows the type. Example: 1 and then 4096 gives a 16-byte
    // header and a payload at `at` + 16. A size of 0 means the box runs to the parent's end.
    if (size == 1) size = BigEndian(b, at + 8, 8), header = 16;
    if (size == 0) size = to - at;
    if (size < header || size > to - at) throw std::runtime_error("box past its parent");
    // The type is the four bytes right after the 32-bit size field.
    boxes.push_back({std::string(b.begin() + static_cast<std::ptrdiff_t>(at + 4),
                                 b.begin() + static_cast<std::ptrdiff_t>(at + 8)),
                     at, at + header, at + static_cast<std::size_t>(size)});
    // Every box's size is at least 8, so each pass moves forward.
    at += static_cast<std::size_t>(size);
  }
  return boxes;
}

// Returns a copy of the first box of that type, or throws naming the type. Callers that bind the
// result to a const reference keep the temporary alive.
RawBox Child(const std::vector<RawBox>& boxes, const char* type) {
  for (const RawBox& box : boxes)
    if (box.type == type) return box;
  throw std::runtime_error(std::string("no ") + type + " box");
}

// What libheif wrote for one picture: its item's properties, whole boxes
// in their order, and its coded data.
struct CodedItem {
  // Whole property boxes, header included, associated with the item, in the order ipma lists them.
  // `data` holds all of the item's extents joined end to end.
  std::vector<std::vector<std::uint8_t>> properties;
  std::vector<std::uint8_t> data;
};

// Finds the primary item of a file libheif wrote, then copies out its properties and coded bytes.
// WriteGridHeif uses it to turn single-picture encodes into grid tiles.
CodedItem ReadCodedItem(const std::vector<std::uint8_t>& b) {
  const RawBox& meta = Child(Children(b, 0, b.size()), "meta");
  // meta is a full box, so its children start 4 bytes in, after the version and flags.
  const std::vector<RawBox> boxes = Children(b, meta.payload + 4, meta.end);
  const RawBox& pitm = Child(boxes, "pitm");
  // The pitm item id is 16-bit in version 0, else 32-bit; it sits after the 4 bytes of version and
  // flags.
  const std::uint64_t item = BigEndian(b, pitm.payload + 4, b[pitm.payload] == 0 ? 2 : 4);
  CodedItem coded;

  const RawBox& iprp = Child(boxes, "iprp");
  const std::vector<RawBox> inside = Children(b, iprp.payload, iprp.end);
  const std::vector<RawBox> properties =
      Children(b, Child(inside, "ipco").payload, Child(inside, "ipco").end);
  const RawBox& ipma = Child(inside, "ipma");
  // ipma version 0 uses 2-byte item ids, later versions 4. Bit 0 of the flags (the last flags
  // byte) selects 2-byte property indices instead of 1-byte ones.
  const int idBytes = b[ipma.payload] < 1 ? 2 : 4, indexBytes = (b[ipma.payload + 3] & 1) ? 2 : 1;
  // The entry count is at payload + 4, and the entries start right after it.
  std::size_t q = ipma.payload + 8;
  for (std::uint64_t n = BigEndian(b, ipma.payload + 4, 4); n > 0; --n) {
    const std::uint64_t id = BigEndian(b, q, idBytes);
    const std::uint64_t count = BigEndian(b, q + static_cast<std::size_t>(idBytes), 1);
    q += static_cast<std::size_t>(idBytes) + 1;
    for (std::uint64_t k = 0; k < count; ++k, q += static_cast<std::size_t>(indexBytes)) {
      // The mask drops the top "essential" bit. Example: the 1-byte index 0x83 means property 3,
      // found at properties[2], since indices start at 1.
      const std::uint64_t index = BigEndian(b, q, indexBytes) & (indexBytes == 2 ? 0x7FFFu : 0x7Fu);
      // Index 0 names no property. Other items' entries are still read, only to move `q` past
      // them.
      if (id != item || index == 0 || index > properties.size()) continue;
      const RawBox& p = properties[index - 1];
      coded.properties.emplace_back(b.begin() + static_cast<std::ptrdiff_t>(p.start),
                                    b.begin() + static_cast<std::ptrdiff_t>(p.end));
    }
  }

  const RawBox& iloc = Child(boxes, "iloc");
  const int version = b[iloc.payload];
  std::size_t p = iloc.payload + 4;
  // Each size is in bytes and may be 0; BigEndian then reads nothing and returns 0, so a missing
  // base offset counts as 0.
  const int offsetSize = b[p] >> 4, lengthSize = b[p] & 15, baseSize = b[p + 1] >> 4;
  // Only versions 1 and 2 carry an extent index size. Item counts and ids are 16-bit before
  // version 2 and 32-bit from version 2 on.
  const int indexSize = version >= 1 ? (b[p + 1] & 15) : 0, itemBytes = version < 2 ? 2 : 4;
  const std::uint64_t items = BigEndian(b, p + 2, itemBytes);
  p += 2 + static_cast<std::size_t>(itemBytes);
  for (std::uint64_t i = 0; i < items; ++i) {
    const std::uint64_t id = BigEndian(b, p, itemBytes);
    // Skips the item id, the 2-byte construction method (version 1 and later) and the 2-byte data
    // reference index. Offsets are then read as positions in this same file.
    p += static_cast<std::size_t>(itemBytes) + (version >= 1 ? 2 : 0) + 2;
    const std::uint64_t base = BigEndian(b, p, baseSize);
    const std::uint64_t extents = BigEndian(b, p + static_cast<std::size_t>(baseSize), 2);
    p += static_cast<std::size_t>(baseSize) + 2;
    for (std::uint64_t k = 0; k < extents; ++k) {
      // The extent index, when present, is skipped unread.
      p += static_cast<std::size_t>(indexSize);
      const std::uint64_t offset = BigEndian(b, p, offsetSize);
      const std::uint64_t length =
          BigEndian(b, p + static_cast<std::size_t>(offsetSize), lengthSize);
      p += static_cast<std::size_t>(offsetSize + lengthSize);
      // Extents of other items are parsed only to advance `p`.
      if (id != item) continue;
      // Bounds check before copying, so a bad extent throws rather than reading past the vector.
      if (base + offset + length > b.size()) throw std::runtime_error("extent past the file");
      coded.data.insert(coded.data.end(), b.begin() + static_cast<std::ptrdiff_t>(base + offset),
                        b.begin() + static_cast<std::ptrdiff_t>(base + offset + length));
    }
  }
  // An item whose extents add up to nothing is treated as a failed read.
  if (coded.data.empty()) throw std::runtime_error("no coded data");
  return coded;
}

// Boxes written big-endian; a box's size is filled in when it ends.
class BoxWriter {
 public:
  // Keeps only the low 8 bits. The wider writers also truncate: U16(70000) writes 0x1170.
  void U8(std::uint64_t v) { bytes.push_back(static_cast<std::uint8_t>(v)); }
  // High byte first; U32 builds on this the same way, so every value is big-endian.
  void U16(std::uint64_t v) { U8(v >> 8), U8(v); }
  void U32(std::uint64_t v) { U16(v >> 16), U16(v); }
  void Type(const std::string& t) { bytes.insert(bytes.end(), t.begin(), t.end()); }
  void Bytes(const std::vector<std::uint8_t>& b) { bytes.insert(bytes.end(), b.begin(), b.end()); }
  // Writes a zero size placeholder and the type, and returns the box's start for End to patch.
  std::size_t Begin(const std::string& type) {
    const std::size_t at = bytes.size();
    U32(0), Type(type);
    return at;
  }
  // A full box: a version byte and 24-bit flags follow the type.
  std::size_t BeginFull(const std::string& type, int version, std::uint32_t flags) {
    const std::size_t at = Begin(type);
    U8(static_cast<std::uint64_t>(version)), U8(flags >> 16), U16(flags & 0xFFFF);
    return at;
  }
  // Patches the 32-bit size as every byte from `at` to the current end, header included. Nested
  // boxes must be ended innermost first.
  void End(std::size_t at) {
    const std::size_t size = bytes.size() - at;
    for (int i = 0; i < 4; ++i)
      bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(size >> (24 - 8 * i));
  }
  // Public so that WriteGridHeif can read and patch offsets in place.
  std::vector<std::uint8_t> bytes;
};

// Wraps a payload in a plain 8-byte box header. This is the same whole-box form that ReadCodedItem
// copies, so indexOf can compare the two byte for byte.
std::vector<std::uint8_t> PropertyBox(const HeifProperty& p) {
  BoxWriter w;
  const std::size_t at = w.Begin(p.type);
  w.Bytes(p.payload);
  w.End(at);
  return w.bytes;
}

}  // namespace

void WriteHeif(const Picture& picture, const std::filesystem::path& path,
               const HeifOptions& options) {
  WriteBytes(path, EncodeHeif(picture, options));
}

// Only the low two bits are kept: 5 quarter turns writes 1.
HeifProperty HeifRotation(int quarterTurns) {
  return {"irot", {static_cast<std::uint8_t>(quarterTurns & 3)}};
}

// Only the low bit of `axis` is kept.
HeifProperty HeifMirror(int axis) { return {"imir", {static_cast<std::uint8_t>(axis & 1)}}; }

// Eight 32-bit big-endian fields in argument order; the signed numerators are written bit for bit,
// so -1 becomes 0xFFFFFFFF.
HeifProperty HeifCrop(std::int32_t wN, std::uint32_t wD, std::int32_t hN, std::uint32_t hD,
                      std::int32_t xN, std::uint32_t xD, std::int32_t yN, std::uint32_t yD) {
  BoxWriter w;
  for (std::uint32_t v : {static_cast<std::uint32_t>(wN), wD, static_cast<std::uint32_t>(hN), hD,
                          static_cast<std::uint32_t>(xN), xD, static_cast<std::uint32_t>(yN), yD})
    w.U32(v);
  return {"clap", w.bytes};
}

void WriteGridHeif(const Picture& picture, const std::filesystem::path& path,
                   const GridHeifOptions& options) {
  const std::uint32_t t = options.tile;
  // Rounds up. Example: a 100 × 64 picture with 64-pixel tiles gives 2 columns and 1 row.
  const std::uint32_t columns = (picture.width + t - 1) / t, rows = (picture.height + t - 1) / t;
  // Every distinct property once, the grid's first; each item lists its own.
  std::vector<std::vector<std::uint8_t>> properties;
  // Adds a box to `properties` the first time it is seen. It returns the box's 1-based ipco index,
  // so identical boxes from different tiles share one entry.
  const auto indexOf = [&](const std::vector<std::uint8_t>& box) {
    auto found = std::find(properties.begin(), properties.end(), box);
    if (found == properties.end()) found = properties.insert(properties.end(), box);
    return static_cast<std::uint32_t>(found - properties.begin()) + 1;
  };
  BoxWriter ispe;
  // ispe is a full box, but PropertyBox writes a plain header, so the zero version and flags go
  // into the payload here.
  ispe.U32(0), ispe.U32(picture.width), ispe.U32(picture.height);
  // Entry 0 belongs to the grid item (id 1): its size comes first, then the caller's steps in
  // order.
  std::vector<std::vector<std::uint32_t>> itemProperties(1);
  itemProperties[0].push_back(indexOf(PropertyBox({"ispe", ispe.bytes})));
  for (const HeifProperty& step : options.steps)
    itemProperties[0].push_back(indexOf(PropertyBox(step)));

  // Tiles past the picture's edge repeat its last pixels, as encoders do.
  std::vector<std::vector<std::uint8_t>> data(1);
  BoxWriter grid;
  // Version 0 and flags 0 make the output size fields 16-bit. Rows and columns are stored minus
  // one in one byte each, so each count goes up to 256.
  grid.U8(0), grid.U8(0), grid.U8(rows - 1), grid.U8(columns - 1);
  grid.U16(picture.width), grid.U16(picture.height);
  data[0] = grid.bytes;
  for (std::uint32_t r = 0; r < rows; ++r)
    for (std::uint32_t c = 0; c < columns; ++c) {
      // Coordinates past the edge are clamped. Example: width 100, tile 64, column 1, x = 40 reads
      // x = min(104, 99) = 99.
      Picture tile(t, t);
      for (std::uint32_t y = 0; y < t; ++y)
        for (std::uint32_t x = 0; x < t; ++x)
          tile.SetPixel(x, y,
                        picture.Pixel(std::min(c * t + x, picture.width - 1),
                                      std::min(r * t + y, picture.height - 1)));
      // Tiles use default options, so they are HEVC with no orientation or nclx of their own. This
      // matches the "hvc1" item type written below.
      HeifOptions tileOptions;
      tileOptions.bits = options.bits;
      tileOptions.quality = options.quality;
      // Encodes the tile as a picture of its own, then keeps only its properties and coded bytes
      // for reuse as a grid tile.
      CodedItem coded = ReadCodedItem(EncodeHeif(tile, tileOptions));
      itemProperties.emplace_back();
      for (const auto& box : coded.properties) itemProperties.back().push_back(indexOf(box));
      data.push_back(std::move(coded.data));
    }
  // One grid item plus rows × columns tiles.
  const std::size_t items = data.size();

  BoxWriter meta;
  const std::size_t metaAt = meta.BeginFull("meta", 0, 0);
  std::size_t at = meta.BeginFull("hdlr", 0, 0);
  // hdlr: pre-defined 0, handler "pict", three reserved words and an empty name (a single null
  // byte).
  meta.U32(0), meta.Type("pict"), meta.U32(0), meta.U32(0), meta.U32(0), meta.U8(0);
  meta.End(at);
  at = meta.BeginFull("pitm", 0, 0);
  // The primary item is id 1, the grid.
  meta.U16(1);
  meta.End(at);
  at = meta.BeginFull("iinf", 0, 0);
  // iinf version 0 takes a 16-bit entry count.
  meta.U16(items);
  for (std::size_t i = 0; i < items; ++i) {
    const std::size_t infe = meta.BeginFull("infe", 2, i == 0 ? 0 : 1);  // tiles are hidden
    // Item id, protection index 0, item type and an empty name.
    meta.U16(i + 1), meta.U16(0), meta.Type(i == 0 ? "grid" : "hvc1"), meta.U8(0);
    meta.End(infe);
  }
  meta.End(at);
  at = meta.BeginFull("iref", 0, 0);
  // One dimg reference from the grid to ids 2 through items, in the row-major order in which the
  // tiles were made.
  const std::size_t dimg = meta.Begin("dimg");
  meta.U16(1), meta.U16(items - 1);
  for (std::size_t i = 1; i < items; ++i) meta.U16(i + 1);
  meta.End(dimg);
  meta.End(at);
  at = meta.Begin("iprp");
  const std::size_t ipco = meta.Begin("ipco");
  for (const auto& box : properties) meta.Bytes(box);
  meta.End(ipco);
  // Flags 1 gives 2-byte property indices; their essential bit is never set.
  const std::size_t ipma = meta.BeginFull("ipma", 0, 1);
  meta.U32(items);
  for (std::size_t i = 0; i < items; ++i) {
    // The property count per item is a single byte.
    meta.U16(i + 1), meta.U8(itemProperties[i].size());
    for (std::uint32_t index : itemProperties[i]) meta.U16(index);
  }
  meta.End(ipma);
  meta.End(at);
  // The data's offsets depend only on the boxes' sizes, known once written.
  at = meta.BeginFull("iloc", 0, 0);
  // 0x44 sets 4-byte offsets and lengths; the next byte sets a base offset size of 0. Version 0
  // keeps item ids 16-bit.
  meta.U8(0x44), meta.U8(0), meta.U16(items);
  std::vector<std::size_t> offsetAt;
  for (std::size_t i = 0; i < items; ++i) {
    // Item id, data reference index 0 and one extent.
    meta.U16(i + 1), meta.U16(0), meta.U16(1);
    // Records where each extent's offset sits in `meta`. The real offset is known only once ftyp
    // and meta precede mdat.
    offsetAt.push_back(meta.bytes.size());
    meta.U32(0), meta.U32(data[i].size());
  }
  meta.End(at);
  meta.End(metaAt);

  BoxWriter file;
  at = file.Begin("ftyp");
  // Major brand "heic", minor version 0, and compatible brands "mif1" and "heic".
  file.Type("heic"), file.U32(0), file.Type("mif1"), file.Type("heic");
  file.End(at);
  // Offsets recorded in `meta` shift by this amount once it is copied into the file.
  const std::size_t metaStart = file.bytes.size();
  file.Bytes(meta.bytes);
  at = file.Begin("mdat");
  for (std::size_t i = 0; i < items; ++i) {
    // The item's absolute file position, patched big-endian into its iloc entry before its bytes
    // are appended.
    const std::size_t offset = file.bytes.size();
    for (int k = 0; k < 4; ++k)
      file.bytes[metaStart + offsetAt[i] + static_cast<std::size_t>(k)] =
          static_cast<std::uint8_t>(offset >> (24 - 8 * k));
    file.Bytes(data[i]);
  }
  file.End(at);
  WriteBytes(path, file.bytes);
}

// Lossless RGB using the picture's row stride. The encoder returns 0 on failure; otherwise the
// buffer is copied out and then freed with WebPFree.
void WriteWebp(const Picture& picture, const std::filesystem::path& path) {
  std::uint8_t* out = nullptr;
  const std::size_t size = WebPEncodeLosslessRGB(
      picture.pixels.data(), static_cast<int>(picture.width), static_cast<int>(picture.height),
      static_cast<int>(picture.RowBytes()), &out);
  if (size == 0) throw std::runtime_error("WebP encoding failed");
  WriteBytes(path, std::vector<std::uint8_t>(out, out + size));
  WebPFree(out);
}

void WriteAnimatedWebp(const std::vector<Picture>& frames, const std::filesystem::path& path) {
  // Each frame becomes a PNG named `path`.N.png beside the output, and these files are left in
  // place. The tool's output is discarded, and any nonzero exit status throws, including when the
  // tool is not found.
  std::string command = "img2webp -lossless";
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const std::filesystem::path frame = path.string() + "." + std::to_string(i) + ".png";
    WritePng(frames[i], frame);
    command += " " + Quoted(frame);
  }
  command += " -o " + Quoted(path) + " >/dev/null 2>&1";
  if (std::system(command.c_str()) != 0) throw std::runtime_error("img2webp failed");
}

void WriteTiff(const std::filesystem::path& path, const TiffSpec& s,
               std::span<const std::uint8_t> data) {
  // TIFFClose runs on every return and on every throw after the open.
  std::unique_ptr<TIFF, void (*)(TIFF*)> tiff(TIFFOpen(path.c_str(), "w"), TIFFClose);
  if (!tiff) throw std::runtime_error("TIFFOpen failed");
  TIFF* t = tiff.get();
  TIFFSetField(t, TIFFTAG_IMAGEWIDTH, s.width);
  TIFFSetField(t, TIFFTAG_IMAGELENGTH, s.height);
  TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, s.bits);
  TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, s.samples);
  TIFFSetField(t, TIFFTAG_PHOTOMETRIC, s.photometric);
  TIFFSetField(t, TIFFTAG_PLANARCONFIG, s.planar ? PLANARCONFIG_SEPARATE : PLANARCONFIG_CONTIG);
  TIFFSetField(t, TIFFTAG_COMPRESSION, s.compression);
  TIFFSetField(t, TIFFTAG_ORIENTATION, s.orientation);
  // The subfile type is only written when it is set.
  if (s.subfileType != 0) TIFFSetField(t, TIFFTAG_SUBFILETYPE, s.subfileType);
  if (s.compression == COMPRESSION_JPEG) {
    // With YCbCr photometric, JPEGCOLORMODE_RGB has libtiff accept RGB rows and convert them
    // itself.
    TIFFSetField(t, TIFFTAG_JPEGQUALITY, 100);
    if (s.photometric == PHOTOMETRIC_YCBCR)
      TIFFSetField(t, TIFFTAG_JPEGCOLORMODE, JPEGCOLORMODE_RGB);
  }
  if (!s.palette.empty()) {
    // The palette holds the red, green and blue maps end to end. Example: 768 values give n = 256
    // entries per map.
    const std::size_t n = s.palette.size() / 3;
    TIFFSetField(t, TIFFTAG_COLORMAP, s.palette.data(), s.palette.data() + n,
                 s.palette.data() + 2 * n);
  }
  if (!s.extraSamples.empty())
    TIFFSetField(t, TIFFTAG_EXTRASAMPLES, static_cast<std::uint16_t>(s.extraSamples.size()),
                 s.extraSamples.data());
  if (!s.icc.empty())
    TIFFSetField(t, TIFFTAG_ICCPROFILE, static_cast<std::uint32_t>(s.icc.size()), s.icc.data());
  // Rounds up to whole bytes. Example: width 10 with one 1-bit sample gives (10 + 7) / 8 = 2
  // bytes.
  const std::size_t rowBytes = (std::size_t{s.width} * s.samples * s.bits + 7) / 8;
  // The input is still packed contiguously, so each plane's row is gathered from every
  // `samples`-th byte and written with the sample as its plane.
  if (s.planar) {
    if (s.tiled || s.bits != 8) throw std::invalid_argument("planes need 8-bit strips");
    TIFFSetField(t, TIFFTAG_ROWSPERSTRIP, 4);
    std::vector<std::uint8_t> plane(s.width);
    for (int sample = 0; sample < s.samples; ++sample)
      for (std::uint32_t y = 0; y < s.height; ++y) {
        for (std::uint32_t x = 0; x < s.width; ++x)
          plane[x] = data[y * rowBytes + std::size_t{x} * s.samples + sample];
        if (TIFFWriteScanline(t, plane.data(), y, static_cast<std::uint16_t>(sample)) < 0)
          throw std::runtime_error("TIFFWriteScanline failed");
      }
    return;
  }
  if (!s.tiled) {
    TIFFSetField(t, TIFFTAG_ROWSPERSTRIP, 4);
    for (std::uint32_t y = 0; y < s.height; ++y)
      if (TIFFWriteScanline(t, const_cast<std::uint8_t*>(data.data() + y * rowBytes), y, 0) < 0)
        throw std::runtime_error("TIFFWriteScanline failed");
    return;
  }
  const std::uint32_t side = s.tile;
  TIFFSetField(t, TIFFTAG_TILEWIDTH, side);
  TIFFSetField(t, TIFFTAG_TILELENGTH, side);
  const std::size_t pixelBits = static_cast<std::size_t>(s.samples) * s.bits;
  // Example: 1-bit grey throws here, since one pixel is not a whole byte.
  if (pixelBits % 8 != 0) throw std::invalid_argument("tiles need whole bytes per pixel");
  const std::size_t px = pixelBits / 8;
  std::vector<std::uint8_t> tile(side * side * px);
  for (std::uint32_t ty = 0; ty < s.height; ty += side)
    for (std::uint32_t tx = 0; tx < s.width; tx += side) {
      // Cleared for each tile, so the part past the right or bottom edge is zeros.
      std::fill(tile.begin(), tile.end(), 0);
      for (std::uint32_t y = ty; y < std::min(ty + side, s.height); ++y)
        std::memcpy(tile.data() + (y - ty) * side * px, data.data() + y * rowBytes + tx * px,
                    std::min(side, s.width - tx) * px);
      if (TIFFWriteTile(t, tile.data(), tx, ty, 0, 0) < 0)
        throw std::runtime_error("TIFFWriteTile failed");
    }
}

// Rows are `width` × `components` bytes each. The set-up forces quality 100 with baseline tables
// and 1×1 sampling on every component. The profile is written in the after-start step, once
// libjpeg is ready for markers. The lambdas capture by reference, which holds because they run
// within this call.
void WriteRawJpeg(const std::filesystem::path& path, std::uint32_t width, std::uint32_t height,
                  int components, std::span<const std::uint8_t> data,
                  std::span<const std::uint8_t> icc) {
  const std::size_t rowBytes = std::size_t{width} * components;
  WriteJpegWith(
      path, width, height, components, [&](std::uint32_t y) { return data.data() + y * rowBytes; },
      [](jpeg_compress_struct& info) {
        jpeg_set_quality(&info, 100, TRUE);
        for (int c = 0; c < info.num_components; ++c) {
          info.comp_info[c].h_samp_factor = 1;
          info.comp_info[c].v_samp_factor = 1;
        }
      },
      [&](jpeg_compress_struct& info) {
        if (!icc.empty())
          jpeg_write_icc_profile(&info, icc.data(), static_cast<unsigned>(icc.size()));
      });
}

// An 8-bit grey or RGB PNG; `data` must hold exactly the rows the header implies, or spng reports
// an error. The const_casts exist because spng's structs take non-const pointers.
void WritePngWith(const std::filesystem::path& path, std::uint32_t width, std::uint32_t height,
                  bool grey, std::span<const std::uint8_t> data, std::span<const std::uint8_t> icc,
                  std::span<const std::uint8_t> exif) {
  std::unique_ptr<spng_ctx, void (*)(spng_ctx*)> ctx(spng_ctx_new(SPNG_CTX_ENCODER), spng_ctx_free);
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) throw std::runtime_error("cannot write " + path.string());
  spng_set_png_file(ctx.get(), file);
  spng_ihdr ihdr{};
  ihdr.width = width;
  ihdr.height = height;
  ihdr.bit_depth = 8;
  ihdr.color_type = grey ? SPNG_COLOR_TYPE_GRAYSCALE : SPNG_COLOR_TYPE_TRUECOLOR;
  spng_set_ihdr(ctx.get(), &ihdr);
  if (!icc.empty()) {
    spng_iccp iccp{};
    std::strcpy(iccp.profile_name, "test");
    iccp.profile_len = icc.size();
    iccp.profile = reinterpret_cast<char*>(const_cast<std::uint8_t*>(icc.data()));
    spng_set_iccp(ctx.get(), &iccp);
  }
  if (!exif.empty()) {
    spng_exif e{};
    e.length = exif.size();
    e.data = reinterpret_cast<char*>(const_cast<std::uint8_t*>(exif.data()));
    spng_set_exif(ctx.get(), &e);
  }
  const int r =
      spng_encode_image(ctx.get(), data.data(), data.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE);
  // The spng context is freed before its FILE is closed.
  ctx.reset();
  std::fclose(file);
  // The error is thrown only after the file is closed, so a partly written file may remain.
  if (r != 0) throw std::runtime_error(std::string("PNG encoding: ") + spng_strerror(r));
}

// `snprintf` cuts keywords to spng's keyword buffer. Text pointers borrow from `texts`, so they
// must stay valid until encoding ends.
void WritePngWithText(const std::filesystem::path& path, const Picture& picture,
                      std::span<const PngText> texts) {
  std::unique_ptr<spng_ctx, void (*)(spng_ctx*)> ctx(spng_ctx_new(SPNG_CTX_ENCODER), spng_ctx_free);
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) throw std::runtime_error("cannot write " + path.string());
  spng_set_png_file(ctx.get(), file);
  spng_ihdr ihdr{};
  ihdr.width = picture.width;
  ihdr.height = picture.height;
  ihdr.bit_depth = 8;
  ihdr.color_type = SPNG_COLOR_TYPE_TRUECOLOR;
  spng_set_ihdr(ctx.get(), &ihdr);
  std::vector<spng_text> chunks(texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    spng_text& t = chunks[i];
    // Each kind maps to its chunk type; iTXt gets an empty language tag and translated keyword.
    std::snprintf(t.keyword, sizeof t.keyword, "%s", texts[i].keyword.c_str());
    t.type = texts[i].kind == PngText::Plain        ? SPNG_TEXT
             : texts[i].kind == PngText::Compressed ? SPNG_ZTXT
                                                    : SPNG_ITXT;
    t.length = texts[i].text.size();
    t.text = const_cast<char*>(texts[i].text.data());
    t.language_tag = const_cast<char*>("");
    t.translated_keyword = const_cast<char*>("");
  }
  if (!chunks.empty())
    spng_set_text(ctx.get(), chunks.data(), static_cast<std::uint32_t>(chunks.size()));
  // The length passed is the stride times the height, matching the RGB header.
  const int r =
      spng_encode_image(ctx.get(), picture.pixels.data(), picture.RowBytes() * picture.height,
                        SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE);
  ctx.reset();
  std::fclose(file);
  if (r != 0) throw std::runtime_error(std::string("PNG encoding: ") + spng_strerror(r));
}

// TIFF layout: the byte order mark, 42, a directory at offset 8, one entry with the orientation in
// the low byte of its value field, then a zero next-directory offset. Values above 255 keep only
// their low byte.
std::vector<std::uint8_t> ExifWithOrientation(int orientation) {
  // Little-endian TIFF header, one directory of one SHORT entry.
  return {'I',
          'I',
          42,
          0,
          8,
          0,
          0,
          0,
          1,
          0,
          0x12,
          0x01,
          3,
          0,
          1,
          0,
          0,
          0,
          static_cast<std::uint8_t>(orientation),
          0,
          0,
          0,
          0,
          0,
          0,
          0};
}

// Reads the whole file; when it is absent, throws naming the path and the install script.
std::vector<std::uint8_t> SystemProfile(const std::string& path) {
  if (!std::filesystem::exists(path))
    throw std::runtime_error(path + " is missing: run scripts/install-deps.sh");
  return ReadBytes(path);
}

}  // namespace velmora::test
