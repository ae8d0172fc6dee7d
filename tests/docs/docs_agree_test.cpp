// SPDX-License-Identifier: GPL-3.0-or-later
// The documents (README, manual pages, metainfo, bash completion, the help
// document and --help) against the code: the print sizes of kPrintSizes, the
// formats of the readers, the options the parsers take. Every expectation is
// derived from the code's own tables, so a size, a format or an option added
// there fails here until each document names it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_options.h"
#include "engine/picture_reader.h"
#include "ui/help_document.h"
#include "workflows/fact_lists.h"
#include "workflows/resize_session.h"
#include "workflows/results_row.h"

namespace velmora {
namespace {

std::string ReadSource(const std::string& relative) {
  std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/" + relative, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string CollapseSpaces(const std::string& text) {
  std::string out;
  for (char c : text) {
    const bool space = std::isspace(static_cast<unsigned char>(c)) != 0;
    if (space && (out.empty() || out.back() == ' ')) continue;
    out += space ? ' ' : c;
  }
  return out;
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
    text.replace(at, from.size(), to);
}

// A roff macro's arguments: words, or "quoted words".
std::vector<std::string> MacroArguments(const std::string& line) {
  std::vector<std::string> args;
  std::size_t i = line.find(' ');
  while (i != std::string::npos && i < line.size()) {
    while (i < line.size() && line[i] == ' ') ++i;
    if (i >= line.size()) break;
    std::string arg;
    if (line[i] == '"') {
      const std::size_t end = line.find('"', i + 1);
      arg = line.substr(i + 1, end == std::string::npos ? std::string::npos : end - i - 1);
      i = end == std::string::npos ? end : end + 1;
    } else {
      const std::size_t end = line.find(' ', i);
      arg = line.substr(i, end == std::string::npos ? std::string::npos : end - i);
      i = end;
    }
    args.push_back(arg);
  }
  return args;
}

// One line of a manual page as the reader sees its words.
std::string RoffLineText(const std::string& line) {
  std::string text;
  if (line.rfind(".\\\"", 0) == 0) return "";
  if (!line.empty() && line[0] == '.') {
    const std::string macro = line.substr(1, line.find(' ') - 1);
    const std::vector<std::string> args = MacroArguments(line);
    if (macro == "B" || macro == "I" || macro == "SH" || macro == "SS") {
      for (const std::string& a : args) text += (text.empty() ? "" : " ") + a;
    } else if (macro == "BR" || macro == "RB" || macro == "IR" || macro == "RI" || macro == "BI" ||
               macro == "IB") {
      for (const std::string& a : args) text += a;  // alternating fonts, no space between
    }
  } else {
    text = line;
  }
  for (const char* font : {"\\fB", "\\fI", "\\fR", "\\fP"}) ReplaceAll(text, font, "");
  ReplaceAll(text, "\\-", "-");
  ReplaceAll(text, "\\&", "");
  ReplaceAll(text, "\\(aq", "'");
  ReplaceAll(text, "\\e", "\\");
  return text;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string RoffText(const std::string& roff) {
  std::string text;
  for (const std::string& line : Lines(roff)) text += RoffLineText(line) + '\n';
  return CollapseSpaces(text);
}

std::string XmlText(const std::string& xml) {
  return CollapseSpaces(std::regex_replace(xml, std::regex("<[^>]*>"), " "));
}

std::string HelpDocumentText() { return CollapseSpaces(HelpDocument().toStdString()); }

// Whether `word` stands in `text` as a word of its own: not part of a longer
// name, number or option.
bool HasWord(const std::string& text, const std::string& word) {
  auto part = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-'; };
  for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
    const bool before = at > 0 && (part(text[at - 1]) || text[at - 1] == '.') && word[0] != '-';
    const bool optionBefore = at > 0 && word[0] == '-' && part(text[at - 1]);
    const std::size_t end = at + word.size();
    const bool after = end < text.size() && part(text[end]);
    if (!before && !optionBefore && !after) return true;
  }
  return false;
}

// The words of a list in `text`: runs of `words` joined by the separators
// a sentence or a word list uses. Each run lists the words in the order found,
// with whether "and" or "or" closed it (a sentence that claims to be whole).
struct ListRun {
  std::vector<std::string> words;
  bool closed = false;
};

std::string Escaped(const std::string& word) {
  return std::regex_replace(word, std::regex(R"([.^$|()\[\]{}*+?\\/-])"), R"(\$&)");
}

std::vector<ListRun> ListRuns(const std::string& text, const std::vector<std::string>& words) {
  std::string alternatives;
  for (const std::string& w : words) alternatives += (alternatives.empty() ? "" : "|") + Escaped(w);
  const std::string word = "(?:" + alternatives + ")(?![A-Za-z0-9])";
  const std::string separator = "(?:, and |, or |, | and | or |/| )";
  const std::regex run("(^|[^A-Za-z0-9.])(" + word + "(?:" + separator + word + ")*)");
  const std::regex one("(" + alternatives + ")(?![A-Za-z0-9])");
  std::vector<ListRun> runs;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), run); it != std::sregex_iterator();
       ++it) {
    const std::string found = (*it)[2];
    ListRun r;
    for (auto w = std::sregex_iterator(found.begin(), found.end(), one);
         w != std::sregex_iterator(); ++w)
      r.words.push_back((*w)[1]);
    r.closed = found.find(" and ") != std::string::npos || found.find(" or ") != std::string::npos;
    runs.push_back(r);
  }
  return runs;
}

