// SPDX-License-Identifier: GPL-3.0-or-later
// A photo's own information read from every input format and carried into
// the padded JPEG: read back with exiv2, and with exiftool as a reader of
// its own. The tagged sources are made here: exiftool writes the tags into
// pictures the fixtures encode, the way photo software tags them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exiv2/exiv2.hpp>
#include <memory>
#include <optional>
#include <string>

#include "engine/exif_orientation.h"
#include "engine/fitting_pipeline.h"
#include "engine/jpeg_writer.h"
#include "engine/metadata_blocks.h"
#include "engine/output_spec.h"
#include "tests/support/fixtures.h"
#include "tests/support/format_fixtures.h"

namespace velmora {
namespace {

using test::TempDir;
namespace fs = std::filesystem;

std::string Shell(const std::string& command) {
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::string text;
  if (!pipe) return text;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, pipe.get()) != nullptr) text += buffer;
  return text;
}

std::string Quoted(const fs::path& p) { return "'" + p.string() + "'"; }

// Writes the story every source carries with exiftool: EXIF date taken,
// make, model, copyright and GPS; XMP title and subject; and IPTC keywords
// where the format holds IPTC.
void Tag(const fs::path& file, bool iptc, const std::string& more = {}) {
  const std::string command =
      "exiftool -q -q -m -overwrite_original -EXIF:DateTimeOriginal='2024:05:17 09:30:00' "
      "-EXIF:Make='Velmora Test Camera Co.' -EXIF:Model='Model 7' "
      "-EXIF:Copyright='(c) A. Photographer' -GPSLatitude=48.85 -GPSLatitudeRef=N "
      "-XMP-dc:Title='Harbour at dawn' -XMP-dc:Subject=boats " +
      std::string(iptc ? "-IPTC:Keywords=harbour " : "") + more + " " + Quoted(file);
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

// The same story as blocks of their own, for the sources built by hand.
std::vector<std::uint8_t> StoryExif() {
  Exiv2::ExifData exif;
  exif["Exif.Image.Make"] = "Velmora Test Camera Co.";
  exif["Exif.Image.Model"] = "Model 7";
  exif["Exif.Image.Copyright"] = "(c) A. Photographer";
  exif["Exif.Photo.DateTimeOriginal"] = "2024:05:17 09:30:00";
  exif["Exif.GPSInfo.GPSVersionID"] = "2 3 0 0";
  exif["Exif.GPSInfo.GPSLatitudeRef"] = "N";
  exif["Exif.GPSInfo.GPSLatitude"] = "48/1 51/1 0/1";
  Exiv2::Blob blob;
  Exiv2::ExifParser::encode(blob, Exiv2::littleEndian, exif);
  return {blob.begin(), blob.end()};
}

std::string StoryXmp() {
  Exiv2::XmpData xmp;
  xmp["Xmp.dc.title"] = "lang=x-default Harbour at dawn";
  Exiv2::XmpTextValue subject;
  subject.read("boats");
  xmp.add(Exiv2::XmpKey("Xmp.dc.subject"), &subject);
  std::string packet;
  Exiv2::XmpParser::encode(packet, xmp);
  return packet;
}

std::vector<std::uint8_t> StoryIptc() {
  Exiv2::IptcData iptc;
  iptc["Iptc.Application2.Keywords"] = "harbour";
  const Exiv2::DataBuf data = Exiv2::IptcParser::encode(iptc);
  return {data.pData_, data.pData_ + data.size_};
}

// A profile as ImageMagick writes it into a PNG: name, length, hex lines.
std::string RawProfile(const std::string& name, const std::vector<std::uint8_t>& bytes) {
  char length[16];
  std::snprintf(length, sizeof length, "%8zu", bytes.size());
  std::string text = "\n" + name + "\n" + length + "\n";
  static const char kHex[] = "0123456789abcdef";
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    text += kHex[bytes[i] >> 4];
    text += kHex[bytes[i] & 15];
    if (i % 36 == 35) text += '\n';
  }
  return text + "\n";
}

std::vector<std::uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }

// A picture of four coloured quarters, so that a turn shows.
Picture Quarters(std::uint32_t w, std::uint32_t h) {
  Picture p(w, h);
  for (std::uint32_t y = 0; y < h; ++y)
    for (std::uint32_t x = 0; x < w; ++x)
      p.SetPixel(x, y,
                 y < h / 2 ? (x < w / 2 ? 0xE02020 : 0x20E020) : (x < w / 2 ? 0x2020E0 : 0xF0F0F0));
  return p;
}

