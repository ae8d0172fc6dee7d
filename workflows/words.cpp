// SPDX-License-Identifier: GPL-3.0-or-later
#include "workflows/words.h"

namespace velmora {

std::string Fill(std::string_view pattern, const std::vector<std::string>& values) {
  std::string out;
  out.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
      const std::size_t n = static_cast<std::size_t>(pattern[i + 1] - '1');
      if (n < values.size()) {
        out += values[n];
        ++i;
        continue;
      }
    }
    out += c;
  }
  return out;
}

std::string English(const Words& words) {
  // The count goes into the pattern before the values do, so that a value
  // holding "%n" (a file's name) stays as it is.
  std::string pattern = words.pattern.text;
  if (words.count >= 0) {
    const std::string number = std::to_string(words.count);
    for (std::size_t at = pattern.find("%n"); at != std::string::npos;
         at = pattern.find("%n", at)) {
      pattern.replace(at, 2, number);
      at += number.size();
    }
  }
  if (words.parts.empty()) return Fill(pattern, words.values);
  std::vector<std::string> values = words.values;
  for (const Words& part : words.parts) values.push_back(English(part));
  return Fill(pattern, values);
}

}  // namespace velmora