std::string Joined(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& w : words) text += (text.empty() ? "" : " ") + w;
  return text;
}

// The options a usage text offers: the first words of its option lines
// ("  -s, --size SIZE   ...", "      --strip   ...").
std::set<std::string> UsageOptions(const std::string& usage) {
  std::set<std::string> options;
  const std::regex option("(^|[ ,])(--?[A-Za-z0-9][A-Za-z0-9-]*)");
  for (const std::string& line : Lines(usage)) {
    const std::size_t first = line.find_first_not_of(' ');
    if (first == std::string::npos || first > 6 || line[first] != '-') continue;
    const std::string head = line.substr(0, line.find("  ", first));
    for (auto it = std::sregex_iterator(head.begin(), head.end(), option);
         it != std::sregex_iterator(); ++it)
      options.insert((*it)[2]);
  }
  return options;
}

std::set<std::string> OptionsIn(const std::string& text) {
  std::set<std::string> options;
  const std::regex option("(^|[ ,(])(--?[A-Za-z0-9][A-Za-z0-9-]*)");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), option);
       it != std::sregex_iterator(); ++it)
    options.insert((*it)[2]);
  return options;
}

// The options a manual page describes: the tags of the .TP entries of its
// OPTIONS section.
std::set<std::string> ManualOptions(const std::string& roff) {
  std::set<std::string> options;
  bool inOptions = false, tagNext = false;
  for (const std::string& line : Lines(roff)) {
    if (line.rfind(".SH", 0) == 0) inOptions = line == ".SH OPTIONS";
    if (!inOptions) continue;
    if (tagNext) {
      for (const std::string& o : OptionsIn(RoffLineText(line))) options.insert(o);
      tagNext = false;
    }
    if (line == ".TP") tagNext = true;
  }
  return options;
}

// The options the bash completion offers: the words given to `options`.
std::set<std::string> CompletionOptions(const std::string& script) {
  std::set<std::string> options;
  const std::regex assignment(R"(options\+?="([^"]*)\")");
  for (auto it = std::sregex_iterator(script.begin(), script.end(), assignment);
       it != std::sregex_iterator(); ++it) {
    std::istringstream words((*it)[1].str());
    for (std::string w; words >> w;) options.insert(w);
  }
  return options;
}

// What a program prints on its standard output.
std::string Output(const std::string& command) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::string text;
  if (!pipe) return text;
  char buffer[4096];
  for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0;)
    text.append(buffer, got);
  return text;
}