struct Source {
  const char* name;
  // Writes the tagged source into the folder and gives its name.
  fs::path (*make)(const fs::path& dir);
  bool iptc;  // whether the format holds IPTC keywords
};

const Source kSources[] = {
    {"Jpeg",
     [](const fs::path& dir) {
       const fs::path f = dir / "in.jpg";
       EXPECT_TRUE(WriteJpeg(Quarters(16, 12), f).ok());
       Tag(f, true);
       return f;
     },
     true},
    // exiftool writes EXIF as an eXIf chunk, XMP as an iTXt chunk and IPTC
    // as ImageMagick's raw profile.
    {"PngWithExifChunkAndXmpText",
     [](const fs::path& dir) {
       const fs::path f = dir / "in.png";
       test::WritePng(Quarters(16, 12), f);
       Tag(f, true);
       return f;
     },
     true},
    {"PngWithImageMagickRawProfiles",
     [](const fs::path& dir) {
       const fs::path f = dir / "in.png";
       std::vector<std::uint8_t> exif = Bytes({"Exif\0\0", 6});
       const std::vector<std::uint8_t> tiff = StoryExif();
       exif.insert(exif.end(), tiff.begin(), tiff.end());
       const test::PngText texts[] = {
           {test::PngText::Compressed, "Raw profile type exif", RawProfile("exif", exif)},
           {test::PngText::Plain, "Raw profile type xmp", RawProfile("xmp", Bytes(StoryXmp()))},
           {test::PngText::Compressed, "Raw profile type iptc", RawProfile("iptc", StoryIptc())},
       };
       test::WritePngWithText(f, Quarters(16, 12), texts);
       return f;
     },
     true},
    // HEIF and WebP have no place for IPTC that readers agree on.
    {"Heic",
     [](const fs::path& dir) {
       const fs::path f = dir / "in.heic";
       test::WriteHeif(Quarters(16, 12), f);
       Tag(f, false);
       return f;
     },
     false},
    {"Avif",
     [](const fs::path& dir) {
       const fs::path f = dir / "in.avif";
       test::WriteHeif(Quarters(16, 12), f, {.avif = true});
       Tag(f, false);
       return f;
     },
     false},
    {"Webp",
     [](const fs::path& dir) {
       const fs::path f = dir / "in.webp";
       test::WriteWebp(Quarters(16, 12), f);
       Tag(f, false);
       return f;
     },
     false},
    {"Tiff",
     [](const fs::path& dir) {
       const fs::path f = dir / "in.tif";
       const Picture p = Quarters(16, 12);
       test::WriteTiff(f, {16, 12, 2, 8, 3}, {p.pixels.data(), p.RowBytes() * p.height});
       Tag(f, true);
       return f;
     },
     true},
};

template <class Data>
std::optional<std::string> Value(const Data& data, const std::string& key) {
  for (const auto& d : data)
    if (d.key() == key) return d.toString();
  return std::nullopt;
}

struct Output {
  ItemResult result;
  Exiv2::ExifData exif;
  Exiv2::XmpData xmp;
  Exiv2::IptcData iptc;
};

Output Pad(const fs::path& input, const fs::path& output) {
  Output o;
  o.result = ProcessItem(OutputSpecFor(test::PrintSettings(PrintSize::X6)), input, output);
  EXPECT_EQ(o.result.outcome, ItemOutcome::Written);
  if (o.result.outcome != ItemOutcome::Written) return o;
  auto image = Exiv2::ImageFactory::open(output.string());
  image->readMetadata();
  o.exif = image->exifData();
  o.xmp = image->xmpData();
  o.iptc = image->iptcData();
  return o;
}

class MetadataFromEveryFormat : public testing::TestWithParam<Source> {};

