// SPDX-License-Identifier: GPL-3.0-or-later
// HEIF pictures (HEIC from phones, and AVIF): the primary image, grids
// included, with its rotation, mirroring and crop applied by libheif; the
// colour channels only, reduced to 8 bits with rounding.

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/codec_libraries.h"
#include "engine/colour.h"
#include "engine/metadata_blocks.h"
#include "engine/picture_reader.h"

namespace velmora {
namespace {

struct ContextFree {
  void operator()(heif_context* c) const noexcept { Heif().heif_context_free(c); }
};
struct HandleRelease {
  void operator()(heif_image_handle* h) const noexcept { Heif().heif_image_handle_release(h); }
};
struct ImageRelease {
  void operator()(heif_image* i) const noexcept { Heif().heif_image_release(i); }
};
struct OptionsFree {
  void operator()(heif_decoding_options* o) const noexcept { Heif().heif_decoding_options_free(o); }
};
using HeifImage = std::unique_ptr<heif_image, ImageRelease>;

// libheif reads through these from the stdio file.
struct FileInput {
  std::FILE* file;
  std::int64_t size;
};

std::int64_t Position(void* user) { return ftello(static_cast<FileInput*>(user)->file); }

int Read(void* data, std::size_t size, void* user) {
  return std::fread(data, 1, size, static_cast<FileInput*>(user)->file) == size ? 0 : 1;
}

int Seek(std::int64_t position, void* user) {
  return fseeko(static_cast<FileInput*>(user)->file, position, SEEK_SET);
}

heif_reader_grow_status WaitForSize(std::int64_t target, void* user) {
  return target <= static_cast<FileInput*>(user)->size ? heif_reader_grow_status_size_reached
                                                       : heif_reader_grow_status_size_beyond_eof;
}

constexpr heif_reader kFileReader{1, Position, Read, Seek, WaitForSize};

// Rows of the decoded picture, handed out from libheif's own buffer.
class HeifSource final : public RowSource {
 public:
  HeifSource(HeifImage image, int bits, PictureInfo info) : image_(std::move(image)), bits_(bits) {
    width_ = static_cast<std::uint32_t>(
        Heif().heif_image_get_width(image_.get(), heif_channel_interleaved));
    height_ = static_cast<std::uint32_t>(
        Heif().heif_image_get_height(image_.get(), heif_channel_interleaved));
    plane_ = Heif().heif_image_get_plane_readonly(image_.get(), heif_channel_interleaved, &stride_);
    info_ = std::move(info);
  }

  Status ReadRows(std::uint8_t* const* rows, std::uint32_t count) override {
    if (count > height_ - nextRow_) return OpenFailure("read past the last row");
    for (std::uint32_t i = 0; i < count; ++i, ++nextRow_) {
      const std::uint8_t* in = plane_ + std::size_t{nextRow_} * static_cast<std::size_t>(stride_);
      if (bits_ <= 8) {
        std::memcpy(rows[i], in, std::size_t{width_} * 3);
        continue;
      }
      // Samples of 10 or 12 bits, little-endian in two bytes each.
      const std::uint32_t max = (1u << bits_) - 1;
      std::uint8_t* out = rows[i];
      for (std::size_t k = 0; k < std::size_t{width_} * 3; ++k) {
        const std::uint32_t v = std::min<std::uint32_t>(in[2 * k] | in[2 * k + 1] << 8, max);
        out[k] = static_cast<std::uint8_t>((v * 255 + max / 2) / max);
      }
    }
    return {};
  }

 private:
  HeifImage image_;
  int bits_;
  const std::uint8_t* plane_ = nullptr;
  int stride_ = 0;
  std::uint32_t nextRow_ = 0;
};

// ---------------------------------------------------------------------------
// The sizes a file's boxes and coded streams claim, read before libheif
// decodes anything.

// Big-endian numbers at offsets of the file, never past its end.
class BoxBytes {
 public:
  BoxBytes(std::FILE* file, std::int64_t size) : file_(file), size_(size) {}
  std::int64_t Size() const { return size_; }
  bool Number(std::int64_t at, int bytes, std::uint64_t& out) const {
    std::uint8_t b[8];
    if (bytes < 0 || bytes > 8 || at < 0 || at > size_ - bytes) return false;
    if (bytes == 0) return (out = 0, true);
    if (fseeko(file_, at, SEEK_SET) != 0 || std::fread(b, 1, bytes, file_) != std::size_t(bytes))
      return false;
    out = 0;
    for (int i = 0; i < bytes; ++i) out = out << 8 | b[i];
    return true;
  }

 private:
  std::FILE* file_;
  std::int64_t size_;
};

struct Box {
  std::uint32_t type = 0;
  std::int64_t payload = 0;  // where its contents start
  std::int64_t end = 0;
};

constexpr std::uint32_t FourCc(const char (&s)[5]) {
  return std::uint32_t(std::uint8_t(s[0])) << 24 | std::uint32_t(std::uint8_t(s[1])) << 16 |
         std::uint32_t(std::uint8_t(s[2])) << 8 | std::uint8_t(s[3]);
}

// The box starting at `at` and ending by `limit`.
bool ReadBox(const BoxBytes& f, std::int64_t at, std::int64_t limit, Box& box) {
  std::uint64_t size = 0, type = 0;
  if (!f.Number(at, 4, size) || !f.Number(at + 4, 4, type)) return false;
  std::int64_t header = 8;
  if (size == 1) {
    if (!f.Number(at + 8, 8, size)) return false;
    header = 16;
  } else if (size == 0) {
    size = static_cast<std::uint64_t>(limit - at);
  }
  if (size < std::uint64_t(header) || size > std::uint64_t(limit - at)) return false;
  box = {static_cast<std::uint32_t>(type), at + header, at + static_cast<std::int64_t>(size)};
  return true;
}

// Where an item's data starts and how long it is.
struct Extent {
  std::int64_t offset = -1;
  std::uint64_t length = 0;
  int method = 0;  // 0: in the file; 1: in the 'idat' box
};

// Bits of a parameter set or header, most significant first.
class BitReader {
 public:
  explicit BitReader(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}
  bool Bits(int n, std::uint64_t& out) {
    out = 0;
    for (int i = 0; i < n; ++i, ++at_) {
      if (at_ >= bytes_.size() * 8) return false;
      out = out << 1 | ((bytes_[at_ / 8] >> (7 - at_ % 8)) & 1u);
    }
    return true;
  }
  bool Skip(int n) {
    std::uint64_t ignored = 0;
    for (; n > 32; n -= 32)
      if (!Bits(32, ignored)) return false;
    return Bits(n, ignored);
  }
  // An unsigned Exp-Golomb number, as HEVC writes them.
  bool Golomb(std::uint64_t& out) {
    int zeros = 0;
    for (std::uint64_t bit = 0; Bits(1, bit) && bit == 0;)
      if (++zeros > 32) return false;
    std::uint64_t rest = 0;
    if (!Bits(zeros, rest)) return false;
    out = (std::uint64_t{1} << zeros) - 1 + rest;
    return true;
  }

