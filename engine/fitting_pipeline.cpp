// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/fitting_pipeline.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <new>
#include <string>
#include <system_error>
#include <vector>

#include "engine/atomic_file.h"
#include "engine/edge_colour.h"
#include "engine/jpeg_writer.h"
#include "engine/number_text.h"
#include "engine/output_folders.h"
#include "engine/output_name.h"
#include "engine/picture_reader.h"
#include "engine/size_limit.h"
#include "engine/srgb_conversion.h"

namespace velmora {
namespace {

void MarkFailed(ItemResult& result, Failure failure, Phase phase) {
  result.outcome = ItemOutcome::Failed;
  result.failure = std::move(failure);
  result.failedWhile = phase;
  result.output.clear();
}

// Where a failure that is not the codecs' own (memory, the file system)
// leaves the picture.
Phase PhaseSoFar(const ItemResult& result) { return result.fit ? Phase::Making : Phase::Reading; }

// The padded size: a frame on all four sides when one is asked for, and
// otherwise the plain padding to the print's ratio, exactly as without one.
FitGeometry FitFor(const OutputSpec& spec, double w, double h) {
  if (spec.frameInches == 0) return ComputeFit(w, h, spec.imageRatio);
  return ComputeFramedFit(w, h, {spec.printLongSide, spec.printShortSide, spec.frameInches});
}

// Writes a file already made in memory into the output.
Status WriteAll(std::FILE* out, const std::vector<std::uint8_t>& bytes) {
  if (std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size()) {
    Failure f = WriteFailure(std::strerror(errno));
    f.detail = "cannot write the file: " + f.reason;
    return f;
  }
  return {};
}

// Opens the picture with its rows in the colours the output is to have:
// in sRGB when the output asks for it and the picture's profile allows,
// and otherwise as the picture has them.
Result<std::unique_ptr<RowSource>> OpenForOutput(const OutputSpec& spec,
                                                 const std::filesystem::path& input,
                                                 OpenOptions open) {
  Result<std::unique_ptr<RowSource>> opened = OpenPicture(input, open);
  if (!opened || !spec.convertToSrgb) return opened;
  std::unique_ptr<RowSource> source = std::move(*opened);
  std::unique_ptr<RgbConversion> conversion = ConversionToSrgb(source->Info().icc);
  if (!conversion) return source;
  if (source->Layout() != PixelLayout::Rgb) {
    // The colours are converted in RGB: a JPEG that was to hand over its
    // own luma and chroma is opened again, decoding to RGB.
    source.reset();
    open.layout = LayoutChoice::RgbOnly;
    Result<std::unique_ptr<RowSource>> again = OpenPicture(input, open);
    if (!again) return again;
    source = std::move(*again);
    conversion = ConversionToSrgb(source->Info().icc);
    if (!conversion) return source;
  }
  return std::unique_ptr<RowSource>(
      std::make_unique<SrgbRows>(std::move(source), std::move(conversion)));
}

// Makes the picture into its file and leaves the file, whole but unnamed,
// in `made`; a failure leaves no file there.
void Process(const OutputSpec& spec, const std::filesystem::path& output,
             const ProcessOptions& options, MadeItem& made) {
  ItemResult& result = made.result;
  // A frame that leaves no room is refused before the picture is opened.
  if (spec.frameInches != 0 &&
      !FrameLeavesRoom({spec.printLongSide, spec.printShortSide, spec.frameInches}))
    return MarkFailed(
        result,
        TooLarge("a frame of " + FormatGeneral(spec.frameInches) +
                     " in leaves no room for the picture on a print " +
                     FormatGeneral(spec.printShortSide) + " in across",
                 Limit::Frame,
                 {FormatGeneral(spec.frameInches), FormatGeneral(spec.printShortSide)}),
        Phase::Making);
  const bool automatic = spec.border.kind == BorderKind::Automatic;
  OpenOptions open;
  open.layout = automatic ? LayoutChoice::RgbOnly : LayoutChoice::Native;
  open.limits = options.readLimits;
  Result<std::unique_ptr<RowSource>> opened = OpenForOutput(spec, result.input, open);
  if (!opened) return MarkFailed(result, opened.failure(), Phase::Reading);
  std::unique_ptr<RowSource> source = std::move(*opened);
  result.oldWidth = source->Width();
  result.oldHeight = source->Height();

  const FitGeometry g = FitFor(spec, source->Width(), source->Height());
  result.fit = g;
  if (!WithinLimits(g, options.canvasLimits))
    return MarkFailed(
        result,
        TooLarge("a padded size of " + FormatNumber(g.newW, "0") + " x " +
                     FormatNumber(g.newH, "0") + " pixels",
                 Limit::PaddedSize,
                 {FormatNumber(g.newW, "0"), FormatNumber(g.newH, "0"),
                  std::to_string(options.canvasLimits.maxSide),
                  FormatGeneral(static_cast<double>(options.canvasLimits.maxPixels) / 1e6)}),
        Phase::Making);

  // The colour was chosen in sRGB; in a picture that keeps a profile of
  // its own it is written as that profile codes it, so a grey border stays
  // grey in Adobe RGB or ProPhoto. An edge colour comes from the rows
  // themselves and is in their space already.
  const Color chosen = SrgbColourIn(spec.border.color, source->Info().icc);
  Color border = chosen;
  if (automatic) {
    // The edge colour needs the bottom row before the first output row can
    // be written, so the whole source is held.
    Result<HeldPicture> held = HoldWhole(*source);
    if (!held) return MarkFailed(result, held.failure(), Phase::Reading);
    const EdgeColorChoice choice =
        FindMostUsedEdgeColor(held->picture, chosen, spec.border.thresholdPercent);
    border = choice.color;
    result.edgeShare = choice.share;
    source = std::make_unique<PictureRowSource>(std::move(held->picture), std::move(held->info));
  }

  const std::filesystem::path& target = output;
  if (!options.outputRoot.empty())
    if (Status made = MakeFoldersBelow(options.outputRoot, target.parent_path()); !made)
      return MarkFailed(result, made.failure(), Phase::Making);
  Result<AtomicFile> file = AtomicFile::Create(target, options.outputRoot);
  if (!file) return MarkFailed(result, file.failure(), Phase::Making);
  JpegOptions jpeg;
  jpeg.encoding = spec.jpeg;
  jpeg.dotsPerInch = PrintDotsPerInch(g, spec.printLongSide);
  jpeg.iccProfile = source->Info().icc;
  const PictureInfo& info = source->Info();
  const JpegMetadata metadata =
      PrepareJpegMetadata({info.exif, info.xmp, info.iptc, info.xmpExtension}, spec.metadata,
                          {static_cast<std::uint32_t>(g.canvasW),
                           static_cast<std::uint32_t>(g.canvasH), jpeg.dotsPerInch});
  jpeg.exifApp1 = metadata.exifApp1;
  jpeg.xmpApp1 = metadata.xmpApp1;
  jpeg.iptcApp13 = metadata.iptcApp13;
  // A block the reader had to leave out counts only when some was to be kept.
  result.metadataUnreadable =
      metadata.unreadable || (info.metadataLeftOut && spec.metadata != MetadataPolicy::RemoveAll);
  result.makerNoteLeftOut = metadata.makerNoteDropped;
  result.exifLeftOut = metadata.exifDropped;
  int quality = spec.jpeg.quality;
  if (spec.maxBytes > 0) {
    // The quality is searched for in memory; the file is written once, whole.
    Result<SizedJpeg> sized =
        ComposeWithinSize(*source, g, border, jpeg, spec.maxBytes, options.decoding);
    if (!sized) {
      const Phase phase =
          CellOf(sized.failure().kind) == FailureCell::Open ? Phase::Reading : Phase::Making;
      return MarkFailed(result, sized.failure(), phase);
    }
    if (Status s = WriteAll(file->stream(), sized->bytes); !s)
      return MarkFailed(result, s.failure(), Phase::Making);
    quality = sized->quality;
  } else {
    JpegWriter writer;
    Status s = writer.Start(file->stream(), static_cast<std::uint32_t>(g.canvasW),
                            static_cast<std::uint32_t>(g.canvasH), source->Layout(), jpeg);
    if (s) s = Compose(*source, g, border, writer, options.decoding);
    if (s) s = writer.Finish();
    if (!s) {
      const Phase phase =
          CellOf(s.failure().kind) == FailureCell::Write ? Phase::Making : Phase::Reading;
      return MarkFailed(result, s.failure(), phase);
    }
  }
  made.target = target;
  made.existing = options.existing;
  made.dotsPerInch = jpeg.dotsPerInch;
  made.quality = quality;
  made.file.emplace(std::move(*file));
}

// Runs one step of the pipeline, turning what it throws into the item's
// failure, so that no exception leaves the engine.
template <typename Step>
void FailingOnExceptions(ItemResult& result, Step&& step) {
  try {
    step();
  } catch (const std::bad_alloc&) {
    MarkFailed(result, OutOfMemory(), PhaseSoFar(result));
  } catch (const std::system_error& e) {
    MarkFailed(result, WriteFailure(e.what()), PhaseSoFar(result));
  } catch (const std::exception& e) {
    MarkFailed(result, OpenFailure(e.what()), PhaseSoFar(result));
  }
}

}  // namespace

ItemResult ProcessItem(const OutputSpec& spec, const std::filesystem::path& input,
                       const std::filesystem::path& output, const ProcessOptions& options) {
  return CommitItem(MakeItem(spec, input, output, options));
}

MadeItem MakeItem(const OutputSpec& spec, const std::filesystem::path& input,
                  const std::filesystem::path& output, const ProcessOptions& options) {
  MadeItem made;
  ItemResult& result = made.result;
  std::error_code ec;
  // A broken link still counts as an entry: it gets a row saying it failed.
  if (input.empty() || output.empty() ||
      !std::filesystem::exists(std::filesystem::symlink_status(input, ec)))
    return made;
  result.input = input;
  result.name = input.filename().string();
  const auto outputStatus = std::filesystem::status(output, ec);
  if (std::filesystem::exists(outputStatus)) {
    if (std::filesystem::equivalent(input, output, ec)) {
      MarkFailed(result, OutputIsInput(output.string()), Phase::Reading);
      return made;
    }
    if (options.existing == ExistingFiles::Keep) {
      result.outcome = ItemOutcome::Kept;
      result.output = output;
      return made;
    }
  }
  FailingOnExceptions(result, [&] { Process(spec, output, options, made); });
  return made;
}

ItemResult CommitItem(MadeItem&& made) {
  // Taken over here, so that a file whose commit fails or throws is
  // dropped before the result is handed back.
  MadeItem item = std::move(made);
  ItemResult& result = item.result;
  if (!item.file) return std::move(result);
  FailingOnExceptions(result, [&] {
    // A file that took the name while the picture was being made is kept
    // just as one found before would have been.
    const Result<Committed> committed = item.file->Commit(
        item.existing == ExistingFiles::Keep ? ExistingTarget::Keep : ExistingTarget::Replace);
    if (!committed) return MarkFailed(result, committed.failure(), Phase::Making);
    result.output = item.target;
    if (*committed == Committed::Kept) {
      result.outcome = ItemOutcome::Kept;
      return;
    }
    result.outcome = ItemOutcome::Written;
    result.dotsPerInch = item.dotsPerInch;
    result.quality = item.quality;
  });
  item.file.reset();
  return std::move(result);
}

}  // namespace velmora