TEST_P(MetadataFromEveryFormat, ReachesThePaddedJpeg) {
  const Source& c = GetParam();
  TempDir dir;
  const fs::path input = c.make(dir.path());
  const Output o = Pad(input, dir / "print.jpg");
  EXPECT_FALSE(o.result.metadataUnreadable);
  EXPECT_EQ(Value(o.exif, "Exif.Photo.DateTimeOriginal"), "2024:05:17 09:30:00");
  EXPECT_EQ(Value(o.exif, "Exif.Image.Make"), "Velmora Test Camera Co.");
  EXPECT_EQ(Value(o.exif, "Exif.Image.Model"), "Model 7");
  EXPECT_EQ(Value(o.exif, "Exif.Image.Copyright"), "(c) A. Photographer");
  EXPECT_EQ(Value(o.exif, "Exif.GPSInfo.GPSLatitudeRef"), "N");
  EXPECT_TRUE(Value(o.exif, "Exif.GPSInfo.GPSLatitude").has_value());
  EXPECT_EQ(Value(o.exif, "Exif.Image.Orientation"), "1");
  EXPECT_EQ(Value(o.xmp, "Xmp.dc.title"), "lang=\"x-default\" Harbour at dawn");
  EXPECT_EQ(Value(o.xmp, "Xmp.dc.subject"), "boats");
  EXPECT_EQ(Value(o.iptc, "Iptc.Application2.Keywords"),
            c.iptc ? std::optional<std::string>("harbour") : std::nullopt);
  // The picture's own layout (strips, sizes of a TIFF) is not photo information.
  EXPECT_FALSE(Value(o.exif, "Exif.Image.StripOffsets").has_value());

  const std::string tags = Shell(
      "exiftool -s -s -s -f -n -DateTimeOriginal -Make -Model -Copyright -GPSLatitude "
      "-Orientation -Title -Subject -Keywords " +
      Quoted(dir / "print.jpg") + " 2>&1");
  EXPECT_EQ(tags, std::string("2024:05:17 09:30:00\nVelmora Test Camera Co.\nModel 7\n"
                              "(c) A. Photographer\n48.85\n1\nHarbour at dawn\nboats\n") +
                      (c.iptc ? "harbour\n" : "-\n"));
}

INSTANTIATE_TEST_SUITE_P(Formats, MetadataFromEveryFormat, testing::ValuesIn(kSources),
                         [](const auto& info) { return std::string(info.param.name); });

// A source whose stored pixels lie on their side, with EXIF orientation 6.
struct TurnedSource {
  const char* name;
  fs::path (*make)(const fs::path& dir, const Picture& stored);
  int shownTurn;  // the turn a viewer applies to the stored pixels
};

const TurnedSource kTurnedSources[] = {
    // WebP has no turn of its own: its EXIF orientation turns the pixels.
    {"WebpExifOrientation",
     [](const fs::path& dir, const Picture& stored) {
       const fs::path f = dir / "in.webp";
       test::WriteWebp(stored, f);
       Tag(f, false, "-Orientation#=6 -ExifImageWidth=16 -ExifImageHeight=12");
       return f;
     },
     6},
    // HEIF turns by its own boxes, which libheif applies; the EXIF
    // orientation beside them must not turn the pixels a second time.
    {"HeifBoxesWithExifOrientation",
     [](const fs::path& dir, const Picture& stored) {
       const fs::path f = dir / "in.heic";
       test::WriteHeif(stored, f, {.orientation = 6, .quality = 100});
       Tag(f, false, "-Orientation#=6 -ExifImageWidth=16 -ExifImageHeight=12");
       return f;
     },
     6},
};

class MetadataOfTurnedSource : public testing::TestWithParam<TurnedSource> {};