 private:
  std::vector<std::uint8_t> bytes_;
  std::uint64_t at_ = 0;
};

// The coded size of an HEVC stream from the sequence parameter set in its
// hvcC box: the size the decoder allocates for, whatever ispe says.
bool HevcCodedSize(const std::vector<std::uint8_t>& hvcc, std::uint64_t& w, std::uint64_t& h) {
  std::size_t at = 23;
  if (hvcc.size() < at) return false;
  for (int arrays = hvcc[22]; arrays > 0; --arrays) {
    if (at + 3 > hvcc.size()) return false;
    const int type = hvcc[at] & 0x3F;
    const std::size_t count = std::size_t{hvcc[at + 1]} << 8 | hvcc[at + 2];
    at += 3;
    for (std::size_t k = 0; k < count; ++k) {
      if (at + 2 > hvcc.size()) return false;
      const std::size_t length = std::size_t{hvcc[at]} << 8 | hvcc[at + 1];
      at += 2;
      if (length > hvcc.size() - at) return false;
      if (type != 33) {  // not a sequence parameter set
        at += length;
        continue;
      }
      // The unit without its emulation prevention bytes (0 0 3).
      std::vector<std::uint8_t> unit;
      for (std::size_t i = at; i < at + length; ++i) {
        if (hvcc[i] == 3 && unit.size() >= 2 && unit[unit.size() - 1] == 0 &&
            unit[unit.size() - 2] == 0)
          continue;
        unit.push_back(hvcc[i]);
      }
      BitReader r(std::move(unit));
      std::uint64_t subLayers = 0, chroma = 0, ignored = 0;
      // The unit's header, the video parameter set's id, then the profile,
      // tier and level of the stream and of each sub-layer.
      if (!r.Skip(16 + 4) || !r.Bits(3, subLayers) || !r.Skip(1 + 88 + 8)) return false;
      std::uint64_t profile[8] = {}, level[8] = {};
      for (std::uint64_t i = 0; i < subLayers; ++i)
        if (!r.Bits(1, profile[i]) || !r.Bits(1, level[i])) return false;
      if (subLayers > 0 && !r.Skip(2 * static_cast<int>(8 - subLayers))) return false;
      for (std::uint64_t i = 0; i < subLayers; ++i)
        if (!r.Skip((profile[i] ? 88 : 0) + (level[i] ? 8 : 0))) return false;
      if (!r.Golomb(ignored) || !r.Golomb(chroma) || (chroma == 3 && !r.Skip(1)) || !r.Golomb(w) ||
          !r.Golomb(h))
        return false;
      return true;
    }
  }
  return false;
}

// The largest frame size of an AV1 stream from the sequence header at the
// start of an item's data (AVIF keeps none in its av1C box).
bool Av1CodedSize(std::vector<std::uint8_t> data, std::uint64_t& w, std::uint64_t& h) {
  std::size_t at = 0;
  while (at < data.size()) {
    const int type = (data[at] >> 3) & 15;
    const bool extension = data[at] & 4, sized = data[at] & 2;
    at += extension ? 2 : 1;
    std::uint64_t size = data.size() - std::min(at, data.size());
    if (sized) {
      size = 0;
      for (int i = 0;; ++i) {
        if (at >= data.size() || i == 8) return false;
        size |= std::uint64_t{data[at] & 0x7Fu} << (7 * i);
        if ((data[at++] & 0x80) == 0) break;
      }
    }
    if (type != 1) {  // not a sequence header
      at += size;
      continue;
    }
    BitReader r(
        std::vector<std::uint8_t>(data.begin() + static_cast<std::ptrdiff_t>(at), data.end()));
    std::uint64_t reduced = 0, timing = 0, model = 0, delayLength = 0, displayDelay = 0;
    std::uint64_t points = 0, flag = 0, levelIndex = 0, widthBits = 0, heightBits = 0;
    if (!r.Skip(3 + 1) || !r.Bits(1, reduced)) return false;
    if (reduced) {
      if (!r.Skip(5)) return false;
    } else {
      if (!r.Bits(1, timing)) return false;
      if (timing) {
        if (!r.Skip(32 + 32) || !r.Bits(1, flag)) return false;
        if (flag) {  // a variable-length count of ticks
          int zeros = 0;
          for (std::uint64_t bit = 0; r.Bits(1, bit) && bit == 0;)
            if (++zeros > 32) return false;
          if (zeros < 32 && !r.Skip(zeros)) return false;
        }
        if (!r.Bits(1, model)) return false;
        if (model && (!r.Bits(5, delayLength) || !r.Skip(32 + 5 + 5))) return false;
      }
      if (!r.Bits(1, displayDelay) || !r.Bits(5, points)) return false;
      for (std::uint64_t i = 0; i <= points; ++i) {
        if (!r.Skip(12) || !r.Bits(5, levelIndex) || (levelIndex > 7 && !r.Skip(1))) return false;
        if (model) {
          if (!r.Bits(1, flag)) return false;
          if (flag && !r.Skip(2 * static_cast<int>(delayLength + 1) + 1)) return false;
        }
        if (displayDelay) {
          if (!r.Bits(1, flag)) return false;
          if (flag && !r.Skip(4)) return false;
        }
      }
    }
    if (!r.Bits(4, widthBits) || !r.Bits(4, heightBits) ||
        !r.Bits(static_cast<int>(widthBits) + 1, w) || !r.Bits(static_cast<int>(heightBits) + 1, h))
      return false;
    ++w, ++h;
    return true;
  }
  return false;
}

// Each item's properties, by their index from 1, in the order an 'ipma'
// box lists them.
using Associations = std::vector<std::pair<std::uint64_t, std::vector<std::uint32_t>>>;

// One property box, where it lies and what of it is read here.
struct Property {
  std::uint32_t type = 0;
  std::uint64_t w = 0, h = 0;  // ispe's size, or clap's rounded
  std::uint64_t angle = 0;     // irot's, in quarter turns
  std::uint64_t axis = 0;      // imir's
  std::int32_t clap[8] = {};   // clap's fractions as libheif reads them, signed
  std::int64_t start = 0, end = 0;
};

// How a grid's tiles lie in the file, for decoding them a row at a time.
struct GridLayout {
  std::uint64_t primary = 0;
  std::uint32_t rows = 0, columns = 0;
  std::vector<std::uint64_t> tiles;  // the grid's 'dimg' references, row by row
  std::vector<std::pair<std::uint64_t, std::uint32_t>> types;
  std::vector<std::pair<std::uint64_t, Extent>> extents;
  std::vector<std::uint64_t> splitItems;  // items whose data lie in more than one extent
  std::vector<Property> properties;       // by their index from 1
  Associations associations;
  std::int64_t idat = -1;
};

// What the boxes claim before libheif reads them. libheif allocates a grid
// image of the size its grid description claims, whatever the image's
// stated size says, and a decoder allocates what its stream's own header
// says, whatever ispe says: both are read here, to be checked and counted
// before decoding.
struct Claims {
  bool grid = false;  // whether the primary item is a grid
  std::uint64_t gridW = 0, gridH = 0;
  // The largest stored size (ispe) and coded stream of any item, side by
  // side, and the deepest samples.
  std::uint64_t storedW = 0, storedH = 0;
  std::uint64_t codedW = 0, codedH = 0;
  int bits = 8;
  bool av1 = false;  // else HEVC
  // The primary image's size once turned and cropped: its stored size with
  // its transformations applied in the order its associations list them,
  // whichever place the stored size takes among them. Crops are rounded as
  // libheif rounds them, to within a pixel.
  bool uprightKnown = false;
  bool cropped = false;
  std::uint64_t uprightW = 0, uprightH = 0;
  GridLayout layout;

  void Coded(std::uint64_t w, std::uint64_t h) {
    codedW = std::max(codedW, w);
    codedH = std::max(codedH, h);
  }
};

bool ReadAssociations(const BoxBytes& f, const Box& ipma, Associations& out) {
  std::uint64_t version = 0, flags = 0, count = 0;
  if (!f.Number(ipma.payload, 1, version) || !f.Number(ipma.payload + 1, 3, flags) ||
      !f.Number(ipma.payload + 4, 4, count))
    return false;
  const int idBytes = version < 1 ? 2 : 4, indexBytes = (flags & 1) ? 2 : 1;
  std::int64_t q = ipma.payload + 8;
  for (std::uint64_t i = 0; i < count && q < ipma.end; ++i) {
    std::uint64_t id = 0, n = 0;
    if (!f.Number(q, idBytes, id) || !f.Number(q + idBytes, 1, n)) return false;
    q += idBytes + 1;
    std::vector<std::uint32_t> indexes;
    for (std::uint64_t k = 0; k < n; ++k, q += indexBytes) {
      std::uint64_t index = 0;
      if (!f.Number(q, indexBytes, index)) return false;
      indexes.push_back(static_cast<std::uint32_t>(index & (indexBytes == 2 ? 0x7FFF : 0x7F)));
    }
    out.emplace_back(id, std::move(indexes));
  }
  return true;
}

// False when the boxes cannot be read (libheif then refuses them). A coded
// stream whose header cannot be read is left to libheif.
bool ReadClaims(const BoxBytes& f, Claims& claims) {
  Box meta;
  std::int64_t at = 0;
  for (;; at = meta.end) {
    if (!ReadBox(f, at, f.Size(), meta)) return false;
    if (meta.type == FourCc("meta")) break;
  }
  std::uint64_t primary = 0;
  bool primaryGrid = false, havePrimary = false;
  std::vector<std::uint64_t> grids, av1Items;
  std::vector<std::pair<std::uint64_t, Extent>> extents;
  std::int64_t idat = -1;
  // The properties by their index from 1, and each item's in its order.
  std::vector<Property> properties(1);
  Associations associations;
  std::vector<std::pair<std::uint64_t, std::vector<std::uint64_t>>> references;
  Box box;
  for (at = meta.payload + 4; at < meta.end; at = box.end) {
    if (!ReadBox(f, at, meta.end, box)) return false;
    std::uint64_t version = 0;
    if (!f.Number(box.payload, 1, version)) return false;
    const std::int64_t p = box.payload + 4;
    if (box.type == FourCc("pitm")) {
      if (!f.Number(p, version == 0 ? 2 : 4, primary)) return false;
      havePrimary = true;
    } else if (box.type == FourCc("iinf")) {
      Box infe;
      for (std::int64_t e = p + (version == 0 ? 2 : 4); e < box.end; e = infe.end) {
        if (!ReadBox(f, e, box.end, infe)) return false;
        std::uint64_t iv = 0, id = 0, type = 0;
        if (!f.Number(infe.payload, 1, iv)) return false;
        if (iv < 2) continue;
        const int idBytes = iv == 2 ? 2 : 4;
        if (!f.Number(infe.payload + 4, idBytes, id) ||
            !f.Number(infe.payload + 4 + idBytes + 2, 4, type))
          return false;
        claims.layout.types.emplace_back(id, static_cast<std::uint32_t>(type));
        if (type == FourCc("grid")) grids.push_back(id);
        if (type == FourCc("av01")) av1Items.push_back(id);
      }
    } else if (box.type == FourCc("iprp")) {
      Box ipco, property;
      for (std::int64_t c = box.payload; c < box.end; c = ipco.end) {
        if (!ReadBox(f, c, box.end, ipco)) return false;
        // Associations that cannot be read only leave the turned size unknown.
        if (ipco.type == FourCc("ipma") && !ReadAssociations(f, ipco, associations))
          associations.clear();
        if (ipco.type != FourCc("ipco")) continue;
        for (std::int64_t q = ipco.payload; q < ipco.end; q = property.end) {
          if (!ReadBox(f, q, ipco.end, property)) return false;
          std::uint64_t w = 0, h = 0, depth = 0;
          properties.push_back({property.type});
          properties.back().start = q, properties.back().end = property.end;
          if (property.type == FourCc("ispe")) {
            if (!f.Number(property.payload + 4, 4, w) || !f.Number(property.payload + 8, 4, h))
              return false;
            claims.storedW = std::max(claims.storedW, w);
            claims.storedH = std::max(claims.storedH, h);
            properties.back().w = w, properties.back().h = h;
          } else if (property.type == FourCc("irot")) {
            // A turn or crop that cannot be read leaves the turned size to
            // libheif's handle.
            if (!f.Number(property.payload, 1, properties.back().angle)) properties.back().type = 0;
            properties.back().angle &= 3;
          } else if (property.type == FourCc("imir")) {
            if (!f.Number(property.payload, 1, properties.back().axis)) properties.back().type = 0;
            properties.back().axis &= 1;
          } else if (property.type == FourCc("clap")) {
            // Width and height as fractions, rounded to the nearest pixel.
            std::uint64_t n[4] = {};
            for (int i = 0; i < 4; ++i)
              if (!f.Number(property.payload + 4 * i, 4, n[i])) n[1] = 0;
            for (int i = 0; i < 8; ++i) {
              std::uint64_t v = 0;
              if (!f.Number(property.payload + 4 * i, 4, v)) v = 0;
              properties.back().clap[i] = static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
            }
            if (n[1] == 0 || n[3] == 0) {
              properties.back().type = 0;
            } else {
              properties.back().w = (2 * n[0] + n[1]) / (2 * n[1]);
              properties.back().h = (2 * n[2] + n[3]) / (2 * n[3]);
            }
          } else if (property.type == FourCc("hvcC")) {
            // Only a box of a sane length is read whole; libheif refuses
            // longer ones itself.
            const std::int64_t length = property.end - property.payload;
            if (length > (std::int64_t{1} << 20)) return false;
            std::vector<std::uint8_t> hvcc(static_cast<std::size_t>(length));
            for (std::size_t i = 0; i < hvcc.size(); ++i) {
              std::uint64_t byte = 0;
              if (!f.Number(property.payload + static_cast<std::int64_t>(i), 1, byte)) return false;
              hvcc[i] = static_cast<std::uint8_t>(byte);
            }
            if (HevcCodedSize(hvcc, w, h)) claims.Coded(w, h);
            if (hvcc.size() > 17) claims.bits = std::max(claims.bits, 8 + (hvcc[17] & 7));
          } else if (property.type == FourCc("av1C")) {
            if (!f.Number(property.payload + 2, 1, depth)) return false;
            const int bits = (depth & 0x40) ? ((depth & 0x20) ? 12 : 10) : 8;
            claims.bits = std::max(claims.bits, bits);
            claims.av1 = true;
          }
        }
      }
    } else if (box.type == FourCc("iref")) {
      // References that cannot be read leave the grid to libheif.
      Box reference;
      const int idBytes = version == 0 ? 2 : 4;
      for (std::int64_t r = p; r < box.end; r = reference.end) {
        if (!ReadBox(f, r, box.end, reference)) break;
        std::uint64_t from = 0, count = 0, to = 0;
        if (reference.type != FourCc("dimg") || !f.Number(reference.payload, idBytes, from) ||
            !f.Number(reference.payload + idBytes, 2, count))
          continue;
        std::vector<std::uint64_t> ids;
        for (std::uint64_t k = 0; k < count; ++k) {
          if (!f.Number(reference.payload + idBytes + 2 + static_cast<std::int64_t>(k) * idBytes,
                        idBytes, to))
            break;
          ids.push_back(to);
        }
        references.emplace_back(from, std::move(ids));
      }
    } else if (box.type == FourCc("idat")) {
      idat = box.payload;
    } else if (box.type == FourCc("iloc")) {
      std::uint64_t sizes = 0, more = 0, count = 0;
      if (!f.Number(p, 1, sizes) || !f.Number(p + 1, 1, more)) return false;
      const int offsetSize = int(sizes >> 4), lengthSize = int(sizes & 15);
      const int baseSize = int(more >> 4), indexSize = version >= 1 ? int(more & 15) : 0;
      const int idBytes = version < 2 ? 2 : 4;
      std::int64_t q = p + 2;
      if (!f.Number(q, idBytes, count)) return false;
      q += idBytes;
      for (std::uint64_t i = 0; i < count && q < box.end; ++i) {
        std::uint64_t id = 0, method = 0, base = 0, n = 0;
        if (!f.Number(q, idBytes, id)) return false;
        q += idBytes;
        if (version >= 1) {
          if (!f.Number(q, 2, method)) return false;
          q += 2;
        }
        if (!f.Number(q + 2, baseSize, base) || !f.Number(q + 2 + baseSize, 2, n)) return false;
        q += 2 + baseSize + 2;
        for (std::uint64_t k = 0; k < n; ++k) {
          std::uint64_t offset = 0, length = 0;
          if (!f.Number(q + indexSize, offsetSize, offset) ||
              !f.Number(q + indexSize + offsetSize, lengthSize, length))
            return false;
          q += indexSize + offsetSize + lengthSize;
          if (k == 1) claims.layout.splitItems.push_back(id);
          if (k == 0)
            extents.push_back({id,
                               {static_cast<std::int64_t>(base + offset), length,
                                static_cast<int>(method & 15)}});
        }
      }
    }
  }

  // Where an item's data starts, in the file or in the idat box.
  const auto start = [&](const Extent& extent, std::int64_t& out) {
    out = extent.offset;
    if (extent.method == 1) {
      if (idat < 0) return false;
      out += idat;
    } else if (extent.method != 0) {
      return false;
    }
    return true;
  };
  for (const auto& [id, extent] : extents) {
    if (std::find(av1Items.begin(), av1Items.end(), id) == av1Items.end()) continue;
    std::int64_t from = 0;
    if (!start(extent, from)) return false;
    // The sequence header comes first, within a few dozen bytes.
    std::vector<std::uint8_t> head(
        static_cast<std::size_t>(std::min<std::uint64_t>(extent.length, 64)));
    for (std::size_t i = 0; i < head.size(); ++i) {
      std::uint64_t byte = 0;
      if (!f.Number(from + static_cast<std::int64_t>(i), 1, byte)) return false;
      head[i] = static_cast<std::uint8_t>(byte);
    }
    std::uint64_t w = 0, h = 0;
    if (Av1CodedSize(std::move(head), w, h)) claims.Coded(w, h);
  }
  if (!havePrimary) return true;
  for (const auto& [id, indexes] : associations) {
    if (id != primary) continue;
    for (std::uint32_t index : indexes)
      if (index < properties.size() && properties[index].type == FourCc("ispe")) {
        claims.uprightW = properties[index].w;
        claims.uprightH = properties[index].h;
        claims.uprightKnown = true;
      }
    for (std::uint32_t index : indexes) {
      if (index >= properties.size()) continue;
      const Property& property = properties[index];
      if (property.type == FourCc("irot") && property.angle % 2 == 1)
        std::swap(claims.uprightW, claims.uprightH);
      if (property.type == FourCc("clap")) {
        claims.uprightW = property.w;
        claims.uprightH = property.h;
        claims.cropped = true;
      }
    }
  }
  for (std::uint64_t id : grids) primaryGrid |= id == primary;
  if (!primaryGrid) return true;
  for (const auto& [id, extent] : extents) {
    if (id != primary) continue;
    std::int64_t from = 0;
    if (!start(extent, from)) return false;
    std::uint64_t flags = 0;
    if (!f.Number(from + 1, 1, flags)) return false;
    const int bytes = (flags & 1) ? 4 : 2;
    if (!f.Number(from + 4, bytes, claims.gridW) ||
        !f.Number(from + 4 + bytes, bytes, claims.gridH))
      return false;
    std::uint64_t rows = 0, columns = 0;
    if (!f.Number(from + 2, 1, rows) || !f.Number(from + 3, 1, columns)) return false;
    claims.grid = true;
    GridLayout& layout = claims.layout;
    layout.primary = primary;
    layout.rows = static_cast<std::uint32_t>(rows) + 1;
    layout.columns = static_cast<std::uint32_t>(columns) + 1;
    layout.extents = std::move(extents);
    layout.properties = std::move(properties);
    layout.associations = std::move(associations);
    layout.idat = idat;
    for (auto& [from, ids] : references)
      if (from == primary && layout.tiles.empty()) layout.tiles = std::move(ids);
    return true;
  }
  return false;
}

// Boxes that point past the file's end or data that do not decode are
// damage; a file without the boxes of the kind is none, and a feature
// this program does not take is a form it does not read.
Failure HeifFailure(const char* format, const heif_error& e) {
  const std::string why = e.message != nullptr ? e.message : "unknown error";
  const std::string detail = std::string(format) + ": " + why;
  if (e.code == heif_error_Unsupported_filetype ||
      (e.code == heif_error_Invalid_input && e.subcode == heif_suberror_No_ftyp_box))
    return NotAPicture(format, detail);
  if (e.code == heif_error_Invalid_input || e.code == heif_error_Decoder_plugin_error)
    return Damaged(format, why);
  if (e.code == heif_error_Unsupported_feature) return Unsupported(format, detail);
  if (e.code == heif_error_Memory_allocation_error) return OutOfMemory(detail);
  return OpenFailure(detail);
}

// The colour the picture states: an ICC profile, or a description by code
// points that becomes one (from a box, or else from the coded stream).
IccBytes ColourOf(const heif_image_handle* handle, const heif_image* image) {
  IccBytes icc;
  if (const std::size_t size = Heif().heif_image_handle_get_raw_color_profile_size(handle);
      size > 0) {
    icc.resize(size);
    if (Heif().heif_image_handle_get_raw_color_profile(handle, icc.data()).code != heif_error_Ok)
      icc.clear();
  }
  if (!icc.empty()) return ProfileForRgbPixels(icc);
  heif_color_profile_nclx* nclx = nullptr;
  if (Heif().heif_image_handle_get_nclx_color_profile(handle, &nclx).code != heif_error_Ok &&
      (image == nullptr ||
       Heif().heif_image_get_nclx_color_profile(image, &nclx).code != heif_error_Ok))
    return {};
  IccBytes built = ProfileFromCodePoints(nclx->color_primaries, nclx->transfer_characteristics);
  Heif().heif_nclx_color_profile_free(nclx);
  return built;
}

// The primary image's photo information items: its EXIF and its XMP. The
// EXIF orientation is not applied: libheif turns the picture by the file's
// own boxes, which viewers follow, and the writer states 1.
void ReadHeifMetadata(const heif_image_handle* handle, PictureInfo& info) {
  constexpr int kMostItems = 64;
  const int count = Heif().heif_image_handle_get_number_of_metadata_blocks(handle, nullptr);
  if (count <= 0) return;
  std::vector<heif_item_id> ids(static_cast<std::size_t>(std::min(count, kMostItems)));
  const int listed = Heif().heif_image_handle_get_list_of_metadata_block_IDs(
      handle, nullptr, ids.data(), static_cast<int>(ids.size()));
  for (int i = 0; i < listed; ++i) {
    const heif_item_id id = ids[static_cast<std::size_t>(i)];
    const char* type = Heif().heif_image_handle_get_metadata_type(handle, id);
    const char* content = Heif().heif_image_handle_get_metadata_content_type(handle, id);
    const bool exif = type != nullptr && std::strcmp(type, "Exif") == 0 && info.exif.empty();
    const bool xmp = type != nullptr && std::strcmp(type, "mime") == 0 && content != nullptr &&
                     std::strcmp(content, "application/rdf+xml") == 0 && info.xmp.empty();
    if (!exif && !xmp) continue;
    const std::size_t size = Heif().heif_image_handle_get_metadata_size(handle, id);
    std::vector<std::uint8_t> bytes;
    if (size > 0 && size <= kMostMetadataBytes) {
      bytes.resize(size);
      if (Heif().heif_image_handle_get_metadata(handle, id, bytes.data()).code != heif_error_Ok)
        bytes.clear();
    }
    const std::span<const std::uint8_t> block = exif ? HeifExifTiff(bytes) : bytes;
    if (block.empty()) info.metadataLeftOut = true;
    if (exif) info.exif.assign(block.begin(), block.end());
    if (xmp) info.xmp.assign(block.begin(), block.end());
  }
}

// ---------------------------------------------------------------------------
// A grid handed over a row of tiles at a time: libheif 1.15 decodes a grid
// only whole, into a canvas of the whole picture, and converts that again;
// here each tile is decoded on its own (as libheif does it inside, to RGB)
// from a one-item file made of its boxes, a row of tiles on several threads,
// and only that row is held.

// The clean aperture's arithmetic as libheif 1.15 does it: sums of
// fractions without reducing them, divisions that truncate. Values beyond
// what libheif keeps exact leave the grid to libheif.
class ClapArithmetic {
 public:
  struct Fraction {
    std::int64_t n, d;
  };
  Fraction Make(std::int64_t n, std::int64_t d) {
    constexpr std::int64_t kExact = 0x10000;
    if (d <= 0 || n > kExact || n < -kExact || d > kExact) exact = false;
    return {n, d <= 0 ? 1 : d};
  }
  Fraction Add(Fraction a, Fraction b) {
    return a.d == b.d ? Make(a.n + b.n, a.d) : Make(a.n * b.d + b.n * a.d, a.d * b.d);
  }
  Fraction Sub(Fraction a, Fraction b) { return Add(a, {-b.n, b.d}); }
  Fraction AddWhole(Fraction a, std::int64_t v) { return Make(a.n + v * a.d, a.d); }
  Fraction Halve(Fraction a) { return Make(a.n, a.d * 2); }
  static std::int64_t RoundDown(Fraction a) { return a.n / a.d; }
  static std::int64_t Round(Fraction a) { return (a.n + a.d / 2) / a.d; }
  bool exact = true;
};

// Where each pixel of the upright picture lies in the grid's canvas:
// x' = ox + xx x + xy y, y' = oy + yx x + yy y.
struct GridMapping {
  std::int64_t ox = 0, xx = 1, xy = 0, oy = 0, yx = 0, yy = 1;
  std::int64_t w = 0, h = 0;

