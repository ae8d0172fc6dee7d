// SPDX-License-Identifier: GPL-3.0-or-later
#include "workflows/fact_lists.h"

#include <vector>

#include "engine/number_text.h"
#include "engine/picture_reader.h"

namespace velmora {

namespace {

std::string Sentence(const std::vector<std::string>& items) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) text += i + 1 == items.size() ? " and " : ", ";
    text += items[i];
  }
  return text;
}

std::vector<std::string> SizeNames() {
  std::vector<std::string> names;
  for (const PrintSizeInfo& info : kPrintSizes) names.push_back(PrintSizeName(info));
  return names;
}

}  // namespace

std::string PrintSizeName(const PrintSizeInfo& info) {
  // As velmora-fit's -s takes it: "4x6" in inches, "10x15cm", or the paper's
  // own name.
  if (info.paperName != nullptr) return info.paperName;
  const std::string sides = FormatGeneral(FromInches(info.shortSide, info.unit)) + "x" +
                            FormatGeneral(FromInches(info.longSide, info.unit));
  return info.unit == LengthUnit::Inch ? sides : sides + UnitSymbol(info.unit);
}

std::string StandardSizeNames() { return Sentence(SizeNames()); }

std::string StandardSizeNames(std::string_view separator) {
  std::string text;
  for (const std::string& name : SizeNames()) {
    if (!text.empty()) text += separator;
    text += name;
  }
  return text;
}

std::string ReadableFormatNames() {
  std::vector<std::string> formats;
  for (const PictureReader* reader : PictureReaders()) formats.emplace_back(reader->format);
  return Sentence(formats);
}

}  // namespace velmora
