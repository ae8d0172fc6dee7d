// SPDX-License-Identifier: GPL-3.0-or-later
// Every way a picture can fail, from a real bad input: the reason the
// engine gives it, the cell the results row shows and the sentence a
// person reads. Nothing here reads a codec library's message.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>

#include "engine/fitting_pipeline.h"
#include "engine/jpeg_writer.h"
#include "engine/output_spec.h"
#include "tests/support/fixtures.h"
#include "workflows/results_row.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// A small whole JPEG: 40 x 30, baseline.
void WriteSmallJpeg(const fs::path& path) {
  // An ASSERT in a helper returning void ends only the helper, so callers carry on after a failed
  // write.
  ASSERT_TRUE(WriteJpeg(test::SolidPicture(40, 30, 0x336699), path).ok());
}

// The offset of the first frame header (FF C0, a baseline SOF).
std::size_t FrameHeader(const Bytes& jpeg) {
  // The bound i + 1 < size keeps the pair in range, so an empty or one-byte input finds nothing.
  for (std::size_t i = 0; i + 1 < jpeg.size(); ++i)
    if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) return i;
  // Zero means not found; a JPEG begins with FF D8, so a real frame header is never at offset
  // zero.
  return 0;
}

// A small JPEG changed by `change` (given the bytes and the frame header's
// offset).
void WriteChangedJpeg(const fs::path& path,
                      const std::function<void(Bytes&, std::size_t)>& change) {
  WriteSmallJpeg(path);
  Bytes bytes = test::ReadBytes(path);
  const std::size_t sof = FrameHeader(bytes);
  // Refuses to change a file without a frame header, where the change would hit the wrong bytes.
  ASSERT_GT(sof, 0u);
  change(bytes, sof);
  // The changed bytes replace the written file, so the job reads the altered version.
  test::WriteBytes(path, bytes);
}

// What a case sets up in `dir`: the input, the output, and how the job runs.
struct Job {
  fs::path input;
  fs::path output;
  // The default options; cases tighten one limit at a time.
  ProcessOptions options{};
  OutputSpec spec = OutputSpecFor(test::PrintSettings(PrintSize::X6));
};

struct ReasonCase {
  const char* name;
  // Builds the case's files inside the fresh folder it is given and says which paths the job uses.
  std::function<Job(const fs::path& dir)> make;
  FailureKind kind;
  const char* cell;      // what the row says after "Failed"
  std::string sentence;  // in English, with `dir` written as <dir>
};

// gtest prints a parameter through this overload, so a failing case shows its name instead of the
// bytes of its function member.
void PrintTo(const ReasonCase& c, std::ostream* os) { *os << c.name; }

std::string WithDir(std::string text, const std::string& dir) {
  // Replaces every <dir>, five characters long, with the folder's path.
  for (std::size_t at; (at = text.find("<dir>")) != std::string::npos;) text.replace(at, 5, dir);
  return text;
}

