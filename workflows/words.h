// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora {

// An English sentence pattern with %1, %2 … for its values, filed under a
// context, as the translations file keeps it. The Qt-free layers hand these
// up instead of finished text: the window looks the pattern up in the
// user's language and then fills in the values, velmora-fit fills in the
// English one.
struct Pattern {
  const char* context;
  const char* text;
};

// Marks a pattern where it is written, so that lupdate collects it (the
// build tells lupdate that this is its QT_TRANSLATE_NOOP).
#define VELMORA_WORDS(context, text) \
  ::velmora::Pattern { context, text }

// The same for a pattern with "%n" (see Counted), whose translation has a
// form for each kind of number; lupdate takes it for QT_TRANSLATE_N_NOOP.
#define VELMORA_COUNTED_WORDS(context, text) \
  ::velmora::Pattern { context, text }

// A pattern with its values, already as text (numbers in the C locale's
// spelling; the window may respell them).
struct Words {
  Pattern pattern{"", ""};
  std::vector<std::string> values;
  // The number a "%n" in the pattern stands for, so that a language can
  // pick the form of the sentence for it ("1 written", "2 written"); below
  // zero when the pattern counts nothing.
  int count = -1;
  // Sentences of their own that fill the markers after the values (with
  // one value, %2 is the first part), each in the user's language too.
  std::vector<Words> parts;

  Words() = default;
  Words(Pattern p, std::vector<std::string> v = {}) : pattern(p), values(std::move(v)) {}
  bool empty() const { return pattern.text[0] == '\0'; }
};

// A pattern whose %n is `count`.
inline Words Counted(Pattern p, int count) {
  Words words(p);
  words.count = count;
  return words;
}

// Text that is no sentence of ours (a file name, the system's own message):
// shown as it is, in every language.
inline Words Verbatim(std::string text) { return Words(Pattern{"", "%1"}, {std::move(text)}); }

// Fills `pattern` with `values`: %1 is the first value, %2 the second, up to
// %9; "%%" is not special, and a marker without a value is left as it is.
std::string Fill(std::string_view pattern, const std::vector<std::string>& values);

// The English text of `words`, its %n (if counted) spelled as a number and
// its parts in English.
std::string English(const Words& words);

}  // namespace velmora