  // The picture becomes one whose pixel (x, y) is the present one's
  // (a + b x + c y, d + e x + f y).
  void Then(std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d, std::int64_t e,
            std::int64_t f, std::int64_t newW, std::int64_t newH) {
    const GridMapping m = *this;
    ox = m.ox + m.xx * a + m.xy * d, xx = m.xx * b + m.xy * e, xy = m.xx * c + m.xy * f;
    oy = m.oy + m.yx * a + m.yy * d, yx = m.yx * b + m.yy * e, yy = m.yx * c + m.yy * f;
    w = newW, h = newH;
  }
  // Whether the picture's rows run along the canvas's columns.
  bool Across() const { return xx == 0; }
};

// The primary grid's rotations, mirrors and crops, in their order, as
// libheif applies them; false for anything else that changes pixels'
// places, or a crop libheif would refuse.
bool MapTransformations(const GridLayout& layout, GridMapping& m) {
  for (const auto& [id, indexes] : layout.associations) {
    if (id != layout.primary) continue;
    for (std::uint32_t index : indexes) {
      if (index >= layout.properties.size()) continue;
      const Property& p = layout.properties[index];
      const std::int64_t w = m.w, h = m.h;
      if (p.type == FourCc("irot")) {
        if (p.angle == 1) m.Then(w - 1, 0, -1, 0, 1, 0, h, w);
        if (p.angle == 2) m.Then(w - 1, -1, 0, h - 1, 0, -1, w, h);
        if (p.angle == 3) m.Then(0, 0, 1, h - 1, -1, 0, h, w);
      } else if (p.type == FourCc("imir")) {
        // libheif 1.15 mirrors left to right for an axis of 1.
        if (p.axis == 1) m.Then(w - 1, -1, 0, 0, 0, 1, w, h);
        if (p.axis == 0) m.Then(0, 1, 0, h - 1, 0, -1, w, h);
      } else if (p.type == FourCc("clap")) {
        ClapArithmetic a;
        const auto fraction = [&](int i) { return a.Make(p.clap[2 * i], p.clap[2 * i + 1]); };
        const auto cw = fraction(0), ch = fraction(1), dx = fraction(2), dy = fraction(3);
        const auto left = ClapArithmetic::RoundDown(
            a.Sub(a.Add(dx, a.Make(w - 1, 2)), a.Halve(a.AddWhole(cw, -1))));
        const auto right = ClapArithmetic::Round(a.AddWhole(a.AddWhole(cw, -1), left));
        const auto top =
            ClapArithmetic::Round(a.Sub(a.Add(dy, a.Make(h - 1, 2)), a.Halve(a.AddWhole(ch, -1))));
        const auto bottom = ClapArithmetic::Round(a.AddWhole(a.AddWhole(ch, -1), top));
        const std::int64_t l = std::max<std::int64_t>(left, 0), t = std::max<std::int64_t>(top, 0);
        const std::int64_t r = std::min(right, w - 1), b = std::min(bottom, h - 1);
        if (!a.exact || l > r || t > b) return false;
        m.Then(l, 1, 0, t, 0, 1, r - l + 1, b - t + 1);
      } else if (p.type == 0 || p.type == FourCc("iscl") || p.type == FourCc("lsel") ||
                 p.type == FourCc("a1op")) {
        return false;  // unread, or something this code does not place
      }
    }
  }
  return true;
}

// Bytes of a box-structured file, written big-endian.
class ByteWriter {
 public:
  void U8(std::uint64_t v) { bytes.push_back(static_cast<std::uint8_t>(v)); }
  void U16(std::uint64_t v) { U8(v >> 8), U8(v); }
  void U32(std::uint64_t v) { U16(v >> 16), U16(v); }
  void Type(const char (&t)[5]) { U32(FourCc(t)); }
  void Append(const std::vector<std::uint8_t>& b) { bytes.insert(bytes.end(), b.begin(), b.end()); }
  std::size_t Begin(const char (&type)[5], int version = -1) {
    const std::size_t at = bytes.size();
    U32(0), Type(type);
    if (version >= 0) U32(static_cast<std::uint64_t>(version) << 24);
    return at;
  }
  void End(std::size_t at) { Patch(at, bytes.size() - at); }
  void Patch(std::size_t at, std::uint64_t v) {
    for (int i = 0; i < 4; ++i) bytes[at + std::size_t(i)] = std::uint8_t(v >> (24 - 8 * i));
  }
  std::vector<std::uint8_t> bytes;
};

// One tile as a file of its own: the tile's item with its properties, in
// their order, and its data.
std::vector<std::uint8_t> TileFile(std::uint32_t type,
                                   const std::vector<const std::vector<std::uint8_t>*>& properties,
                                   const std::vector<std::uint8_t>& data) {
  ByteWriter w;
  std::size_t box = w.Begin("ftyp");
  w.Type("mif1"), w.U32(0), w.Type("mif1"), w.Type("heic"), w.Type("avif");
  w.End(box);
  const std::size_t meta = w.Begin("meta", 0);
  box = w.Begin("hdlr", 0);
  w.U32(0), w.Type("pict"), w.U32(0), w.U32(0), w.U32(0), w.U8(0);
  w.End(box);
  box = w.Begin("pitm", 0);
  w.U16(1);
  w.End(box);
  box = w.Begin("iinf", 0);
  w.U16(1);
  const std::size_t infe = w.Begin("infe", 2);
  w.U16(1), w.U16(0), w.U32(type), w.U8(0);
  w.End(infe);
  w.End(box);
  box = w.Begin("iprp");
  const std::size_t ipco = w.Begin("ipco");
  for (const auto* property : properties) w.Append(*property);
  w.End(ipco);
  const std::size_t ipma = w.Begin("ipma", 0);
  w.bytes[ipma + 11] = 1;  // 16-bit indexes
  w.U32(1), w.U16(1), w.U8(properties.size());
  for (std::size_t i = 1; i <= properties.size(); ++i) w.U16(i);
  w.End(ipma);
  w.End(box);
  box = w.Begin("iloc", 0);
  w.U8(0x44), w.U8(0), w.U16(1), w.U16(1), w.U16(0), w.U16(1);
  const std::size_t offset = w.bytes.size();
  w.U32(0), w.U32(data.size());
  w.End(box);
  w.End(meta);
  w.Patch(offset, w.bytes.size() + 8);
  box = w.Begin("mdat");
  w.Append(data);
  w.End(box);
  return std::move(w.bytes);
}

// Where each tile's file comes from.
struct TilePlan {
  std::uint32_t type = 0;
  std::vector<std::uint32_t> properties;  // indexes into the grid's
  std::int64_t offset = 0;
  std::uint64_t length = 0;
};

class GridSource final : public RowSource {
 public:
  GridSource(const char* format, FilePtr file, GridLayout layout, std::vector<TilePlan> tiles,
             std::uint32_t tileW, std::uint32_t tileH, std::uint32_t gridW, std::uint32_t gridH,
             GridMapping mapping, int maxSide)
      : format_(format),
        file_(std::move(file)),
        layout_(std::move(layout)),
        tiles_(std::move(tiles)),
        tileW_(tileW),
        tileH_(tileH),
        gridW_(gridW),
        gridH_(gridH),
        mapping_(mapping),
        maxSide_(maxSide) {
    width_ = static_cast<std::uint32_t>(mapping.w);
    height_ = static_cast<std::uint32_t>(mapping.h);
  }

