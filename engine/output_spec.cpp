#include "engine/output_spec.h"

namespace velmora {

OutputSpec OutputSpecFor(const FitSettings& settings, MetadataPolicy metadata) {
  OutputSpec spec;
  spec.imageRatio = settings.imageRatio;
  spec.printLongSide = PrintLongSide(settings);
  spec.border.kind = settings.autoBorderColor ? BorderKind::Automatic : BorderKind::Fixed;
  spec.border.color = settings.borderColor;
  spec.border.thresholdPercent = settings.autoBorderColorThresholdPercent;
  // Prints are made from the best the format gives: no quantisation to
  // speak of and colour at full resolution.
  spec.jpeg = JpegEncoding{100, ChromaSampling::Full};
  spec.metadata = metadata;
  return spec;
}

}  // namespace velmora
