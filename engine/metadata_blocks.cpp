// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/metadata_blocks.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <memory>

namespace velmora {
namespace {

// Lengths are given so the trailing NULs are part of each view; from the literal alone the view
// would stop at the first NUL.
constexpr std::string_view kExifPrefix{"Exif\0\0", 6};
constexpr std::string_view kXmpName{"http://ns.adobe.com/xap/1.0/\0", 29};

bool IsTiffHeader(std::span<const std::uint8_t> b) {
  // "II" is little-endian with 42 stored low byte first, "MM" big-endian; eight bytes are required
  // because the first directory's offset follows the magic number.
  return b.size() >= 8 && ((b[0] == 'I' && b[1] == 'I' && b[2] == 42 && b[3] == 0) ||
                           (b[0] == 'M' && b[1] == 'M' && b[2] == 0 && b[3] == 42));
}

std::string_view AsText(std::span<const std::uint8_t> b) {
  return {reinterpret_cast<const char*>(b.data()), b.size()};
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

std::uint32_t BigEndian32(const std::uint8_t* p) {
  return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

// A block with no TIFF structure is noted as left out even when an earlier EXIF was kept; of
// several good ones, the first wins.
void KeepExif(std::span<const std::uint8_t> block, PictureInfo& info) {
  const std::span<const std::uint8_t> tiff = ExifTiffStructure(block);
  if (tiff.empty()) {
    info.metadataLeftOut = true;
    return;
  }
  if (info.exif.empty()) info.exif.assign(tiff.begin(), tiff.end());
}

void KeepXmp(std::string_view packet, PictureInfo& info) {
  // Too large a packet is noted and dropped; otherwise the first packet kept stays.
  if (packet.size() > kMostMetadataBytes) {
    info.metadataLeftOut = true;
    return;
  }
  if (info.xmp.empty()) info.xmp.assign(packet);
}

void KeepIptc(std::span<const std::uint8_t> block, PictureInfo& info) {
  if (info.iptc.empty()) info.iptc.assign(block.begin(), block.end());
}

}  // namespace

std::span<const std::uint8_t> ExifTiffStructure(std::span<const std::uint8_t> block) {
  // Accepts a block with or without the prefix; one with the prefix but no TIFF header after it
  // gives nothing.
  if (AsText(block).starts_with(kExifPrefix)) block = block.subspan(kExifPrefix.size());
  return IsTiffHeader(block) ? block : std::span<const std::uint8_t>{};
}

std::span<const std::uint8_t> HeifExifTiff(std::span<const std::uint8_t> item) {
  if (item.size() < 4) return {};
  // The item begins with a big-endian count of bytes to skip after those four bytes. Summed in 64
  // bits so a count near 2^32 cannot wrap; e.g. 00 00 00 06 puts the TIFF header at byte 10.
  const std::uint64_t skip = std::uint64_t{4} + BigEndian32(item.data());
  if (skip >= item.size()) return {};
  const std::span<const std::uint8_t> tiff = item.subspan(static_cast<std::size_t>(skip));
  return IsTiffHeader(tiff) ? tiff : std::span<const std::uint8_t>{};
}

// Reads optional space, a name line, a decimal byte count, then that many bytes as hex digit
// pairs, with space allowed between pairs: "\nexif\n 2\n0a ff" gives 0x0A, 0xFF. A count of 0
// gives an empty vector.
std::optional<std::vector<std::uint8_t>> DecodeRawProfile(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size() && IsSpace(text[at])) ++at;
  // The profile's name, to the end of its line.
  const std::size_t nameEnd = text.find('\n', at);
  if (nameEnd == std::string_view::npos) return std::nullopt;
  at = nameEnd + 1;
  while (at < text.size() && IsSpace(text[at])) ++at;
  std::uint64_t length = 0;
  const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), length);
  // from_chars fails when no digits follow, and a count above the metadata limit is refused before
  // it is used.
  if (error != std::errc{} || length > kMostMetadataBytes) return std::nullopt;
  at = static_cast<std::size_t>(end - text.data());
  // Twice as many digits as bytes, so a length the text cannot hold fails
  // before anything is allocated for it.
  if (length > (text.size() - at) / 2) return std::nullopt;
  std::vector<std::uint8_t> bytes;
  bytes.reserve(static_cast<std::size_t>(length));
  while (bytes.size() < length) {
    while (at < text.size() && IsSpace(text[at])) ++at;
    // Fewer than two characters left, such as an odd digit at the end, fails; space may fall
    // between pairs, never inside one.
    if (text.size() - at < 2) return std::nullopt;
    const int high = HexDigit(text[at]), low = HexDigit(text[at + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    bytes.push_back(static_cast<std::uint8_t>(high << 4 | low));
    at += 2;
  }
  return bytes;
}

void AddPngText(std::string_view keyword, std::string_view text, PictureInfo& info) {
  // PNG's own XMP keyword holds the packet as plain text; other keywords count only as raw
  // profiles of a known type.
  if (keyword == "XML:com.adobe.xmp") return KeepXmp(text, info);
  constexpr std::string_view kRaw = "Raw profile type ";
  if (!keyword.starts_with(kRaw)) return;
  const std::string_view type = keyword.substr(kRaw.size());
  const bool known = type == "exif" || type == "xmp" || type == "iptc" || type == "8bim" ||
                     type == "APP1" || type == "app1";
  if (!known) return;
  const std::optional<std::vector<std::uint8_t>> bytes = DecodeRawProfile(text);
  if (!bytes) {
    info.metadataLeftOut = true;
    return;
  }
  // An empty profile is skipped without noting anything left out.
  if (bytes->empty()) return;
  const std::string_view asText = AsText(*bytes);
  if (type == "exif") return KeepExif(*bytes, info);
  if (type == "xmp") return KeepXmp(asText, info);
  if (type == "iptc" || type == "8bim") return KeepIptc(*bytes, info);
  // An APP1 profile holds a JPEG segment's payload: EXIF or XMP.
  if (asText.starts_with(kXmpName)) return KeepXmp(asText.substr(kXmpName.size()), info);
  // Anything not starting with the XMP name is tried as EXIF, which is noted as left out when no
  // TIFF structure is found.
  KeepExif(*bytes, info);
}

std::string ExtendedXmpGuid(std::string_view packet) {
  constexpr std::string_view kName = "xmpNote:HasExtendedXMP";
  // Each occurrence is tried in turn, so a malformed first mention does not hide a good later one;
  // the first run of 32 hex digits after a valid opening wins.
  for (std::size_t at = packet.find(kName); at != std::string_view::npos;
       at = packet.find(kName, at + 1)) {
    std::size_t v = at + kName.size();
    while (v < packet.size() && IsSpace(packet[v])) ++v;
    // As an attribute (="GUID" or ='GUID') or as an element (>GUID<).
    if (v < packet.size() && packet[v] == '=') {
      ++v;
      while (v < packet.size() && IsSpace(packet[v])) ++v;
      if (v >= packet.size() || (packet[v] != '"' && packet[v] != '\'')) continue;
      ++v;
    } else if (v < packet.size() && packet[v] == '>') {
      ++v;
    } else {
      continue;
    }
    constexpr std::size_t kGuidLength = 32;
    // v never passes the end here, so the subtraction cannot wrap; fewer than 32 characters left
    // means no GUID.
    if (packet.size() - v < kGuidLength) continue;
    const std::string_view guid = packet.substr(v, kGuidLength);
    if (std::all_of(guid.begin(), guid.end(), [](char c) { return HexDigit(c) >= 0; }))
      return std::string(guid);
  }
  return {};
}

void ExtendedXmp::Add(std::span<const std::uint8_t> payload) {
  // Each payload begins with a 32-byte GUID, then the whole extension's length and this part's
  // offset, both big-endian.
  constexpr std::size_t kHeader = 32 + 4 + 4;  // GUID, full length, offset
  // A whole extension needs at most this many segments of the smallest
  // useful size; more is abuse.
  constexpr std::size_t kMostParts = 4096;
  // Too short to hold the header: dropped without marking anything.
  if (payload.size() < kHeader) return;
  if (parts_.size() >= kMostParts) {
    // tooMany_ makes Assemble refuse every extension, whatever its GUID.
    tooMany_ = true;
    return;
  }
  Part part;
  part.guid.assign(AsText(payload.first(32)));
  part.fullLength = BigEndian32(payload.data() + 32);
  part.offset = BigEndian32(payload.data() + 36);
  if (part.fullLength > kMostMetadataBytes) {
    tooMany_ = true;
    return;
  }
  // The segments are copied, so their sum is bounded too, whatever GUID
  // they carry.
  stored_ += payload.size() - kHeader;
  if (stored_ > kMostMetadataBytes) {
    tooMany_ = true;
    return;
  }
  part.data.assign(AsText(payload.subspan(kHeader)));
  parts_.push_back(std::move(part));
}

std::optional<std::string> ExtendedXmp::Assemble(std::string_view mainPacket) const {
  const std::string guid = ExtendedXmpGuid(mainPacket);
  // Only parts whose GUID the main packet names are joined, in offset order, so they may arrive in
  // any order.
  if (guid.empty() || tooMany_) return std::nullopt;
  std::vector<const Part*> mine;
  for (const Part& p : parts_)
    if (p.guid == guid) mine.push_back(&p);
  if (mine.empty()) return std::nullopt;
  const std::uint32_t fullLength = mine.front()->fullLength;
  std::sort(mine.begin(), mine.end(),
            [](const Part* a, const Part* b) { return a->offset < b->offset; });
  // The parts must tile the extension: each begins where the one before
  // ended, all agree on its length, and the last ends at that length.
  std::uint64_t next = 0;
  for (const Part* p : mine) {
    // e.g. length 100 with parts at 0 (60 bytes) and 60 (40 bytes) ends with next at 100 and is
    // joined; a part at 65 leaves a gap, a second part at 0 overlaps, and either fails.
    if (p->fullLength != fullLength || p->offset != next) return std::nullopt;
    next += p->data.size();
    if (next > fullLength) return std::nullopt;
  }
  if (next != fullLength) return std::nullopt;
  std::string whole;
  whole.reserve(fullLength);
  for (const Part* p : mine) whole += p->data;
  return whole;
}

// ---------------------------------------------------------------------------
// TIFF: the descriptive tags and the directories they point at, copied into
// a TIFF structure of their own.

namespace {

// Tags whose value is the offset of another directory: EXIF, GPS and, inside one of those,
// interoperability.
constexpr std::uint16_t kExifPointer = 34665, kGpsPointer = 34853, kInteropPointer = 40965;
constexpr std::uint16_t kXmpTag = 700, kIptcTag = 33723, kPhotoshopTag = 34377;

// The first directory's tags that tell of the photo rather than of how its
// pixels are stored.
bool IsDescriptive(std::uint16_t tag) {
  switch (tag) {
    case 270:    // ImageDescription
    case 271:    // Make
    case 272:    // Model
    case 274:    // Orientation
    case 282:    // XResolution
    case 283:    // YResolution
    case 296:    // ResolutionUnit
    case 305:    // Software
    case 306:    // DateTime
    case 315:    // Artist
    case 316:    // HostComputer
    case 18246:  // Rating
    case 18249:  // RatingPercent
    case 33432:  // Copyright
    case 40091:  // XPTitle
    case 40092:  // XPComment
    case 40093:  // XPAuthor
    case 40094:  // XPKeywords
    case 40095:  // XPSubject
      return true;
    default: return false;
  }
}

std::uint64_t TypeSize(std::uint16_t type) {
  // The byte size of one value of each TIFF type; 0 for any type not listed, whose entries are
  // skipped.
  switch (type) {
    case 1:
    case 2:
    case 6:
    case 7: return 1;  // BYTE, ASCII, SBYTE, UNDEFINED
    case 3:
    case 8: return 2;  // SHORT, SSHORT
    case 4:
    case 9:
    case 11:
    case 13: return 4;  // LONG, SLONG, FLOAT, IFD
    case 5:
    case 10:
    case 12: return 8;  // RATIONAL, SRATIONAL, DOUBLE
    default: return 0;
  }
}

struct Entry {
  std::uint16_t tag = 0, type = 0;
  std::uint32_t count = 0;
  std::vector<std::uint8_t> value;  // as stored, in the file's byte order
  // Set only for a pointer tag whose directory was read; the directory is owned by
  // TiffWalker::children_, so it lives as long as the walker.
  struct Directory* child = nullptr;
};

struct Directory {
  std::vector<Entry> entries;
};

// Reads directories through read_, never past fileSize_, filtering and budgeting as it goes, and
// writes what it kept as a new TIFF structure in the same byte order. Write must run while the
// walker lives, since the walker owns the child directories.
class TiffWalker {
 public:
  TiffWalker(const ReadAt& read, std::uint64_t fileSize, bool bigEndian)
      : read_(read), fileSize_(fileSize), bigEndian_(bigEndian) {}

  // Takes 1 to 4 bytes in the file's order: 01 02 is 0x0201 read little-endian and 0x0102 read
  // big-endian.
  std::uint32_t Number(const std::uint8_t* p, int bytes) const {
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = v << 8 | p[bigEndian_ ? i : bytes - 1 - i];
    return v;
  }
  void Put(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v, int bytes) const {
    for (int i = 0; i < bytes; ++i)
      out[at + static_cast<std::size_t>(bigEndian_ ? bytes - 1 - i : i)] =
          static_cast<std::uint8_t>(v >> (8 * i));
  }

  // Reads a directory's entries and their values, `budget` bytes at most
  // in all; false when it is damaged or over the budget.
  bool ReadDirectory(std::uint64_t offset, Directory& out, bool firstPage) {
    constexpr std::uint32_t kMostEntries = 1000;
    std::uint8_t head[2];
    if (offset >= fileSize_ || !Read(offset, head, 2)) return false;
    const std::uint32_t count = Number(head, 2);
    if (count > kMostEntries) return false;
    // Each entry is 12 bytes: tag, type, count, then the value itself when it fits in 4 bytes, or
    // else its offset.
    std::vector<std::uint8_t> raw(std::size_t{count} * 12);
    if (!Read(offset + 2, raw.data(), raw.size())) return false;
    for (std::uint32_t i = 0; i < count; ++i) {
      const std::uint8_t* e = raw.data() + std::size_t{i} * 12;
      Entry entry;
      entry.tag = static_cast<std::uint16_t>(Number(e, 2));
      entry.type = static_cast<std::uint16_t>(Number(e + 2, 2));
      entry.count = Number(e + 4, 4);
      // Counts reach 2^32 - 1 and type sizes 8, so the product fits in 64 bits.
      const std::uint64_t size = TypeSize(entry.type) * entry.count;
      if (TypeSize(entry.type) == 0 || entry.count == 0) continue;
      const bool pointer = entry.tag == kExifPointer || entry.tag == kGpsPointer ||
                           (!firstPage && entry.tag == kInteropPointer);
      const bool block = firstPage && (entry.tag == kXmpTag || entry.tag == kIptcTag ||
                                       entry.tag == kPhotoshopTag);
      // In the first directory only pointers, blocks and descriptive tags stay; subdirectories
      // keep every tag of a known type.
      if (firstPage && !pointer && !block && !IsDescriptive(entry.tag)) continue;
      // budget_ is shared by the whole walk, subdirectories included; an entry that would pass it
      // is dropped and noted, and the rest of the directory is still read.
      if (size > budget_) {
        leftOut = true;
        continue;
      }
      budget_ -= size;
      entry.value.resize(static_cast<std::size_t>(size));
      if (size <= 4) {
        std::memcpy(entry.value.data(), e + 8, static_cast<std::size_t>(size));
      } else if (!Read(Number(e + 8, 4), entry.value.data(), entry.value.size())) {
        leftOut = true;
        continue;
      }
      // Blocks are moved out rather than kept as entries, so they are not written back into the
      // TIFF structure.
      if (block) {
        (entry.tag == kXmpTag    ? xmp
         : entry.tag == kIptcTag ? iptc
                                 : photoshop) = std::move(entry.value);
        continue;
      }
      if (pointer) {
        // A pointer must be one LONG or IFD value. depth_ lets the first directory lead to a
        // subdirectory and that to one more, so pointers that loop back stop after three levels.
        if (entry.count != 1 || (entry.type != 4 && entry.type != 13) || depth_ >= 2) continue;
        auto child = std::make_unique<Directory>();
        ++depth_;
        const bool read = ReadDirectory(Number(entry.value.data(), 4), *child, false);
        --depth_;
        // A subdirectory that cannot be read drops its pointer and is noted; the directory holding
        // it is still kept.
        if (!read) {
          leftOut = true;
          continue;
        }
        entry.child = child.get();
        children_.push_back(std::move(child));
      }
      out.entries.push_back(std::move(entry));
    }
    return true;
  }

  // Lays `dir` out at `at` of `out`, its values after it and then the
  // directories it points at; the next free offset.
  std::size_t Write(const Directory& dir, std::vector<std::uint8_t>& out, std::size_t at) const {
    std::vector<const Entry*> entries;
    for (const Entry& e : dir.entries) entries.push_back(&e);
    // Sorted by tag, as TIFF requires; stable, so duplicate tags keep their read order.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry* a, const Entry* b) { return a->tag < b->tag; });
    // Count, entries and the next-directory offset come first, then out-of-line values. With three
    // entries at 8, free is 8 + 2 + 36 + 4 = 50; a 10-byte value goes at 50 and a 7-byte one at
    // 60, leaving 67, so a child starts at 68.
    std::size_t free = at + 2 + entries.size() * 12 + 4;
    out.resize(free);
    Put(out, at, static_cast<std::uint32_t>(entries.size()), 2);
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const Entry& e = *entries[i];
      const std::size_t slot = at + 2 + i * 12;
      Put(out, slot, e.tag, 2);
      // A pointer is written as one LONG whose offset is filled in once its directory's place is
      // known.
      Put(out, slot + 2, e.child ? 4 : e.type, 2);
      Put(out, slot + 4, e.count, 4);
      if (e.child) continue;  // pointed at below
      if (e.value.size() <= 4) {
        // Short values stay left-aligned in the slot; resize zero-filled the rest.
        std::memcpy(out.data() + slot + 8, e.value.data(), e.value.size());
        continue;
      }
      free += free & 1;  // values start on a word boundary
      Put(out, slot + 8, static_cast<std::uint32_t>(free), 4);
      out.resize(free + e.value.size());
      std::memcpy(out.data() + free, e.value.data(), e.value.size());
      free += e.value.size();
    }
    Put(out, at + 2 + entries.size() * 12, 0, 4);  // no next directory
    // Subdirectories go after all of this directory's values, each at an even offset; Write
    // returns the next free byte.
    for (std::size_t i = 0; i < entries.size(); ++i) {
      if (!entries[i]->child) continue;
      free += free & 1;
      Put(out, at + 2 + i * 12 + 8, static_cast<std::uint32_t>(free), 4);
      free = Write(*entries[i]->child, out, free);
    }
    return free;
  }

  bool leftOut = false;
  std::vector<std::uint8_t> xmp, iptc, photoshop;

 private:
  bool Read(std::uint64_t offset, std::uint8_t* out, std::size_t size) const {
    // Written as a difference so offset + size is never formed and cannot wrap.
    return offset <= fileSize_ && size <= fileSize_ - offset && read_(offset, out, size);
  }

  const ReadAt& read_;
  std::uint64_t fileSize_;
  bool bigEndian_;
  std::uint64_t budget_ = kMostMetadataBytes;
  int depth_ = 0;
  std::vector<std::unique_ptr<Directory>> children_;
};

}  // namespace

void ReadTiffMetadata(const ReadAt& read, std::uint64_t fileSize, PictureInfo& info) {
  std::uint8_t header[8];
  // Bytes 4 to 7 of the header give the first directory's offset.
  if (fileSize < 8 || !read(0, header, 8) || !IsTiffHeader(header)) return;
  const bool bigEndian = header[0] == 'M';
  TiffWalker walker(read, fileSize, bigEndian);
  Directory first;
  if (!walker.ReadDirectory(walker.Number(header + 4, 4), first, true)) {
    info.metadataLeftOut = true;
    return;
  }
  info.metadataLeftOut |= walker.leftOut;
  if (!walker.xmp.empty()) KeepXmp(AsText(walker.xmp), info);
  // IPTC is preferred; the Photoshop block is kept only when no IPTC tag was found.
  if (!walker.iptc.empty())
    KeepIptc(walker.iptc, info);
  else if (!walker.photoshop.empty())
    KeepIptc(walker.photoshop, info);
  // With no descriptive tag or pointer kept, no EXIF is made.
  if (first.entries.empty()) return;
  // The new structure copies the byte order and magic number and puts its first directory right
  // after the 8-byte header.
  std::vector<std::uint8_t> exif(8);
  std::memcpy(exif.data(), header, 4);
  walker.Put(exif, 4, 8, 4);
  walker.Write(first, exif, 8);
  // Checked after writing, since only then is the size known; too large a structure is noted and
  // dropped, and an EXIF already held is never replaced.
  if (exif.size() > kMostMetadataBytes) {
    info.metadataLeftOut = true;
    return;
  }
  if (info.exif.empty()) info.exif = std::move(exif);
}

}  // namespace velmora