  void SetInfo(PictureInfo info) { info_ = std::move(info); }
  int Bits() const { return bits_; }

  // Decodes the band of the first row, so that damage there, or samples
  // other than the header says, fail when the picture is opened; the next
  // band is decoded meanwhile.
  Status Start() {
    if (Status s = Load(BandOf(0), band_); !s) return s;
    Prefetch();
    return {};
  }

  Status ReadRows(std::uint8_t* const* rows, std::uint32_t count) override {
    if (count > height_ - nextRow_) return OpenFailure("read past the last row");
    for (std::uint32_t i = 0; i < count; ++i, ++nextRow_) {
      const std::uint32_t band = BandOf(nextRow_);
      if (band != band_.index)
        if (Status s = MoveTo(band); !s) return s;
      Gather(nextRow_, rows[i]);
    }
    return {};
  }

 private:
  // A row of tiles (or a column, for a picture turned a quarter) decoded
  // to 8-bit RGB: where it lies on the canvas and its pixels.
  struct Band {
    std::uint32_t index = kNoBand;
    std::uint32_t x = 0, y = 0, w = 0, h = 0;
    std::vector<std::uint8_t> data;
  };

  // Makes `band` the one rows are gathered from, and starts decoding the
  // one after it. The rows go down the bands in one direction, so the band
  // asked for is the one decoded ahead; any other is decoded here.
  Status MoveTo(std::uint32_t band) {
    const bool ahead = ahead_.joinable() && band == aheadIndex_;
    if (ahead_.joinable()) ahead_.join();
    const Status loaded = std::exchange(nextLoaded_, Status());
    if (ahead) {
      if (!loaded) return loaded;
      std::swap(band_, next_);
    } else if (Status s = Load(band, band_); !s) {
      return s;
    }
    Prefetch();
    return {};
  }