std::vector<std::string> SizeNames() {
  std::vector<std::string> names;
  for (const PrintSizeInfo& info : kPrintSizes) names.push_back(PrintSizeName(info));
  return names;
}

std::vector<std::string> FormatNames() {
  std::vector<std::string> names;
  for (const PictureReader* reader : PictureReaders()) names.emplace_back(reader->format);
  return names;
}

// The documents, each as its reader sees the words.
struct Document {
  const char* name;
  std::string (*text)();
};

void PrintTo(const Document& document, std::ostream* out) { *out << document.name; }

std::string Readme() { return CollapseSpaces(ReadSource("README.md")); }
std::string WindowManual() { return RoffText(ReadSource("data/man/velmora.1.in")); }
std::string FitManual() { return RoffText(ReadSource("data/man/velmora-fit.1.in")); }
std::string Metainfo() { return XmlText(ReadSource("data/org.velmora.Velmora.metainfo.xml.in")); }
std::string Completion() { return CollapseSpaces(ReadSource("data/completion/velmora-fit")); }
std::string Usage() { return CollapseSpaces(cli::kUsage); }

std::string DocumentName(const testing::TestParamInfo<Document>& info) { return info.param.name; }

// Every list of print sizes names all of kPrintSizes, and each document has
// one.
class SizeLists : public testing::TestWithParam<Document> {};

TEST_P(SizeLists, NameEveryStandardSize) {
  const std::vector<std::string> names = SizeNames();
  const std::string all = Joined(names);
  const std::vector<ListRun> runs = ListRuns(GetParam().text(), names);
  bool whole = false;
  for (const ListRun& run : runs) {
    const std::set<std::string> listed(run.words.begin(), run.words.end());
    if (listed.size() < 3) continue;  // an example, such as "5x7" or "4x6 to 8x10"
    EXPECT_EQ(Joined(run.words), all) << "a list of print sizes that differs from kPrintSizes";
    whole = whole || listed.size() == names.size();
  }
  EXPECT_TRUE(whole) << "no list of all the print sizes: " << all;
}

INSTANTIATE_TEST_SUITE_P(
    Documents, SizeLists,
    testing::Values(Document{"Readme", Readme}, Document{"WindowManual", WindowManual},
                    Document{"FitManual", FitManual}, Document{"Metainfo", Metainfo},
                    Document{"Completion", Completion}, Document{"HelpDocument", HelpDocumentText},
                    Document{"Usage", Usage}),
    DocumentName);

// Every sentence that lists the readable formats ("..., PNG and GIF") names
// all the readers' formats, and each document has one. HEIC, the name
// phones give HEIF, may stand beside it.
class FormatLists : public testing::TestWithParam<Document> {};

TEST_P(FormatLists, NameEveryReader) {
  const std::vector<std::string> formats = FormatNames();
  std::vector<std::string> words = formats;
  words.emplace_back("HEIC");
  bool whole = false;
  for (const ListRun& run : ListRuns(GetParam().text(), words)) {
    std::set<std::string> listed(run.words.begin(), run.words.end());
    listed.erase("HEIC");
    if (listed.size() < 3 || !run.closed) continue;  // "HEIF and AVIF give their primary image"
    std::string missing;
    for (const std::string& f : formats)
      if (!listed.contains(f)) missing += " " + f;
    EXPECT_EQ(missing, "") << "the list \"" << Joined(run.words) << "\" leaves out a format";
    whole = whole || missing.empty();
  }
  EXPECT_TRUE(whole) << "no sentence that lists every format read";
}