TEST_P(MetadataOfTurnedSource, ComesOutUprightStatingIt) {
  const TurnedSource& c = GetParam();
  TempDir dir;
  const Picture stored = Quarters(16, 12);
  const fs::path input = c.make(dir.path(), stored);
  const Output o = Pad(input, dir / "print.jpg");
  ASSERT_EQ(o.result.outcome, ItemOutcome::Written);
  const Result<Picture> written = TryToOpenPictureFile(dir / "print.jpg");
  ASSERT_TRUE(written.ok());
  EXPECT_EQ(Value(o.exif, "Exif.Image.Orientation"), "1");
  EXPECT_EQ(Value(o.exif, "Exif.Photo.PixelXDimension"), std::to_string(written->width));
  EXPECT_EQ(Value(o.exif, "Exif.Photo.PixelYDimension"), std::to_string(written->height));
  EXPECT_EQ(Value(o.exif, "Exif.Image.XResolution"), std::to_string(o.result.dotsPerInch) + "/1");
  EXPECT_FALSE(Value(o.exif, "Exif.Thumbnail.JPEGInterchangeFormat").has_value());
  // Upright: portrait, and each quarter where a viewer shows it. The
  // picture sits in the middle of its border, so the quarters' centres lie
  // a quarter of the upright picture's sides from the middle.
  const Picture upright = ApplyOrientation(stored, c.shownTurn);
  EXPECT_LT(written->width, written->height);
  const std::int64_t cx = written->width / 2, cy = written->height / 2;
  const std::int64_t ux = upright.width / 2, uy = upright.height / 2;
  for (int qy : {-1, 1})
    for (int qx : {-1, 1}) {
      SCOPED_TRACE(testing::Message() << "quarter " << qx << "," << qy);
      const Color want = upright.Pixel(static_cast<std::uint32_t>(ux + qx * ux / 2),
                                       static_cast<std::uint32_t>(uy + qy * uy / 2));
      const Color got = written->Pixel(static_cast<std::uint32_t>(cx + qx * ux / 2),
                                       static_cast<std::uint32_t>(cy + qy * uy / 2));
      EXPECT_LE(test::ColorDistance(want, got), 60) << std::hex << want << " " << got;
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, MetadataOfTurnedSource, testing::ValuesIn(kTurnedSources),
                         [](const auto& info) { return std::string(info.param.name); });

// A source whose photo information is damaged or too large: the picture is
// written, the block left out, and the row's note says so. "{xmp}" in a
// text stands for a sound packet, "{oversized}" for one over the bound.
struct HostileSource {
  const char* name;
  std::vector<test::PngText> texts;
  bool keepsTitle;  // whether a sound XMP packet beside it still comes through
};

const HostileSource kHostileSources[] = {
    {"XmpTextThatIsNotXml",
     {{test::PngText::International, "XML:com.adobe.xmp", "<x:xmpmeta><rdf:RDF><unclosed"}},
     false},
    {"RawProfileWithBadHex",
     {{test::PngText::Compressed, "Raw profile type exif", "\nexif\n       4\n4578zz66\n"},
      {test::PngText::International, "XML:com.adobe.xmp", "{xmp}"}},
     true},
    {"RawProfileShorterThanItsLength",
     {{test::PngText::Compressed, "Raw profile type iptc", "\niptc\n    4000\n1c0219\n"},
      {test::PngText::International, "XML:com.adobe.xmp", "{xmp}"}},
     true},
    {"RawProfileWithoutLength",
     {{test::PngText::Plain, "Raw profile type exif", "\nexif\nnot a length\n00\n"},
      {test::PngText::International, "XML:com.adobe.xmp", "{xmp}"}},
     true},
    {"XmpOverTheBound", {{test::PngText::Compressed, "XML:com.adobe.xmp", "{oversized}"}}, false},
    {"RawProfileOverTheBound",
     {{test::PngText::Compressed, "Raw profile type exif", "\nexif\n99999999\n00\n"},
      {test::PngText::International, "XML:com.adobe.xmp", "{xmp}"}},
     true},
};

class MetadataHostileSource : public testing::TestWithParam<HostileSource> {};

TEST_P(MetadataHostileSource, WritesThePictureAndNotesTheBlockLeftOut) {
  const HostileSource& c = GetParam();
  TempDir dir;
  std::vector<test::PngText> texts = c.texts;
  for (test::PngText& t : texts) {
    if (t.text == "{xmp}") t.text = StoryXmp();
    if (t.text == "{oversized}") t.text = std::string(kMostMetadataBytes + 1, ' ') + StoryXmp();
  }
  test::WritePngWithText(dir / "in.png", Quarters(16, 12), texts);
  const Output o = Pad(dir / "in.png", dir / "print.jpg");
  ASSERT_EQ(o.result.outcome, ItemOutcome::Written);
  EXPECT_TRUE(TryToOpenPictureFile(dir / "print.jpg").ok());
  EXPECT_TRUE(o.result.metadataUnreadable);
  EXPECT_TRUE(o.exif.empty());
  EXPECT_EQ(Value(o.xmp, "Xmp.dc.title").has_value(), c.keepsTitle);
}

INSTANTIATE_TEST_SUITE_P(Png, MetadataHostileSource, testing::ValuesIn(kHostileSources),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// A JPEG's XMP too large for one segment goes on in extension segments.

constexpr char kGuid[] = "0123456789ABCDEF0123456789ABCDEF";
constexpr std::string_view kExtensionName{"http://ns.adobe.com/xmp/extension/\0", 35};

// As photo editors write it, naming its extension in an attribute.
std::string MainPacket(const std::string& guid) {
  return "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF "
         "xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\"><rdf:Description "
         "rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\" "
         "xmlns:xmpNote=\"http://ns.adobe.com/xmp/note/\" xmpNote:HasExtendedXMP=\"" +
         guid +
         "\"><dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">Harbour at "
         "dawn</rdf:li></rdf:Alt></dc:title></rdf:Description></rdf:RDF></x:xmpmeta>";
}

std::string ExtensionPacket() {
  Exiv2::XmpData xmp;
  xmp["Xmp.dc.description"] = "lang=x-default " + std::string(2000, 'w') + " the long story";
  std::string packet;
  Exiv2::XmpParser::encode(packet, xmp, Exiv2::XmpParser::omitPacketWrapper);
  return packet;
}

// One extension segment: GUID, full length and offset (big-endian), data.
std::vector<std::uint8_t> ExtensionSegment(const std::string& guid, std::uint32_t fullLength,
                                           std::uint32_t offset, std::string_view data) {
  std::string s = std::string(kExtensionName) + guid;
  for (std::uint32_t v : {fullLength, offset})
    for (int shift = 24; shift >= 0; shift -= 8) s += static_cast<char>(v >> shift);
  s += data;
  return Bytes(s);
}

// A JPEG with the main packet and the given APP1 segments right after SOI.
void WriteWithSegments(const fs::path& file, const std::string& mainPacket,
                       const std::vector<std::vector<std::uint8_t>>& segments) {
  JpegOptions options;
  options.xmpApp1 = Bytes(std::string("http://ns.adobe.com/xap/1.0/\0", 29) + mainPacket);
  ASSERT_TRUE(WriteJpeg(Quarters(16, 12), file, options).ok());
  std::vector<std::uint8_t> bytes = test::ReadBytes(file);
  std::vector<std::uint8_t> inserted;
  for (const auto& s : segments) {
    const std::size_t length = s.size() + 2;
    inserted.insert(inserted.end(), {0xFF, 0xE1, static_cast<std::uint8_t>(length >> 8),
                                     static_cast<std::uint8_t>(length)});
    inserted.insert(inserted.end(), s.begin(), s.end());
  }
  bytes.insert(bytes.begin() + 2, inserted.begin(), inserted.end());
  test::WriteBytes(file, bytes);
}

using Segments = std::vector<std::vector<std::uint8_t>>;

struct ExtendedCase {
  const char* name;
  std::string mainGuid;
  // The segments, from the extension packet `e`.
  Segments (*segments)(const std::string& e);
  bool merged;  // the extension's description comes through
  bool noted;   // the row's note says something was left out
};

std::uint32_t Size(const std::string& e) { return static_cast<std::uint32_t>(e.size()); }

const ExtendedCase kExtendedCases[] = {
    {"TwoSegmentsInOrder", kGuid,
     [](const std::string& e) {
       return Segments{ExtensionSegment(kGuid, Size(e), 0, e.substr(0, 1000)),
                       ExtensionSegment(kGuid, Size(e), 1000, e.substr(1000))};
     },
     true, false},
    {"TwoSegmentsOutOfOrder", kGuid,
     [](const std::string& e) {
       return Segments{ExtensionSegment(kGuid, Size(e), 1000, e.substr(1000)),
                       ExtensionSegment(kGuid, Size(e), 0, e.substr(0, 1000))};
     },
     true, false},
    {"GuidTheMainPacketDoesNotName", "FEDCBA9876543210FEDCBA9876543210",
     [](const std::string& e) { return Segments{ExtensionSegment(kGuid, Size(e), 0, e)}; }, false,
     true},
    {"SegmentMissing", kGuid,
     [](const std::string& e) {
       return Segments{ExtensionSegment(kGuid, Size(e), 0, e.substr(0, 1000))};
     },
     false, true},
    {"SegmentsOverlapping", kGuid,
     [](const std::string& e) {
       return Segments{ExtensionSegment(kGuid, Size(e), 0, e.substr(0, 1000)),
                       ExtensionSegment(kGuid, Size(e), 900, e.substr(900))};
     },
     false, true},
    {"SegmentPastTheFullLength", kGuid,
     [](const std::string& e) {
       return Segments{ExtensionSegment(kGuid, Size(e), 0, e),
                       ExtensionSegment(kGuid, Size(e), Size(e) - 10, e.substr(0, 100))};
     },
     false, true},
    {"ExtensionThatIsNotXml", kGuid,
     [](const std::string&) {
       const std::string bad = "<x:xmpmeta><rdf:RDF><unclosed";
       return Segments{ExtensionSegment(kGuid, Size(bad), 0, bad)};
     },
     false, true},
};

class JpegExtendedXmp : public testing::TestWithParam<ExtendedCase> {};

TEST_P(JpegExtendedXmp, MergesOnlyAWholeMatchingExtension) {
  const ExtendedCase& c = GetParam();
  TempDir dir;
  WriteWithSegments(dir / "in.jpg", MainPacket(c.mainGuid), c.segments(ExtensionPacket()));
  const Output o = Pad(dir / "in.jpg", dir / "print.jpg");
  ASSERT_EQ(o.result.outcome, ItemOutcome::Written);
  EXPECT_EQ(o.result.metadataUnreadable, c.noted);
  EXPECT_EQ(Value(o.xmp, "Xmp.dc.title"), "lang=\"x-default\" Harbour at dawn");
  const std::optional<std::string> description = Value(o.xmp, "Xmp.dc.description");
  EXPECT_EQ(description.has_value() && description->ends_with("the long story"), c.merged);
  // The output holds one packet: it names no extension.
  EXPECT_FALSE(Value(o.xmp, "Xmp.xmpNote.HasExtendedXMP").has_value());
}

INSTANTIATE_TEST_SUITE_P(Segments, JpegExtendedXmp, testing::ValuesIn(kExtendedCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// A TIFF file's directories, built by hand: what is sound is gathered, what
// points past the file or over the bounds is left out and noted, and a
// directory that points back at itself ends.
struct TiffDirectoryCase {
  const char* name;
  std::uint16_t entries;  // the first directory's count
  std::uint32_t modelAt;  // where Model's 8 characters lie
  std::uint32_t exifAt;   // where the EXIF directory lies
  bool model;             // Model reaches the block
  bool leftOut;           // the note says something was left out
};

std::vector<std::uint8_t> TiffWithDirectories(const TiffDirectoryCase& c) {
  std::vector<std::uint8_t> b = {'I', 'I', 42, 0, 8, 0, 0, 0};  // first directory at 8
  auto put = [&](std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  put(c.entries, 2);
  put(272, 2), put(2, 2), put(8, 4), put(c.modelAt, 4);   // Model, ASCII
  put(34665, 2), put(4, 2), put(1, 4), put(c.exifAt, 4);  // the EXIF directory
  put(0, 4);                                              // no next directory
  for (char ch : std::string_view("Model 7\0", 8))
    b.push_back(static_cast<std::uint8_t>(ch));                                 // at 38
  put(1, 2);                                                                    // at 46
  put(0x9003, 2), put(2, 2), put(4, 4), b.insert(b.end(), {'2', '0', '2', 0});  // a date
  put(0, 4);
  return b;
}

const TiffDirectoryCase kTiffDirectories[] = {
    {"Sound", 2, 38, 46, true, false},
    {"ExifDirectoryPastTheEnd", 2, 38, 0xFFFFFF00u, true, true},
    {"ExifDirectoryIsTheFirstAgain", 2, 38, 8, true, false},
    {"ValuePastTheEnd", 2, 0xFFFF, 46, false, true},
    {"CountOverTheBound", 0xFFFF, 38, 46, false, true},
};

class TiffDirectories : public testing::TestWithParam<TiffDirectoryCase> {};

TEST_P(TiffDirectories, GatherWhatIsSound) {
  const TiffDirectoryCase& c = GetParam();
  const std::vector<std::uint8_t> file = TiffWithDirectories(c);
  const ReadAt read = [&](std::uint64_t at, std::uint8_t* out, std::size_t n) {
    if (at > file.size() || n > file.size() - at) return false;
    std::copy_n(file.begin() + static_cast<std::ptrdiff_t>(at), n, out);
    return true;
  };
  PictureInfo info;
  ReadTiffMetadata(read, file.size(), info);
  EXPECT_EQ(info.metadataLeftOut, c.leftOut);
  Exiv2::ExifData exif;
  if (!info.exif.empty())
    Exiv2::ExifParser::decode(exif, info.exif.data(), static_cast<std::uint32_t>(info.exif.size()));
  EXPECT_EQ(Value(exif, "Exif.Image.Model"),
            c.model ? std::optional<std::string>("Model 7") : std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Tiff, TiffDirectories, testing::ValuesIn(kTiffDirectories),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora
