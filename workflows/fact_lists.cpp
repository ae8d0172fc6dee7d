// SPDX-License-Identifier: GPL-3.0-or-later
#include "workflows/fact_lists.h"

#include <vector>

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
  return std::to_string(info.shortSide) + "x" + std::to_string(info.longSide);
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
