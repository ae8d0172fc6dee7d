// SPDX-License-Identifier: GPL-3.0-or-later
#include "workflows/fact_lists.h"

#include <vector>

#include "engine/number_text.h"
#include "engine/picture_reader.h"

namespace velmora {

namespace {

// "a, b and c": the last two joined by a word of the user's language.
Words Sentence(const std::vector<std::string>& items) {
  if (items.size() < 2) return Verbatim(items.empty() ? std::string() : items[0]);
  std::string head;
  for (std::size_t i = 0; i + 1 < items.size(); ++i) {
    if (i > 0) head += ", ";
    head += items[i];
  }
  return Words(VELMORA_WORDS("FactLists", "%1 and %2"), {head, items.back()});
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

Words StandardSizeSentence() { return Sentence(SizeNames()); }

std::string StandardSizeNames() { return English(StandardSizeSentence()); }

std::string StandardSizeNames(std::string_view separator) {
  std::string text;
  for (const std::string& name : SizeNames()) {
    if (!text.empty()) text += separator;
    text += name;
  }
  return text;
}

Words ReadableFormatSentence() {
  std::vector<std::string> formats;
  for (const PictureReader* reader : PictureReaders()) formats.emplace_back(reader->format);
  return Sentence(formats);
}

std::string ReadableFormatNames() { return English(ReadableFormatSentence()); }

}  // namespace velmora