INSTANTIATE_TEST_SUITE_P(Documents, FormatLists,
                         testing::Values(Document{"Readme", Readme},
                                         Document{"WindowManual", WindowManual},
                                         Document{"FitManual", FitManual},
                                         Document{"Metainfo", Metainfo},
                                         Document{"HelpDocument", HelpDocumentText}),
                         DocumentName);

// The name endings that decide when the content does not.
class NameEndings : public testing::TestWithParam<Document> {};

TEST_P(NameEndings, NameEveryReadersEndings) {
  const std::string text = GetParam().text();
  for (const PictureReader* reader : PictureReaders())
    for (std::string_view ending : reader->extensions)
      EXPECT_TRUE(HasWord(text, std::string(ending))) << ending << " (" << reader->format << ")";
}

INSTANTIATE_TEST_SUITE_P(Documents, NameEndings,
                         testing::Values(Document{"Readme", Readme},
                                         Document{"FitManual", FitManual}),
                         DocumentName);

// The density below which a picture's row warns, where each document says
// it.
class LowResolution : public testing::TestWithParam<Document> {};

TEST_P(LowResolution, NamesTheWarningsDensity) {
  const std::string text = GetParam().text(), dpi = std::to_string(kDefaultMinDotsPerInch);
  EXPECT_TRUE(HasWord(text, dpi + " dpi") || HasWord(text, "default " + dpi) ||
              HasWord(text, dpi + " when not given"))
      << dpi;
}

INSTANTIATE_TEST_SUITE_P(Documents, LowResolution,
                         testing::Values(Document{"Readme", Readme},
                                         Document{"WindowManual", WindowManual},
                                         Document{"FitManual", FitManual},
                                         Document{"HelpDocument", HelpDocumentText},
                                         Document{"Usage", Usage}),
                         DocumentName);

// velmora-fit's options: every one the parser takes is in --help, and every
// one --help offers is described by the manual page, offered by the
// completion and shown in the README, which carries --help whole.
TEST(FitOptions, UsageOffersEveryParsedOption) {
  const std::set<std::string> offered = UsageOptions(cli::kUsage);
  for (const std::string& option : cli::OptionNames())
    EXPECT_TRUE(offered.contains(option)) << option << " is parsed but not in --help";
}

struct OptionSource {
  const char* name;
  std::set<std::string> (*options)();
};

std::set<std::string> FitManualOptions() {
  return ManualOptions(ReadSource("data/man/velmora-fit.1.in"));
}
std::set<std::string> CompletionOffers() {
  return CompletionOptions(ReadSource("data/completion/velmora-fit"));
}

void PrintTo(const OptionSource& source, std::ostream* out) { *out << source.name; }

class FitOptionDocuments : public testing::TestWithParam<OptionSource> {};

TEST_P(FitOptionDocuments, ListTheUsagesOptions) {
  const std::set<std::string> usage = UsageOptions(cli::kUsage);
  const std::set<std::string> documented = GetParam().options();
  for (const std::string& option : usage)
    EXPECT_TRUE(documented.contains(option)) << option << " is in --help but not here";
  for (const std::string& option : documented)
    EXPECT_TRUE(usage.contains(option)) << option << " is here but not in --help";
}

INSTANTIATE_TEST_SUITE_P(Documents, FitOptionDocuments,
                         testing::Values(OptionSource{"FitManual", FitManualOptions},
                                         OptionSource{"Completion", CompletionOffers}),
                         [](const testing::TestParamInfo<OptionSource>& info) {
                           return std::string(info.param.name);
                         });

TEST(FitOptions, ReadmeCarriesTheUsageWhole) {
  EXPECT_NE(ReadSource("README.md").find(cli::kUsage), std::string::npos)
      << "README.md's copy of velmora-fit --help differs from it:\n"
      << cli::kUsage;
}