  // Starts decoding the band after the present one on a thread of its own,
  // while the encoder takes the present one's rows.
  void Prefetch() {
    const std::uint32_t first = BandOf(0), last = BandOf(height_ - 1);
    const std::uint32_t at = band_.index;
    if (at == last) return;
    aheadIndex_ = last > first ? at + 1 : at - 1;
    ahead_ = std::jthread([this, index = aheadIndex_] {
      try {
        nextLoaded_ = Load(index, next_);
      } catch (const std::bad_alloc&) {
        nextLoaded_ = TooLarge("not enough memory");
      } catch (const std::exception& e) {
        nextLoaded_ = OpenFailure(std::string(format_) + ": " + e.what());
      }
    });
  }

  std::uint32_t BandOf(std::uint32_t y) const {
    const GridMapping& m = mapping_;
    return mapping_.Across() ? static_cast<std::uint32_t>((m.ox + m.xy * y) / tileW_)
                             : static_cast<std::uint32_t>((m.oy + m.yy * y) / tileH_);
  }

  void Gather(std::uint32_t y, std::uint8_t* out) const {
    const GridMapping& m = mapping_;
    const Band& band = band_;
    const std::size_t stride = std::size_t{band.w} * 3;
    if (!m.Across()) {
      const std::uint8_t* row =
          band.data.data() + static_cast<std::size_t>(m.oy + m.yy * y - band.y) * stride;
      const std::int64_t x0 = m.ox - band.x;
      if (m.xx == 1) {
        std::memcpy(out, row + x0 * 3, std::size_t{width_} * 3);
        return;
      }
      for (std::uint32_t x = 0; x < width_; ++x, out += 3) std::memcpy(out, row + (x0 - x) * 3, 3);
      return;
    }
    const std::int64_t column = m.ox + m.xy * y - band.x;
    for (std::uint32_t x = 0; x < width_; ++x, out += 3) {
      const std::int64_t row = m.oy + m.yx * x - band.y;
      std::memcpy(out, band.data.data() + static_cast<std::size_t>(row) * stride + column * 3, 3);
    }
  }

  // Reads one tile's boxes and data into a file of its own.
  Result<std::vector<std::uint8_t>> ReadTile(const TilePlan& plan) {
    std::vector<const std::vector<std::uint8_t>*> properties;
    for (std::uint32_t index : plan.properties) {
      if (propertyBytes_.size() < layout_.properties.size())
        propertyBytes_.resize(layout_.properties.size());
      std::vector<std::uint8_t>& bytes = propertyBytes_[index];
      const Property& p = layout_.properties[index];
      if (bytes.empty()) {
        bytes.resize(static_cast<std::size_t>(p.end - p.start));
        if (fseeko(file_.get(), p.start, SEEK_SET) != 0 ||
            std::fread(bytes.data(), 1, bytes.size(), file_.get()) != bytes.size())
          return Damaged(format_, "the file is cut short");
      }
      properties.push_back(&bytes);
    }
    std::vector<std::uint8_t> data(static_cast<std::size_t>(plan.length));
    if (fseeko(file_.get(), plan.offset, SEEK_SET) != 0 ||
        std::fread(data.data(), 1, data.size(), file_.get()) != data.size())
      return Damaged(format_, "the file is cut short");
    return TileFile(plan.type, properties, data);
  }

  // Decodes one tile to RGB and puts what of it lies on the canvas into
  // the band, at 8 bits.
  Status DecodeTile(const std::vector<std::uint8_t>& bytes, std::uint32_t x0, std::uint32_t y0,
                    int& bits, Band& band) {
    std::unique_ptr<heif_context, ContextFree> context(Heif().heif_context_alloc());
    if (!context) return OutOfMemory(std::string(format_) + ": out of memory");
    Heif().heif_context_set_maximum_image_size_limit(context.get(), maxSide_);
    heif_error e = Heif().heif_context_read_from_memory_without_copy(context.get(), bytes.data(),
                                                                     bytes.size(), nullptr);
    if (e.code != heif_error_Ok) return HeifFailure(format_, e);
    heif_image_handle* raw = nullptr;
    e = Heif().heif_context_get_primary_image_handle(context.get(), &raw);
    if (e.code != heif_error_Ok) return HeifFailure(format_, e);
    std::unique_ptr<heif_image_handle, HandleRelease> handle(raw);
    // As libheif decodes a grid's tiles: leniently, turned as their own
    // boxes say, to RGB planes.
    std::unique_ptr<heif_decoding_options, OptionsFree> decoding(
        Heif().heif_decoding_options_alloc());
    decoding->ignore_transformations = 0;
    decoding->convert_hdr_to_8bit = 0;
    decoding->strict_decoding = 0;
    heif_image* decoded = nullptr;
    e = Heif().heif_decode_image(handle.get(), &decoded, heif_colorspace_RGB, heif_chroma_444,
                                 decoding.get());
    if (e.code != heif_error_Ok) return HeifFailure(format_, e);
    HeifImage image(decoded);
    bits = Heif().heif_image_get_bits_per_pixel_range(image.get(), heif_channel_R);
    const int w = Heif().heif_image_get_width(image.get(), heif_channel_R);
    const int h = Heif().heif_image_get_height(image.get(), heif_channel_R);
    int strides[3] = {};
    const std::uint8_t* planes[3] = {
        Heif().heif_image_get_plane_readonly(image.get(), heif_channel_R, &strides[0]),
        Heif().heif_image_get_plane_readonly(image.get(), heif_channel_G, &strides[1]),
        Heif().heif_image_get_plane_readonly(image.get(), heif_channel_B, &strides[2])};
    // A tile coded larger than its stored size is cut to it where the
    // canvas has room; one coded smaller would leave a hole.
    const std::uint32_t cw = std::min(tileW_, gridW_ - x0), ch = std::min(tileH_, gridH_ - y0);
    if (w < static_cast<int>(cw) || h < static_cast<int>(ch) || bits < 8 || bits > 16 ||
        planes[0] == nullptr || planes[1] == nullptr || planes[2] == nullptr)
      return Damaged(format_, "decoded picture differs from its header");
    const std::uint32_t max = (1u << bits) - 1;
    const std::size_t stride = std::size_t{band.w} * 3;
    for (std::uint32_t y = 0; y < ch; ++y) {
      std::uint8_t* out = band.data.data() + (y0 + y - band.y) * stride + (x0 - band.x) * 3;
      for (int c = 0; c < 3; ++c) {
        const std::uint8_t* in = planes[c] + std::size_t{y} * static_cast<std::size_t>(strides[c]);
        if (bits <= 8) {
          for (std::uint32_t x = 0; x < cw; ++x) out[x * 3 + c] = in[x];
          continue;
        }
        // Samples of 10 or 12 bits, little-endian in two bytes each.
        for (std::uint32_t x = 0; x < cw; ++x) {
          const std::uint32_t v = std::min<std::uint32_t>(in[2 * x] | in[2 * x + 1] << 8, max);
          out[x * 3 + c] = static_cast<std::uint8_t>((v * 255 + max / 2) / max);
        }
      }
    }
    return {};
  }

