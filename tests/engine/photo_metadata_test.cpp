// SPDX-License-Identifier: GPL-3.0-or-later
// The photo information carried into a padded JPEG: read back with exiv2,
// and once with exiftool as a reader of its own.
#include "engine/photo_metadata.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <exiv2/exiv2.hpp>
#include <memory>
#include <optional>
#include <string>

#include "engine/fitting_pipeline.h"
#include "engine/output_spec.h"
#include "tests/support/fixtures.h"

namespace velmora {
namespace {

using test::TempDir;
namespace fs = std::filesystem;

// A camera's block: date, make and model, where, orientation 6, its own
// pixel size and resolution, and a thumbnail.
std::vector<std::uint8_t> CameraExif() {
  Exiv2::ExifData exif;
  exif["Exif.Image.Make"] = "Velmora Test Camera Co.";
  exif["Exif.Image.Model"] = "Model 7";
  exif["Exif.Image.Orientation"] = std::uint16_t{6};
  exif["Exif.Image.XResolution"] = Exiv2::URational(72, 1);
  exif["Exif.Image.YResolution"] = Exiv2::URational(72, 1);
  exif["Exif.Image.ResolutionUnit"] = std::uint16_t{2};
  exif["Exif.Image.Copyright"] = "(c) A. Photographer";
  exif["Exif.Photo.DateTimeOriginal"] = "2024:05:17 09:30:00";
  exif["Exif.Photo.PixelXDimension"] = std::uint32_t{4000};
  exif["Exif.Photo.PixelYDimension"] = std::uint32_t{3000};
  exif["Exif.GPSInfo.GPSVersionID"] = "2 3 0 0";
  exif["Exif.GPSInfo.GPSLatitudeRef"] = "N";
  exif["Exif.GPSInfo.GPSLatitude"] = "48/1 51/1 24/1";
  Exiv2::ExifThumb thumb(exif);
  const std::vector<std::uint8_t> tiny = {0xFF, 0xD8, 0xFF, 0xD9};
  thumb.setJpegThumbnail(tiny.data(), static_cast<long>(tiny.size()));
  Exiv2::Blob blob;
  Exiv2::ExifParser::encode(blob, Exiv2::bigEndian, exif);
  return {blob.begin(), blob.end()};
}

std::string CaptionedXmp() {
  Exiv2::XmpData xmp;
  xmp["Xmp.dc.title"] = "lang=x-default Harbour at dawn";
  Exiv2::XmpTextValue subject;
  subject.read("boats");
  xmp.add(Exiv2::XmpKey("Xmp.dc.subject"), &subject);
  xmp["Xmp.tiff.Orientation"] = "6";
  xmp["Xmp.photoshop.City"] = "Paris";
  std::string packet;
  Exiv2::XmpParser::encode(packet, xmp);
  return packet;
}

std::vector<std::uint8_t> CaptionedIptc() {
  Exiv2::IptcData iptc;
  iptc["Iptc.Application2.Keywords"] = "harbour";
  iptc["Iptc.Application2.Caption"] = "Boats leaving at dawn";
  iptc["Iptc.Application2.Copyright"] = "(c) A. Photographer";
  iptc["Iptc.Application2.City"] = "Paris";
  const Exiv2::DataBuf data = Exiv2::IptcParser::encode(iptc);
  return {data.pData_, data.pData_ + data.size_};
}

PhotoMetadata TaggedPhoto() { return {CameraExif(), CaptionedXmp(), CaptionedIptc()}; }

// Writes a small JPEG carrying the prepared blocks and reads its metadata.
struct Written {
  Exiv2::ExifData exif;
  Exiv2::XmpData xmp;
  Exiv2::IptcData iptc;
  JpegMetadata prepared;
  fs::path file;
};

Written WriteAndRead(const TempDir& dir, const PhotoMetadata& metadata, MetadataPolicy policy) {
  Written w;
  w.prepared = PrepareJpegMetadata(metadata, policy, {60, 40, 300});
  JpegOptions options;
  options.dotsPerInch = 300;
  options.exifApp1 = w.prepared.exifApp1;
  options.xmpApp1 = w.prepared.xmpApp1;
  options.iptcApp13 = w.prepared.iptcApp13;
  w.file = dir / "out.jpg";
  EXPECT_TRUE(WriteJpeg(test::SolidPicture(60, 40, 0x808080), w.file, options).ok());
  auto image = Exiv2::ImageFactory::open(w.file.string());
  image->readMetadata();
  w.exif = image->exifData();
  w.xmp = image->xmpData();
  w.iptc = image->iptcData();
  return w;
}

template <class Data>
std::optional<std::string> Value(const Data& data, const std::string& key) {
  for (const auto& d : data)
    if (d.key() == key) return d.toString();
  return std::nullopt;
}

struct PolicyCase {
  const char* name;
  MetadataPolicy policy;
  bool story;     // date, camera, captions and copyright kept
  bool location;  // GPS and city kept
};

class PhotoMetadataPolicy : public testing::TestWithParam<PolicyCase> {};

TEST_P(PhotoMetadataPolicy, KeepsWhatItShouldCorrected) {
  const PolicyCase& c = GetParam();
  TempDir dir;
  const Written w = WriteAndRead(dir, TaggedPhoto(), c.policy);
  EXPECT_FALSE(w.prepared.unreadable);

  auto has = [](const auto& data, const char* key) { return Value(data, key).has_value(); };
  EXPECT_EQ(has(w.exif, "Exif.Photo.DateTimeOriginal"), c.story);
  EXPECT_EQ(has(w.exif, "Exif.Image.Model"), c.story);
  EXPECT_EQ(has(w.xmp, "Xmp.dc.title"), c.story);
  EXPECT_EQ(has(w.xmp, "Xmp.dc.subject"), c.story);
  EXPECT_EQ(has(w.iptc, "Iptc.Application2.Keywords"), c.story);
  EXPECT_EQ(has(w.iptc, "Iptc.Application2.Copyright"), c.story);
  EXPECT_EQ(has(w.exif, "Exif.GPSInfo.GPSLatitude"), c.location);
  EXPECT_EQ(has(w.xmp, "Xmp.photoshop.City"), c.location);
  EXPECT_EQ(has(w.iptc, "Iptc.Application2.City"), c.location);
  if (!c.story) return;

  EXPECT_EQ(Value(w.exif, "Exif.Photo.DateTimeOriginal"), "2024:05:17 09:30:00");
  // The pixels are upright and padded, and print at the density in JFIF.
  EXPECT_EQ(Value(w.exif, "Exif.Image.Orientation"), "1");
  EXPECT_EQ(Value(w.xmp, "Xmp.tiff.Orientation"), "1");
  EXPECT_EQ(Value(w.exif, "Exif.Photo.PixelXDimension"), "60");
  EXPECT_EQ(Value(w.exif, "Exif.Photo.PixelYDimension"), "40");
  EXPECT_EQ(Value(w.exif, "Exif.Image.XResolution"), "300/1");
  EXPECT_EQ(Value(w.exif, "Exif.Image.ResolutionUnit"), "2");
  // The thumbnail showed the picture without its border.
  EXPECT_FALSE(has(w.exif, "Exif.Thumbnail.JPEGInterchangeFormat"));
}

INSTANTIATE_TEST_SUITE_P(
    Policies, PhotoMetadataPolicy,
    testing::Values(PolicyCase{"KeepEverything", MetadataPolicy::Keep, true, true},
                    PolicyCase{"RemoveLocation", MetadataPolicy::RemoveLocation, true, false},
                    PolicyCase{"RemoveAll", MetadataPolicy::RemoveAll, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// exiftool reads what exiv2 wrote the way other photo software will.
TEST(PhotoMetadataFile, ReadsTheSameInExiftool) {
  TempDir dir;
  const Written w = WriteAndRead(dir, TaggedPhoto(), MetadataPolicy::Keep);
  const std::string command =
      "exiftool -s -s -s -n -Orientation -DateTimeOriginal -Model "
      "-Title -Keywords -ExifImageWidth -XResolution -ThumbnailLength '" +
      w.file.string() + "' 2>&1";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  ASSERT_NE(pipe, nullptr);
  std::string text;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, pipe.get()) != nullptr) text += buffer;
  EXPECT_EQ(text, "1\n2024:05:17 09:30:00\nModel 7\nHarbour at dawn\nharbour\n60\n300\n");
}

// A camera's JPEG, turned by its orientation 6, comes out of the pipeline
// upright and padded, its story told right.
TEST(PhotoMetadataFile, TravelsThroughThePipelineCorrected) {
  TempDir dir;
  auto withHeader = [](std::string_view header, const std::vector<std::uint8_t>& body) {
    std::vector<std::uint8_t> segment(header.begin(), header.end());
    segment.insert(segment.end(), body.begin(), body.end());
    return segment;
  };
  const std::string xmp = CaptionedXmp();
  JpegOptions camera;
  camera.exifApp1 = withHeader({"Exif\0\0", 6}, CameraExif());
  camera.xmpApp1 = withHeader({"http://ns.adobe.com/xap/1.0/\0", 29},
                              std::vector<std::uint8_t>(xmp.begin(), xmp.end()));
  camera.iptcApp13 = PrepareJpegMetadata({{}, {}, CaptionedIptc()}, MetadataPolicy::Keep, {})
                         .iptcApp13;  // wrapped as a camera would
  // Stored 60 x 40: 40 x 60 upright, already the shape of a 4x6 print.
  ASSERT_TRUE(WriteJpeg(test::SolidPicture(60, 40, 0x336699), dir / "camera.jpg", camera).ok());

  const ItemResult r = ProcessItem(OutputSpecFor(test::PrintSettings(PrintSize::X6)),
                                   dir / "camera.jpg", dir / "print.jpg");
  ASSERT_EQ(r.outcome, ItemOutcome::Written);
  EXPECT_FALSE(r.metadataUnreadable);
  auto image = Exiv2::ImageFactory::open((dir / "print.jpg").string());
  image->readMetadata();
  EXPECT_EQ(Value(image->exifData(), "Exif.Photo.DateTimeOriginal"), "2024:05:17 09:30:00");
  EXPECT_EQ(Value(image->exifData(), "Exif.Image.Orientation"), "1");
  EXPECT_EQ(Value(image->exifData(), "Exif.Photo.PixelXDimension"), "40");
  EXPECT_EQ(Value(image->exifData(), "Exif.Photo.PixelYDimension"), "60");
  EXPECT_EQ(Value(image->exifData(), "Exif.Image.XResolution"),
            std::to_string(r.dotsPerInch) + "/1");
  EXPECT_EQ(Value(image->exifData(), "Exif.GPSInfo.GPSLatitudeRef"), "N");
  EXPECT_EQ(Value(image->xmpData(), "Xmp.tiff.Orientation"), "1");
  EXPECT_TRUE(Value(image->xmpData(), "Xmp.dc.title").has_value());
  EXPECT_EQ(Value(image->iptcData(), "Iptc.Application2.Keywords"), "harbour");
  const Result<Picture> upright = TryToOpenPictureFile(dir / "print.jpg");
  ASSERT_TRUE(upright.ok());
  EXPECT_EQ(upright->width, 40u);
  EXPECT_EQ(upright->height, 60u);
}

struct HostileCase {
  const char* name;
  PhotoMetadata metadata;
};

PhotoMetadata Hostile(std::vector<std::uint8_t> exif, std::string xmp = {}) {
  return {std::move(exif), std::move(xmp), {}};
}

// A TIFF header whose first directory points at itself, with an absurd count.
std::vector<std::uint8_t> LoopingExif() {
  return {'I',  'I',  42, 0, 8, 0, 0, 0,              // header, first directory at 8
          0xFF, 0xFF,                                 // 65,535 entries
          0x12, 0x01, 3,  0, 1, 0, 0, 0, 6, 0, 0, 0,  // Orientation 6
          8,    0,    0,  0};                         // next directory: itself
}

std::vector<std::uint8_t> OffsetsPastTheEnd() {
  return {'M',  'M',  0, 42, 0,    0,    0,    8,                             // header
          0,    1,                                                            // one entry
          0x01, 0x0F, 0, 2,  0x7F, 0xFF, 0xFF, 0xFF, 0x7F, 0xFF, 0xFF, 0xF0,  // Make, far away
          0,    0,    0, 0};
}

// A camera's block whose maker note alone is larger than a segment.
std::vector<std::uint8_t> HugeMakerNote() {
  std::vector<std::uint8_t> b = {
      'I',  'I',  42,  0,   8,    0,    0,   0,               // header, first directory at 8
      2,    0,                                                // two entries
      0x10, 0x01, 2,   0,   8,    0,    0,   0, 38, 0, 0, 0,  // Model, 8 characters at 38
      0x69, 0x87, 4,   0,   1,    0,    0,   0, 46, 0, 0, 0,  // the Exif directory at 46
      0,    0,    0,   0,                                     // no next directory
      'M',  'o',  'd', 'e', 'l',  ' ',  '7', 0,               // at 38
      1,    0,                                                // at 46: one entry
      0x7C, 0x92, 7,   0,   0x70, 0x11, 1,   0, 64, 0, 0, 0,  // MakerNote, 70,000 bytes at 64
      0,    0,    0,   0};
  b.resize(64 + 70'000, 'A');
  return b;
}

TEST(PhotoMetadataHostile, WritesThePictureAndLeavesTheBlockOut) {
  const HostileCase cases[] = {
      {"NotATiffHeader", Hostile({1, 2, 3, 4, 5, 6, 7, 8})},
      {"LoopingDirectory", Hostile(LoopingExif())},
      {"OffsetsPastTheEnd", Hostile(OffsetsPastTheEnd())},
      {"XmpThatIsNotXml", Hostile({}, "<x:xmpmeta><rdf:RDF><unclosed")},
  };
  for (const HostileCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const Written w = WriteAndRead(dir, c.metadata, MetadataPolicy::Keep);
    EXPECT_TRUE(TryToOpenPictureFile(w.file).ok());
    // Whatever survives is a valid block; nothing it says is trusted blindly.
    if (!w.prepared.unreadable) {
      EXPECT_EQ(Value(w.exif, "Exif.Image.Orientation"), "1");
    }
  }
  // Too large for one segment with its maker note: the rest is kept.
  TempDir dir;
  const Written w = WriteAndRead(dir, Hostile(HugeMakerNote()), MetadataPolicy::Keep);
  EXPECT_TRUE(w.prepared.makerNoteDropped);
  EXPECT_FALSE(w.prepared.exifDropped);
  EXPECT_EQ(Value(w.exif, "Exif.Image.Model"), "Model 7");
}

}  // namespace
}  // namespace velmora
