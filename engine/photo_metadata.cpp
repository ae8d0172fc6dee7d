// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/photo_metadata.h"

#include <algorithm>
#include <cstring>
#include <exiv2/exiv2.hpp>
#include <mutex>
#include <optional>
#include <string_view>

namespace velmora {
namespace {

constexpr std::string_view kExifHeader{"Exif\0\0", 6};
constexpr std::string_view kXmpNamespace{"http://ns.adobe.com/xap/1.0/\0", 29};
constexpr std::string_view kPhotoshopHeader{"Photoshop 3.0\0", 14};

// The library keeps global state (the XMP toolkit's namespace registry,
// its log level), and the pictures of a job are written on several
// threads: every use goes through this one lock. Metadata blocks are small;
// nobody waits long.
std::mutex& LibraryLock() {
  static std::mutex lock;
  return lock;
}

void XmpLock(void* data, bool lock) {
  auto* mutex = static_cast<std::recursive_mutex*>(data);
  if (lock)
    mutex->lock();
  else
    mutex->unlock();
}

void InitialiseLibrary() {
  static std::once_flag once;
  std::call_once(once, [] {
    static std::recursive_mutex xmpMutex;
    // Damaged blocks are reported through the row's note, not on stderr.
    Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
    Exiv2::XmpParser::initialize(XmpLock, &xmpMutex);
  });
}

template <class Data>
void EraseIf(Data& data, auto&& drop) {
  for (auto it = data.begin(); it != data.end();) it = drop(*it) ? data.erase(it) : std::next(it);
}

bool StartsWithAny(const std::string& key, std::initializer_list<std::string_view> prefixes) {
  return std::any_of(prefixes.begin(), prefixes.end(),
                     [&](std::string_view p) { return std::string_view(key).starts_with(p); });
}

// Where the photo was taken, in each of the three blocks.
bool IsLocation(const std::string& key) {
  return StartsWithAny(
      key, {"Exif.GPSInfo.", "Xmp.exif.GPS", "Xmp.photoshop.City", "Xmp.photoshop.State",
            "Xmp.photoshop.Country", "Xmp.iptc.Location", "Xmp.iptc.CountryCode",
            "Xmp.iptcExt.LocationCreated", "Xmp.iptcExt.LocationShown", "Iptc.Application2.City",
            "Iptc.Application2.SubLocation", "Iptc.Application2.ProvinceState",
            "Iptc.Application2.CountryCode", "Iptc.Application2.CountryName",
            "Iptc.Application2.LocationCode", "Iptc.Application2.LocationName"});
}

std::vector<std::uint8_t> Segment(std::string_view header, const std::uint8_t* data,
                                  std::size_t size) {
  std::vector<std::uint8_t> out(header.begin(), header.end());
  out.insert(out.end(), data, data + size);
  return out;
}

// The EXIF block for the padded picture, or empty when it cannot be had.
void PrepareExif(const PhotoMetadata& in, MetadataPolicy policy, const PaddedPicture& picture,
                 JpegMetadata& out) {
  Exiv2::ExifData exif;
  const Exiv2::ByteOrder order =
      Exiv2::ExifParser::decode(exif, in.exif.data(), static_cast<std::uint32_t>(in.exif.size()));
  if (order == Exiv2::invalidByteOrder) {
    out.unreadable = true;
    return;
  }
  Exiv2::ExifThumb(exif).erase();
  if (policy == MetadataPolicy::RemoveLocation)
    EraseIf(exif, [](const Exiv2::Exifdatum& d) { return IsLocation(d.key()); });
  exif["Exif.Image.Orientation"] = std::uint16_t{1};
  if (exif.findKey(Exiv2::ExifKey("Exif.Photo.PixelXDimension")) != exif.end() ||
      exif.findKey(Exiv2::ExifKey("Exif.Photo.PixelYDimension")) != exif.end()) {
    exif["Exif.Photo.PixelXDimension"] = picture.width;
    exif["Exif.Photo.PixelYDimension"] = picture.height;
  }
  if (picture.dotsPerInch > 0) {
    const Exiv2::URational density(picture.dotsPerInch, 1);
    exif["Exif.Image.XResolution"] = density;
    exif["Exif.Image.YResolution"] = density;
    exif["Exif.Image.ResolutionUnit"] = std::uint16_t{2};  // inches
  }

  auto encode = [&] {
    Exiv2::Blob blob;
    Exiv2::ExifParser::encode(blob, order, exif);
    return blob;
  };
  Exiv2::Blob blob = encode();
  if (blob.size() + kExifHeader.size() > kMaxSegmentPayload) {
    EraseIf(exif, [](const Exiv2::Exifdatum& d) {
      return d.key() == "Exif.Photo.MakerNote" || Exiv2::ExifTags::isMakerGroup(d.groupName());
    });
    out.makerNoteDropped = true;
    blob = encode();
  }
  if (blob.size() + kExifHeader.size() > kMaxSegmentPayload) {
    out.exifDropped = true;
    return;
  }
  // The library leaves out very large tags by itself to make the block fit;
  // the note says so when the maker note went that way.
  const Exiv2::ExifKey makerNote("Exif.Photo.MakerNote");
  if (!out.makerNoteDropped && exif.findKey(makerNote) != exif.end()) {
    Exiv2::ExifData written;
    Exiv2::ExifParser::decode(written, blob.data(), static_cast<std::uint32_t>(blob.size()));
    out.makerNoteDropped = written.findKey(makerNote) == written.end();
  }
  out.exifApp1 = Segment(kExifHeader, blob.data(), blob.size());
}

// The packet for the padded picture from `xmp`, or nothing when it cannot
// be encoded; `policy` and the picture's facts applied.
std::optional<std::string> EncodeXmp(Exiv2::XmpData xmp, MetadataPolicy policy,
                                     const PaddedPicture& picture) {
  if (policy == MetadataPolicy::RemoveLocation)
    EraseIf(xmp, [](const Exiv2::Xmpdatum& d) { return IsLocation(d.key()); });
  auto set = [&](const char* key, const std::string& value, bool onlyIfPresent) {
    const Exiv2::XmpKey k(key);
    if (onlyIfPresent && xmp.findKey(k) == xmp.end()) return;
    xmp[key] = value;
  };
  set("Xmp.tiff.Orientation", "1", true);
  set("Xmp.exif.PixelXDimension", std::to_string(picture.width), true);
  set("Xmp.exif.PixelYDimension", std::to_string(picture.height), true);
  if (picture.dotsPerInch > 0) {
    const std::string density = std::to_string(picture.dotsPerInch) + "/1";
    set("Xmp.tiff.XResolution", density, true);
    set("Xmp.tiff.YResolution", density, true);
    set("Xmp.tiff.ResolutionUnit", "2", true);
  }
  std::string packet;
  if (xmp.empty()) return packet;
  if (Exiv2::XmpParser::encode(
          packet, xmp, Exiv2::XmpParser::useCompactFormat | Exiv2::XmpParser::omitPacketWrapper) !=
      0)
    return std::nullopt;
  return packet;
}

void PrepareXmp(const PhotoMetadata& in, MetadataPolicy policy, const PaddedPicture& picture,
                JpegMetadata& out) {
  Exiv2::XmpData xmp;
  if (Exiv2::XmpParser::decode(xmp, in.xmp) != 0) {
    out.unreadable = true;
    return;
  }
  // The output holds one packet, which names no extension.
  EraseIf(xmp, [](const Exiv2::Xmpdatum& d) { return d.key() == "Xmp.xmpNote.HasExtendedXMP"; });
  const auto fitsOneSegment = [](const std::optional<std::string>& p) {
    return p && p->size() + kXmpNamespace.size() <= kMaxSegmentPayload;
  };
  std::optional<std::string> packet;
  // A JPEG's extension is merged in when it reads and the whole still fits
  // one segment; otherwise the main packet goes alone, and the note says
  // that something was left out.
  if (!in.xmpExtension.empty()) {
    Exiv2::XmpData extension;
    if (Exiv2::XmpParser::decode(extension, in.xmpExtension) == 0) {
      Exiv2::XmpData merged = xmp;
      for (const Exiv2::Xmpdatum& d : extension)
        if (merged.findKey(Exiv2::XmpKey(d.key())) == merged.end()) merged.add(d);
      packet = EncodeXmp(std::move(merged), policy, picture);
      if (!fitsOneSegment(packet)) packet.reset();
    }
    out.unreadable |= !packet.has_value();
  }
  if (!packet) packet = EncodeXmp(std::move(xmp), policy, picture);
  if (!packet) {
    out.unreadable = true;
    return;
  }
  if (packet->empty()) return;
  // A packet too large for one segment would need the extended form, which
  // few readers follow; it is left out and the note says so.
  if (!fitsOneSegment(packet)) {
    out.unreadable = true;
    return;
  }
  out.xmpApp1 =
      Segment(kXmpNamespace, reinterpret_cast<const std::uint8_t*>(packet->data()), packet->size());
}

void PrepareIptc(const PhotoMetadata& in, MetadataPolicy policy, JpegMetadata& out) {
  const Exiv2::byte* data = in.iptc.data();
  std::uint32_t size = static_cast<std::uint32_t>(in.iptc.size());
  // A Photoshop resource block holds the datasets in one of its resources.
  if (size >= 4 && std::memcmp(data, "8BIM", 4) == 0) {
    const Exiv2::byte* record = nullptr;
    std::uint32_t header = 0, length = 0;
    const int found =
        Exiv2::Photoshop::locateIptcIrb(data, static_cast<long>(size), &record, &header, &length);
    if (found == 3) return;  // resources without IPTC
    if (found != 0 || record == nullptr || record < data ||
        std::uint64_t{header} + length > static_cast<std::uint64_t>(data + size - record)) {
      out.unreadable = true;
      return;
    }
    data = record + header;
    size = length;
  }
  Exiv2::IptcData iptc;
  if (Exiv2::IptcParser::decode(iptc, data, size) != 0) {
    out.unreadable = true;
    return;
  }
  if (policy == MetadataPolicy::RemoveLocation)
    EraseIf(iptc, [](const Exiv2::Iptcdatum& d) { return IsLocation(d.key()); });
  if (iptc.empty()) return;
  const Exiv2::DataBuf block = Exiv2::Photoshop::setIptcIrb(nullptr, 0, iptc);
  if (block.size_ <= 0 ||
      static_cast<std::size_t>(block.size_) + kPhotoshopHeader.size() > kMaxSegmentPayload) {
    out.unreadable = true;
    return;
  }
  out.iptcApp13 = Segment(kPhotoshopHeader, block.pData_, static_cast<std::size_t>(block.size_));
}

}  // namespace

JpegMetadata PrepareJpegMetadata(const PhotoMetadata& metadata, MetadataPolicy policy,
                                 const PaddedPicture& picture) {
  JpegMetadata out;
  if (policy == MetadataPolicy::RemoveAll || metadata.empty()) return out;
  std::lock_guard lock(LibraryLock());
  InitialiseLibrary();
  // Each block stands alone: a damaged one is left out, the others kept.
  auto guarded = [&](auto&& prepare, std::vector<std::uint8_t>& block) {
    try {
      prepare();
    } catch (...) {
      block.clear();
      out.unreadable = true;
    }
  };
  if (!metadata.exif.empty())
    guarded([&] { PrepareExif(metadata, policy, picture, out); }, out.exifApp1);
  if (!metadata.xmp.empty())
    guarded([&] { PrepareXmp(metadata, policy, picture, out); }, out.xmpApp1);
  if (!metadata.iptc.empty()) guarded([&] { PrepareIptc(metadata, policy, out); }, out.iptcApp13);
  return out;
}

}  // namespace velmora