  // Decodes band number `index` into `out`, its tiles on up to four
  // threads.
  Status Load(std::uint32_t index, Band& out) {
    out.index = kNoBand;
    const bool across = mapping_.Across();
    const std::uint32_t band = index;
    out.x = across ? band * tileW_ : 0;
    out.y = across ? 0 : band * tileH_;
    out.w = across ? std::min(tileW_, gridW_ - out.x) : gridW_;
    out.h = across ? gridH_ : std::min(tileH_, gridH_ - out.y);
    out.data.resize(std::size_t{out.w} * out.h * 3);
    struct Job {
      std::vector<std::uint8_t> bytes;
      std::uint32_t x0, y0;
      int bits = 0;
    };
    std::vector<Job> jobs;
    const std::uint32_t count = across ? layout_.rows : layout_.columns;
    for (std::uint32_t k = 0; k < count; ++k) {
      const std::uint32_t row = across ? k : band, column = across ? band : k;
      Result<std::vector<std::uint8_t>> bytes =
          ReadTile(tiles_[std::size_t{row} * layout_.columns + column]);
      if (!bytes) return bytes.failure();
      jobs.push_back({std::move(*bytes), column * tileW_, row * tileH_});
    }
    std::atomic<std::size_t> next{0};
    std::mutex mutex;
    Status failed;
    const auto work = [&] {
      try {
        for (std::size_t j; (j = next++) < jobs.size();) {
          Status s = DecodeTile(jobs[j].bytes, jobs[j].x0, jobs[j].y0, jobs[j].bits, out);
          std::lock_guard lock(mutex);
          if (!s && failed) failed = std::move(s);
        }
      } catch (const std::bad_alloc&) {
        std::lock_guard lock(mutex);
        if (failed) failed = TooLarge("not enough memory");
      }
    };
    const unsigned threads =
        std::min<unsigned>(std::clamp(std::thread::hardware_concurrency(), 2u, 4u),
                           static_cast<unsigned>(jobs.size()));
    {
      std::vector<std::jthread> helpers;
      for (unsigned t = 1; t < threads; ++t) helpers.emplace_back(work);
      work();
    }
    if (!failed) return failed;
    for (const Job& job : jobs) {
      if (bits_ == 0) bits_ = job.bits;
      if (job.bits != bits_) return Damaged(format_, "decoded picture differs from its header");
    }
    out.index = index;
    return {};
  }