const ReasonCase kReasons[] = {
    {"TextNamedJpeg",
     [](const fs::path& dir) {
       // Text with a JPEG name: the sentence says it is not a JPEG picture.
       std::ofstream(dir / "notes.jpg") << "shopping list: milk, eggs";
       return Job{dir / "notes.jpg", dir / "out.jpg"};
     },
     FailureKind::NotAPicture, "to open", "Could not be opened: the file is not a JPEG picture"},
    {"UnknownContentAndName",
     [](const fs::path& dir) {
       // With neither name nor content naming a format, the sentence speaks of pictures in
       // general.
       std::ofstream(dir / "notes.txt") << "shopping list: milk, eggs";
       return Job{dir / "notes.txt", dir / "out.jpg"};
     },
     FailureKind::NotAPicture, "to open",
     "Could not be opened: the file is not a picture in a format this program reads"},
    {"AFolder",
     [](const fs::path& dir) {
       // A folder with a picture's name is no regular file.
       fs::create_directory(dir / "album.jpg");
       return Job{dir / "album.jpg", dir / "out.jpg"};
     },
     FailureKind::NotAFile, "to open",
     "Could not be opened: not a regular file (a folder, a device or a pipe)"},
    {"CutShortJpeg",
     [](const fs::path& dir) {
       WriteSmallJpeg(dir / "cut.jpg");
       Bytes bytes = test::ReadBytes(dir / "cut.jpg");
       // Keeps the first three quarters, so the file ends part way through.
       bytes.resize(bytes.size() * 3 / 4);
       test::WriteBytes(dir / "cut.jpg", bytes);
       return Job{dir / "cut.jpg", dir / "out.jpg"};
     },
     FailureKind::Damaged, "to open",
     "Could not be opened: the JPEG picture is damaged or cut short"},
    {"TwelveBitJpeg",
     [](const fs::path& dir) {
       // The frame header's sample precision: FF C0, length (2), precision.
       WriteChangedJpeg(dir / "deep.jpg", [](Bytes& b, std::size_t sof) { b[sof + 4] = 12; });
       return Job{dir / "deep.jpg", dir / "out.jpg"};
     },
     FailureKind::Unsupported, "to open",
     "Could not be opened: the file is a kind of JPEG picture this program does not read"},
    {"LosslessJpeg",
     [](const fs::path& dir) {
       // SOF3, the lossless process, in place of the baseline's SOF0.
       WriteChangedJpeg(dir / "lossless.jpg", [](Bytes& b, std::size_t sof) { b[sof + 1] = 0xC3; });
       return Job{dir / "lossless.jpg", dir / "out.jpg"};
     },
     FailureKind::Unsupported, "to open",
     "Could not be opened: the file is a kind of JPEG picture this program does not read"},
    {"CameraRaw",
     [](const fs::path& dir) {
       // Only the CR2 ending marks this as camera raw; the content is plain text.
       std::ofstream(dir / "IMG_1.CR2") << "raw sensor data";
       return Job{dir / "IMG_1.CR2", dir / "out.jpg"};
     },
     FailureKind::CameraRaw, "to open",
     "Could not be opened: a camera raw file; this program reads JPEG, PNG, GIF, HEIF, AVIF, "
     "WebP and TIFF"},
    {"OverThePixelLimit",
     [](const fs::path& dir) {
       WriteSmallJpeg(dir / "big.jpg");
       Job job{dir / "big.jpg", dir / "out.jpg"};
       // The sentence gives this limit of 1000 pixels as 0.001 megapixels.
       job.options.readLimits.maxPixels = 1000;  // 40 x 30 is 1200
       return job;
     },
     FailureKind::TooLarge, "too large",
     "Too large to resize: 40 x 30 pixels, over the limit of 0.001 megapixels"},
    {"OverTheSideLimit",
     [](const fs::path& dir) {
       WriteSmallJpeg(dir / "wide.jpg");
       Job job{dir / "wide.jpg", dir / "out.jpg"};
       // The width of 40 is over this side limit of 32.
       job.options.readLimits.maxSide = 32;
       return job;
     },
     FailureKind::TooLarge, "too large",
     "Too large to resize: 40 x 30 pixels, a side over the limit of 32 pixels"},
    {"PaddedOverTheLimit",
     [](const fs::path& dir) {
       WriteSmallJpeg(dir / "pad.jpg");
       Job job{dir / "pad.jpg", dir / "out.jpg"};
       // The pixel limit stays at its default, which the sentence reports as 250 megapixels.
       job.options.canvasLimits.maxSide = 40;  // 4x6 pads 40 x 30 to 45 x 30
       return job;
     },
     FailureKind::TooLarge, "too large",
     "Too large to resize: padded, the picture would be 45 x 30 pixels, over the limit of 40 "
     "pixels a side or 250 megapixels"},
    {"OverTheFileSizeLimit",
     [](const fs::path& dir) {
       // Noise compresses poorly, so the output cannot get under 100 bytes even at quality 50, the
       // lowest the sentence names.
       test::WritePng(test::NoisePicture(60, 40), dir / "noise.png");
       Job job{dir / "noise.png", dir / "out.jpg"};
       job.spec.maxBytes = 100;
       return job;
     },
     FailureKind::TooLarge, "too large",
     "Too large to resize: the file would be larger than the limit of 100 bytes even at quality "
     "50"},
    {"DecoderOutOfMemory",
     [](const fs::path& dir) {
       WriteSmallJpeg(dir / "hungry.jpg");
       Job job{dir / "hungry.jpg", dir / "out.jpg"};
       // Set far below what decoding the picture needs, so the decoder runs out and the row shows
       // too large.
       job.options.readLimits.maxDecoderMemory = 1000;
       return job;
     },
     FailureKind::OutOfMemory, "too large", "Too large to resize: not enough memory"},
    {"MissingOutputFolder",
     [](const fs::path& dir) {
       WriteSmallJpeg(dir / "a.jpg");
       // Neither no nor no/such exists; the sentence ends with the system's text for that error.
       return Job{dir / "a.jpg", dir / "no" / "such" / "out.jpg"};
     },
     FailureKind::Write, "to write",
     "Could not be written: <dir>/no/such/out.jpg: No such file or directory"},
    {"OutputIsTheInput",
     [](const fs::path& dir) {
       WriteSmallJpeg(dir / "a.jpg");
       // The same path for both; the check at the end of the test lets the output exist here since
       // it is the input.
       return Job{dir / "a.jpg", dir / "a.jpg"};
     },
     FailureKind::OutputIsInput, "to write",
     "Could not be written: the output <dir>/a.jpg is the picture itself"},
    {"VanishedBehindALink",
     [](const fs::path& dir) {
       // The link points to a file that was never made.
       fs::create_symlink(dir / "moved-away.jpg", dir / "link.jpg");
       return Job{dir / "link.jpg", dir / "out.jpg"};
     },
     FailureKind::Gone, "to open", "Could not be opened: the picture is gone: <dir>/link.jpg"},
};

