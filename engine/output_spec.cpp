// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/output_spec.h"

#include <algorithm>

namespace velmora {

OutputSpec OutputSpecFor(const FitSettings& settings, MetadataPolicy metadata,
                         const OutputChoices& choices) {
  OutputSpec spec;
  spec.imageRatio = settings.imageRatio;
  spec.printLongSide = PrintLongSide(settings);
  spec.printShortSide = std::min(settings.size1, settings.size2);
  spec.border.kind = settings.autoBorderColor ? BorderKind::Automatic : BorderKind::Fixed;
  spec.border.color = settings.borderColor;
  spec.border.thresholdPercent = settings.autoBorderColorThresholdPercent;
  // Prints are made from the best the format gives unless asked otherwise:
  // no quantisation to speak of by default, and colour at full resolution
  // whatever the quality.
  spec.jpeg = JpegEncoding{choices.quality, ChromaSampling::Full};
  spec.metadata = metadata;
  // The frame is what the surface asks for: velmora-fit's --frame, or the
  // width the window's frame field shows. The settings' border width is
  // not read here, so that nothing but a shown choice adds a frame.
  spec.frameInches = choices.frameInches;
  spec.maxBytes = choices.maxBytes;
  spec.convertToSrgb = choices.convertToSrgb;
  return spec;
}

}  // namespace velmora