  static constexpr std::uint32_t kNoBand = 0xFFFF'FFFF;
  const char* format_;
  FilePtr file_;
  GridLayout layout_;
  std::vector<TilePlan> tiles_;
  std::uint32_t tileW_, tileH_, gridW_, gridH_;
  GridMapping mapping_;
  int maxSide_;
  std::vector<std::vector<std::uint8_t>> propertyBytes_;
  Band band_;  // the one rows are gathered from
  // The one being decoded ahead, which it is, and how that ended.
  Band next_;
  std::uint32_t aheadIndex_ = kNoBand;
  Status nextLoaded_;
  std::uint32_t nextRow_ = 0;
  int bits_ = 0;
  // Last, so that it is joined before what it decodes into goes.
  std::jthread ahead_;
};

// The grid's tiles, when they can be decoded one by one exactly as libheif
// would place them: every tile one coded item of the same stored size in a
// single extent within the file, covering the canvas. Otherwise libheif
// decodes the picture whole.
bool PlanTiles(const Claims& claims, std::int64_t fileSize, std::vector<TilePlan>& plans,
               std::uint32_t& tileW, std::uint32_t& tileH) {
  const GridLayout& layout = claims.layout;
  if (!claims.grid || layout.tiles.empty() ||
      layout.tiles.size() != std::size_t{layout.rows} * layout.columns)
    return false;
  for (std::uint64_t id : layout.tiles) {
    TilePlan plan;
    for (const auto& [item, type] : layout.types)
      if (item == id) plan.type = type;
    if (plan.type != FourCc("hvc1") && plan.type != FourCc("av01")) return false;
    if (std::find(layout.splitItems.begin(), layout.splitItems.end(), id) !=
        layout.splitItems.end())
      return false;
    bool located = false;
    for (const auto& [item, extent] : layout.extents) {
      if (item != id || located) continue;
      plan.offset = extent.offset + (extent.method == 1 ? layout.idat : 0);
      plan.length = extent.length;
      located = extent.method == 0 || (extent.method == 1 && layout.idat >= 0);
    }
    if (!located || plan.offset < 0 || plan.offset > fileSize || plan.length == 0 ||
        plan.length > static_cast<std::uint64_t>(fileSize - plan.offset))
      return false;
    std::uint64_t w = 0, h = 0;
    for (const auto& [item, indexes] : layout.associations) {
      if (item != id) continue;
      for (std::uint32_t index : indexes) {
        if (index == 0 || index >= layout.properties.size()) return false;
        const Property& p = layout.properties[index];
        if (p.type == FourCc("ispe")) w = p.w, h = p.h;
        plan.properties.push_back(index);
      }
    }
    if (w == 0 || h == 0 || (!plans.empty() && (w != tileW || h != tileH))) return false;
    tileW = static_cast<std::uint32_t>(w), tileH = static_cast<std::uint32_t>(h);
    plans.push_back(std::move(plan));
  }
  return std::uint64_t{tileW} * layout.columns >= claims.gridW &&
         std::uint64_t{tileH} * layout.rows >= claims.gridH;
}

Result<std::unique_ptr<RowSource>> OpenHeifAs(const char* format, FilePtr file,
                                              const OpenOptions& options) {
  if (Status loaded = LoadHeif(format); !loaded) return loaded.failure();
  std::FILE* f = file.get();
  if (fseeko(f, 0, SEEK_END) != 0)
    return OpenFailure(std::string(format) + ": cannot seek", std::strerror(errno));
  FileInput input{f, ftello(f)};
  std::rewind(f);

  // libheif 1.15 limits only the stored sizes (ispe): a grid canvas, or a
  // stream coded larger than its box says, is checked here before it is
  // decoded. (A stream whose header cannot be read is decoded and compared
  // with its box afterwards.)
  Claims claims;
  const bool claimsRead = ReadClaims(BoxBytes(f, input.size), claims);
  if (claimsRead) {
    if (claims.grid)
      if (Status s = CheckSize(format, claims.gridW, claims.gridH, options.limits); !s)
        return s.failure();
    if (claims.codedW > 0 || claims.codedH > 0)
      if (Status s = CheckSize(format, claims.codedW, claims.codedH, options.limits); !s)
        return s.failure();
  }
  std::rewind(f);

  std::unique_ptr<heif_context, ContextFree> context(Heif().heif_context_alloc());
  if (!context) return OutOfMemory(std::string(format) + ": out of memory");
  // libheif checks every image's claimed size, grid canvases included,
  // against this before it allocates for it.
  Heif().heif_context_set_maximum_image_size_limit(context.get(),
                                                   static_cast<int>(options.limits.maxSide));
  heif_error e = Heif().heif_context_read_from_reader(context.get(), &kFileReader, &input, nullptr);
  if (e.code != heif_error_Ok) return HeifFailure(format, e);

  heif_image_handle* raw = nullptr;
  e = Heif().heif_context_get_primary_image_handle(context.get(), &raw);
  if (e.code != heif_error_Ok) return HeifFailure(format, e);
  std::unique_ptr<heif_image_handle, HandleRelease> handle(raw);

  // Both the stored size (which may be missing: then no more than 1 x 1)
  // and the size once turned and cropped.
  const auto size = [](int side, int least) {
    return static_cast<std::uint64_t>(std::max(side, least));
  };
  const int w = Heif().heif_image_handle_get_width(handle.get());
  const int h = Heif().heif_image_handle_get_height(handle.get());
  for (const auto& [sw, sh] :
       {std::pair{size(Heif().heif_image_handle_get_ispe_width(handle.get()), 1),
                  size(Heif().heif_image_handle_get_ispe_height(handle.get()), 1)},
        std::pair{size(w, 0), size(h, 0)}})
    if (Status s = CheckSize(format, sw, sh, options.limits); !s) return s.failure();

  const int bits = Heif().heif_image_handle_get_luma_bits_per_pixel(handle.get());
  const bool deep = bits > 8;
  if (deep && bits > 16) return Unsupported(format, std::string(format) + ": unknown sample size");
  // libheif 1.15 works out the handle's size from the stored size (ispe)
  // and only the rotations and crops listed after it, while decoding
  // applies them all in their order: a rotation listed first is lost from
  // the handle's size. The stored size with every transformation applied
  // in order is what decoding gives; libheif 1.15 itself writes a rotation
  // first with the turned size stored, which its handle's size matches.
  const auto asHeader = [&](std::int64_t gotW, std::int64_t gotH, int outBits) {
    const bool asHandle = gotW == w && gotH == h;
    const std::int64_t slack = claims.cropped ? 1 : 0;
    const bool asBoxes = claimsRead && claims.uprightKnown &&
                         std::abs(gotW - static_cast<std::int64_t>(claims.uprightW)) <= slack &&
                         std::abs(gotH - static_cast<std::int64_t>(claims.uprightH)) <= slack;
    return (asHandle || asBoxes) && outBits >= 8 && outBits <= 16 && (outBits > 8) == deep;
  };

  // A grid's rows are handed over a row of tiles at a time when its tiles
  // can be placed as libheif places them; a picture with transparency is
  // left to libheif, which composes its alpha plane.
  std::vector<TilePlan> plans;
  std::uint32_t tileW = 0, tileH = 0;
  GridMapping mapping;
  mapping.w = static_cast<std::int64_t>(claims.gridW);
  mapping.h = static_cast<std::int64_t>(claims.gridH);
  if (claimsRead && claims.grid && !Heif().heif_image_handle_has_alpha_channel(handle.get()) &&
      PlanTiles(claims, input.size, plans, tileW, tileH) &&
      MapTransformations(claims.layout, mapping)) {
    if (!asHeader(mapping.w, mapping.h, deep ? 10 : 8))
      return Damaged(format, "decoded picture differs from its header");
    auto grid = std::make_unique<GridSource>(
        format, std::move(file), std::move(claims.layout), std::move(plans), tileW, tileH,
        static_cast<std::uint32_t>(claims.gridW), static_cast<std::uint32_t>(claims.gridH), mapping,
        static_cast<int>(options.limits.maxSide));
    if (Status s = grid->Start(); !s) return s.failure();
    if (!asHeader(mapping.w, mapping.h, grid->Bits()))
      return Damaged(format, "decoded picture differs from its header");
    PictureInfo info;
    info.icc = ColourOf(handle.get(), nullptr);
    ReadHeifMetadata(handle.get(), info);
    grid->SetInfo(std::move(info));
    return std::unique_ptr<RowSource>(std::move(grid));
  }

  std::unique_ptr<heif_decoding_options, OptionsFree> decoding(
      Heif().heif_decoding_options_alloc());
  decoding->ignore_transformations = 0;
  decoding->convert_hdr_to_8bit = 0;
  decoding->strict_decoding = 1;
  heif_image* decoded = nullptr;
  e = Heif().heif_decode_image(
      handle.get(), &decoded, heif_colorspace_RGB,
      deep ? heif_chroma_interleaved_RRGGBB_LE : heif_chroma_interleaved_RGB, decoding.get());
  if (e.code != heif_error_Ok) return HeifFailure(format, e);
  HeifImage image(decoded);
  const int outBits =
      Heif().heif_image_get_bits_per_pixel_range(image.get(), heif_channel_interleaved);
  if (!asHeader(Heif().heif_image_get_width(image.get(), heif_channel_interleaved),
                Heif().heif_image_get_height(image.get(), heif_channel_interleaved), outBits))
    return Damaged(format, "decoded picture differs from its header");
  PictureInfo info;
  info.icc = ColourOf(handle.get(), image.get());
  ReadHeifMetadata(handle.get(), info);
  return std::unique_ptr<RowSource>(
      std::make_unique<HeifSource>(std::move(image), outBits, std::move(info)));
}

Result<std::unique_ptr<RowSource>> OpenHeif(FilePtr file, const OpenOptions& options) {
  return OpenHeifAs("HEIF", std::move(file), options);
}

Result<std::unique_ptr<RowSource>> OpenAvif(FilePtr file, const OpenOptions& options) {
  return OpenHeifAs("AVIF", std::move(file), options);
}

// The file type box's brands: the major brand at 8, compatible ones from 16.
bool HasBrand(std::span<const std::uint8_t> head, std::initializer_list<const char*> brands) {
  if (head.size() < 12 || std::memcmp(head.data() + 4, "ftyp", 4) != 0) return false;
  const std::size_t boxSize =
      std::size_t{head[0]} << 24 | std::size_t{head[1]} << 16 | std::size_t{head[2]} << 8 | head[3];
  const std::size_t end = std::min(head.size(), std::max<std::size_t>(boxSize, 12));
  for (std::size_t at = 8; at + 4 <= end; at += at == 8 ? 8 : 4)
    for (const char* brand : brands)
      if (std::memcmp(head.data() + at, brand, 4) == 0) return true;
  return false;
}

bool SniffAvif(std::span<const std::uint8_t> head) { return HasBrand(head, {"avif", "avis"}); }

bool SniffHeif(std::span<const std::uint8_t> head) {
  return !SniffAvif(head) &&
         HasBrand(head, {"heic", "heix", "heim", "heis", "hevc", "hevx", "mif1", "msf1"});
}

constexpr std::string_view kHeifEndings[] = {".heic", ".heif", ".hif"};
constexpr std::string_view kAvifEndings[] = {".avif"};

// What decoding takes a pixel, measured on pictures of 81 megapixels: the
// decoder's own planes, libheif's copy of them and its RGB picture (of
// which a copy is held for the edge colour, when the decoder's planes are
// gone). HEVC peaked at 6.2 bytes (8-bit) and 18 (10-bit), AV1 at 7.7
// (8-bit); deeper AV1 is counted in proportion.
constexpr std::uint64_t kHevcBytesPerPixel = 7, kDeepHevcBytesPerPixel = 20;
constexpr std::uint64_t kAv1BytesPerPixel = 9, kDeepAv1BytesPerPixel = 24;

Result<PictureHeader> MeasureHeif(std::FILE* file) {
  if (fseeko(file, 0, SEEK_END) != 0) return OpenFailure("HEIF: cannot seek", std::strerror(errno));
  const std::int64_t size = ftello(file);
  Claims claims;
  if (!ReadClaims(BoxBytes(file, size), claims)) return Damaged("HEIF", "damaged boxes");
  // The picture decoded whole is the largest of what the boxes claim; a
  // grid decodes its tiles one at a time beside its canvas.
  std::uint64_t w = claims.storedW, h = claims.storedH;
  const auto widen = [&](std::uint64_t cw, std::uint64_t ch) {
    w = std::max(w, cw);
    h = std::max(h, ch);
  };
  if (claims.grid) widen(claims.gridW, claims.gridH);
  if (!claims.grid) widen(claims.codedW, claims.codedH);
  // Sides past 32 bits fail the size check whatever they are.
  const auto side = [](std::uint64_t v) {
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(v, 0xFFFF'FFFFu));
  };
  PictureHeader header{side(w), side(h)};
  const bool deep = claims.bits > 8;
  const std::uint64_t perPixel = claims.av1 ? (deep ? kDeepAv1BytesPerPixel : kAv1BytesPerPixel)
                                            : (deep ? kDeepHevcBytesPerPixel : kHevcBytesPerPixel);
  std::uint64_t pixels = std::uint64_t{header.width} * header.height;
  if (claims.grid) pixels += std::uint64_t{side(claims.codedW)} * side(claims.codedH);
  header.heldBytes = pixels * perPixel;
  return header;
}

}  // namespace

// Measured from their boxes and coded streams' headers, read without
// libheif; what a pixel takes depends on the codec, so the header's
// `heldBytes` counts it all.
extern const PictureReader kHeifReader{"HEIF", kHeifEndings, SniffHeif, OpenHeif, MeasureHeif, 0};
extern const PictureReader kAvifReader{"AVIF", kAvifEndings, SniffAvif, OpenAvif, MeasureHeif, 0};

}  // namespace velmora