class FailureReasons : public testing::TestWithParam<ReasonCase> {};

TEST_P(FailureReasons, SayWhatWentWrongInPlainWords) {
  const ReasonCase& c = GetParam();
  test::TempDir dir;
  // Each case gets an empty folder of its own.
  const Job job = c.make(dir.path());
  const ItemResult result = ProcessItem(job.spec, job.input, job.output, job.options);
  ASSERT_EQ(result.outcome, ItemOutcome::Failed);
  ASSERT_TRUE(result.failure);
  // On a wrong kind, the failure's detail is printed to help find the cause.
  EXPECT_EQ(result.failure->kind, c.kind) << result.failure->detail;
  const ResultsRow row = FormatResultsRow(result);
  // The row is a list of cells; the one after Failed holds the reason's short form.
  const auto failed = std::find(row.begin(), row.end(), "Failed");
  ASSERT_NE(failed, row.end());
  EXPECT_EQ(*(failed + 1), c.cell);
  // The expected sentence has <dir> in place of the temporary folder, whose path is known only
  // when the test runs.
  EXPECT_EQ(English(FailureSentence(*result.failure)), WithDir(c.sentence, dir.path().string()));
  // A failed item leaves no output behind, except where the output is the input itself.
  EXPECT_FALSE(fs::exists(job.output) && job.output != job.input);
}

INSTANTIATE_TEST_SUITE_P(BadInputs, FailureReasons, testing::ValuesIn(kReasons),
                         [](const auto& info) { return std::string(info.param.name); });

// A picture listed for a job and gone before its turn.
TEST(FailureReasons, APictureGoneBeforeItsTurn) {
  // The Gone failure is built from the path alone, and its sentence names that path.
  const ItemResult gone = MissingPicture("/pictures/gone.jpg");
  ASSERT_TRUE(gone.failure);
  EXPECT_EQ(gone.failure->kind, FailureKind::Gone);
  EXPECT_EQ(English(FailureSentence(*gone.failure)),
            "Could not be opened: the picture is gone: /pictures/gone.jpg");
}

// The sentence names its values apart from its pattern, for the window to
// translate the one and fill in the others.
TEST(FailureReasons, KeepTheValuesApartFromThePattern) {
  // The sentence's words keep a context and a pattern with %1 and %2 apart from the values that
  // fill them, path first and message second.
  const Words words = FailureSentence(WriteFailure("/prints/a.jpg", "No space left on device"));
  EXPECT_STREQ(words.pattern.context, "Failure");
  EXPECT_STREQ(words.pattern.text, "Could not be written: %1: %2");
  EXPECT_EQ(words.values, (std::vector<std::string>{"/prints/a.jpg", "No space left on device"}));
}

}  // namespace
}  // namespace velmora