// The window program's options, as its own --help lists them, are those its
// manual page describes.
TEST(WindowOptions, ManualDescribesTheHelpsOptions) {
  const std::string help = Output(std::string(VELMORA_PROGRAM) + " --help 2>/dev/null");
  const std::set<std::string> offered = UsageOptions(help);
  ASSERT_TRUE(offered.contains("--help")) << help;
  const std::set<std::string> documented = ManualOptions(ReadSource("data/man/velmora.1.in"));
  for (const std::string& option : offered)
    EXPECT_TRUE(documented.contains(option)) << option << " is in velmora --help only";
  for (const std::string& option : documented)
    EXPECT_TRUE(offered.contains(option)) << option << " is in velmora(1) only";
}

std::set<std::string> DesktopFileTypes() {
  std::set<std::string> desktop;
  const std::string entry = ReadSource("data/org.velmora.Velmora.desktop");
  const std::size_t at = entry.find("\nMimeType=");
  if (at == std::string::npos) return desktop;
  std::istringstream types(entry.substr(at + 10, entry.find('\n', at + 1) - at - 10));
  for (std::string type; std::getline(types, type, ';');)
    if (!type.empty()) desktop.insert(type);
  return desktop;
}

// The open dialog offers every name ending a reader knows, and nothing
// else; the desktop file opens each of the dialog's picture types.
TEST(PictureTypes, OpenDialogOffersEveryReadersEndings) {
  std::set<std::string> readers, dialog;
  for (const PictureReader* reader : PictureReaders())
    for (std::string_view ending : reader->extensions)
      readers.insert(std::string(ending.substr(1)));
  const std::set<std::string> desktop = DesktopFileTypes();
  for (const platform::FileType& type : job_text::ReadableTypes()) {
    dialog.insert(type.extensions.begin(), type.extensions.end());
    EXPECT_TRUE(desktop.contains(type.name)) << type.name << " is not in the desktop file";
  }
  EXPECT_EQ(dialog, readers);
}

// The metainfo offers the same picture types as the desktop file opens.
TEST(PictureTypes, MetainfoMatchesTheDesktopFile) {
  const std::set<std::string> desktop = DesktopFileTypes();
  ASSERT_FALSE(desktop.empty());
  std::set<std::string> metainfo;
  const std::string xml = ReadSource("data/org.velmora.Velmora.metainfo.xml.in");
  const std::regex mediatype("<mediatype>([^<]*)</mediatype>");
  for (auto it = std::sregex_iterator(xml.begin(), xml.end(), mediatype);
       it != std::sregex_iterator(); ++it)
    metainfo.insert((*it)[1]);
  EXPECT_EQ(metainfo, desktop);
}

// What the help document must tell a user of the window, one row each.
struct Topic {
  const char* name;
  const char* words;
};

void PrintTo(const Topic& topic, std::ostream* out) { *out << topic.name; }

class HelpDocumentTopics : public testing::TestWithParam<Topic> {};

TEST_P(HelpDocumentTopics, AreCovered) {
  EXPECT_NE(HelpDocumentText().find(GetParam().words), std::string::npos) << GetParam().words;
}

INSTANTIATE_TEST_SUITE_P(
    Window, HelpDocumentTopics,
    testing::Values(Topic{"CommandLine", "velmora holiday.jpg"},
                    Topic{"CommandLineTool", "velmora-fit --help lists all of its options"},
                    Topic{"DragAndDrop", "Drop pictures or a folder on the main window"},
                    Topic{"ContentDecides", "format its first bytes show"},
                    Topic{"NumberedNames", "holiday-2.jpg"},
                    Topic{"JpegEndingAdded", "gets .jpg added"},
                    Topic{"RemoveLocation", "Size > Remove Location"},
                    Topic{"RemoveAll", "Size > Remove All Photo Information"},
                    Topic{"PrintServiceQuestion", "Velmora asks whether you want to go"},
                    Topic{"Quality", "--quality N"}, Topic{"MaxSize", "--max-size SIZE"},
                    Topic{"Frame", "--frame WIDTH"}),
    [](const testing::TestParamInfo<Topic>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora
