// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/http/http_wire.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace velmora::platform {

namespace {

// The longest chunk-size line read, extensions included.
constexpr std::size_t kMaxChunkLineBytes = 1024;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Only ASCII letters, digits, '-' and '.', so an '@', '_' or '%' in a host makes ParseHttpUrl
// refuse the address.
bool IsHostCharacter(char c) {
  return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '.';
}

// Folds ASCII letters alone, with no locale, so any other byte compares as it is.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return Lower(x) == Lower(y); });
}

// Strips spaces and tabs alone; NextLine has already removed a line's '\r'.
std::string_view Trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// The whole of `text` as a decimal number, if it is one.
std::optional<std::uint64_t> Decimal(std::string_view text) {
  // The digit check refuses an empty text and a sign; from_chars then refuses a value past 2^64-1,
  // such as the twenty digits "99999999999999999999", with result_out_of_range.
  if (text.empty() || !std::all_of(text.begin(), text.end(), IsDigit)) return std::nullopt;
  std::uint64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Takes the next line of `text`, without its line break.
std::string_view NextLine(std::string_view& text) {
  // With no '\n', find gives npos and the min makes the whole rest one line; the min on the next
  // line keeps end + 1 from passing the end, so "ab" gives "ab" and leaves nothing.
  const std::size_t end = std::min(text.find('\n'), text.size());
  std::string_view line = text.substr(0, end);
  text.remove_prefix(std::min(end + 1, text.size()));
  // One '\r' before the '\n' is dropped, so CRLF and bare LF endings both give the same line.
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

// The code of a status line "HTTP/1.1 200 OK"; nothing when it is not one.
std::optional<int> StatusCode(std::string_view line) {
  constexpr std::string_view kPrefix = "HTTP/";
  if (!line.starts_with(kPrefix)) return std::nullopt;
  line.remove_prefix(kPrefix.size());
  // After "HTTP/" come a digit, '.', a digit, a space and three characters, so "1.1 200" is the
  // shortest rest, seven characters.
  if (line.size() < 7 || !IsDigit(line[0]) || line[1] != '.' || !IsDigit(line[2]) || line[3] != ' ')
    return std::nullopt;
  const std::string_view code = line.substr(4, 3);
  // A reason phrase must be set off by a space, so "HTTP/1.1 2000" is refused.
  if (!std::all_of(code.begin(), code.end(), IsDigit) || (line.size() > 7 && line[7] != ' '))
    return std::nullopt;
  // "HTTP/1.1 404 Not Found" gives 4*100 + 0*10 + 4 = 404.
  return (code[0] - '0') * 100 + (code[1] - '0') * 10 + (code[2] - '0');
}

}  // namespace

std::optional<HttpTarget> ParseHttpUrl(std::string_view url) {
  constexpr std::string_view kScheme = "http://";
  if (url.size() < kScheme.size() || !SameIgnoringCase(url.substr(0, kScheme.size()), kScheme))
    return std::nullopt;
  url.remove_prefix(kScheme.size());
  // Only what may stand in a request line as it is.
  if (!std::all_of(url.begin(), url.end(), [](char c) { return c > ' ' && c < 0x7F && c != '#'; }))
    return std::nullopt;

  HttpTarget target;
  // The authority ends at the first '/' or '?', or with the text; "a:8080?x" gives authority
  // "a:8080" and path "/?x".
  const std::size_t pathStart = std::min(url.find_first_of("/?"), url.size());
  target.authority = std::string(url.substr(0, pathStart));
  const std::string_view path = url.substr(pathStart);
  target.pathAndQuery = path.starts_with('/') ? std::string(path) : "/" + std::string(path);

  std::string_view rest = target.authority;
  if (rest.starts_with('[')) {
    const std::size_t close = rest.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    const std::string_view address = rest.substr(1, close - 1);
    // Only the set of characters inside the brackets is checked; "[]" fails as empty.
    const bool ipv6 = !address.empty() && std::all_of(address.begin(), address.end(), [](char c) {
      return IsHostCharacter(c) || c == ':';
    });
    if (!ipv6) return std::nullopt;
    target.host = std::string(address);
    // After ']' only ":port" or nothing may follow, which the port check below enforces.
    rest.remove_prefix(close + 1);
  } else {
    // The first colon splits host from port: "a:b:c" gives host "a" and rest ":b:c", which Decimal
    // refuses.
    const std::size_t colon = std::min(rest.find(':'), rest.size());
    target.host = std::string(rest.substr(0, colon));
    if (target.host.empty() ||
        !std::all_of(target.host.begin(), target.host.end(), IsHostCharacter))
      return std::nullopt;
    rest.remove_prefix(colon);
  }
  // With no port, the default 80 stays; "host:" fails because Decimal refuses the empty text, as
  // it does 0 and anything above 65535.
  if (!rest.empty()) {
    if (rest.front() != ':') return std::nullopt;
    const std::optional<std::uint64_t> port = Decimal(rest.substr(1));
    if (!port || *port == 0 || *port > 65535) return std::nullopt;
    target.port = std::uint16_t(*port);
  }
  return target;
}

std::string HttpGetText(const HttpTarget& target) {
  // The Host header repeats the authority as written, port included: "Host: a:8080".
  return "GET " + target.pathAndQuery + " HTTP/1.1\r\nHost: " + target.authority +
         "\r\nConnection: close\r\n\r\n";
}

ResponseReader::State ResponseReader::Feed(std::string_view bytes) {
  // Each handler takes a prefix of the bytes and may switch part_ or finish; the loop goes on with
  // the rest, so one call can cross from the head into the body, and it stops at a verdict,
  // leaving later bytes untaken and out of taken_.
  while (state_ == State::reading && !bytes.empty()) {
    std::size_t took = 0;
    switch (part_) {
      case Part::head: took = FeedHead(bytes); break;
      case Part::sizedBody:
        took = FeedBody(bytes, bodyLeft_);
        if (bodyLeft_ == 0) Finish(State::complete);
        break;
      case Part::closeDelimitedBody: {
        // A remaining count that never runs out: only the body cap in FeedBody or End ends this
        // body.
        std::uint64_t unlimited = std::numeric_limits<std::uint64_t>::max();
        took = FeedBody(bytes, unlimited);
        break;
      }
      case Part::chunkLine: took = FeedChunkLine(bytes); break;
      case Part::chunkData:
        took = FeedBody(bytes, chunkLeft_);
        // The chunk's data is followed by its line break, read one byte at a time in FeedChunkEnd.
        if (chunkLeft_ == 0) part_ = Part::chunkEnd;
        break;
      case Part::chunkEnd: took = FeedChunkEnd(bytes); break;
    }
    taken_ += took;
    bytes.remove_prefix(took);
  }
  return state_;
}

ResponseReader::State ResponseReader::End() {
  // Only a body that ends with the connection may end here; a head, a sized body short of its
  // length or an unfinished chunk stream fails, and a verdict already reached stays.
  if (state_ == State::reading)
    Finish(part_ == Part::closeDelimitedBody ? State::complete : State::failed);
  return state_;
}

std::size_t ResponseReader::FeedHead(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // headBytes_ is never reset, so several interim heads together stay within maxHeadBytes.
    if (++headBytes_ > limits_.maxHeadBytes) {
      Finish(State::failed);
      // Returning i leaves the byte over the limit out of taken_.
      return i;
    }
    head_ += bytes[i];
    if (bytes[i] != '\n') continue;
    // Blank lines before the status line are no part of the head.
    if (head_ == "\n" || head_ == "\r\n") {
      // The blank line's bytes still count towards headBytes_.
      head_.clear();
    } else if (head_.ends_with("\n\n") || head_.ends_with("\n\r\n")) {
      // The head ends at an empty line, with or without its '\r'; bytes after it go back to Feed
      // for the body.
      ReadHead();
      return i + 1;
    }
  }
  return bytes.size();
}

void ResponseReader::ReadHead() {
  std::string_view text = head_;
  const std::optional<int> status = StatusCode(NextLine(text));
  if (!status || *status < 100) return Finish(State::failed);

  std::optional<std::uint64_t> contentLength;
  bool chunked = false;
  bool transferEncoded = false;
  // head_ ends with an empty line, so NextLine returns it and ends the loop after the last header.
  for (std::string_view line = NextLine(text); !line.empty(); line = NextLine(text)) {
    const std::size_t colon = line.find(':');
    // A colon first means an empty name; no colon at all is no header line.
    if (colon == 0 || colon == std::string_view::npos) return Finish(State::failed);
    const std::string_view name = line.substr(0, colon);
    // A name with white space in it, or a line folded onto the one before.
    if (name.find_first_of(" \t") != std::string_view::npos) return Finish(State::failed);
    const std::string_view value = Trimmed(line.substr(colon + 1));
    if (SameIgnoringCase(name, "Content-Length")) {
      const std::optional<std::uint64_t> length = Decimal(value);
      // A repeated Content-Length passes only when equal: "5" then "6" fails.
      if (!length || (contentLength && *contentLength != *length)) return Finish(State::failed);
      contentLength = length;
    } else if (SameIgnoringCase(name, "Transfer-Encoding")) {
      // The body is in chunks when chunked is the last coding applied.
      transferEncoded = true;
      // Only the last coding counts: "gzip, chunked" is chunked, "chunked, gzip" is not and runs
      // to the close; a later Transfer-Encoding line overrides an earlier one.
      const std::size_t comma = value.rfind(',');
      chunked = SameIgnoringCase(
          Trimmed(comma == std::string_view::npos ? value : value.substr(comma + 1)), "chunked");
    }
  }
  // Cleared so that an interim head does not join the next one.
  head_.clear();

  // part_ stays head and status_ stays 0, so FeedHead reads the next head.
  if (*status < 200) return;  // an interim answer: the real one follows
  status_ = *status;
  // 204 and 304 bring no body, whatever their headers say.
  if (status_ == 204 || status_ == 304) return Finish(State::complete);
  // Chunks win over Content-Length; another transfer coding, or no length, means the body runs
  // until the close.
  if (chunked) {
    part_ = Part::chunkLine;
  } else if (transferEncoded || !contentLength) {
    part_ = Part::closeDelimitedBody;
  } else if (*contentLength == 0) {
    Finish(State::complete);
  } else {
    part_ = Part::sizedBody;
    bodyLeft_ = *contentLength;
  }
}

std::size_t ResponseReader::FeedBody(std::string_view bytes, std::uint64_t& remaining) {
  // body_ never grows past maxBodyBytes, since take is capped by room, so this cannot wrap.
  const std::size_t room = limits_.maxBodyBytes - body_.size();
  // With 4096 as cap, 4000 held, 500 offered and 1000 remaining: take 96, remaining 904, and the
  // body is complete at 4096.
  const std::size_t take = std::size_t(std::min<std::uint64_t>({bytes.size(), remaining, room}));
  body_.append(bytes.substr(0, take));
  remaining -= take;
  // The cap completes even a sized or chunked body midway; with a cap of 0 the first body byte
  // completes with nothing taken.
  if (body_.size() >= limits_.maxBodyBytes) Finish(State::complete);
  return take;
}

std::size_t ResponseReader::FeedChunkLine(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != '\n') {
      // A chunk line may hold 1024 characters; the 1025th fails and counts as taken.
      if (chunkLine_.size() >= kMaxChunkLineBytes) {
        Finish(State::failed);
        return i + 1;
      }
      chunkLine_ += bytes[i];
      continue;
    }
    std::string_view line = chunkLine_;
    if (line.ends_with('\r')) line.remove_suffix(1);
    // The size in hexadecimal, then perhaps extensions after a ';'.
    const std::size_t digits =
        std::min(line.find_first_not_of("0123456789abcdefABCDEF"), line.size());
    std::uint64_t size = 0;
    // Parsed in base 16 over the leading hex digits alone: "1A;name=x" gives 26; too many digits
    // overflow 64 bits and fail.
    const auto [end, ec] = std::from_chars(line.data(), line.data() + digits, size, 16);
    const std::string_view after = Trimmed(line.substr(digits));
    // After the size only an extension may follow: "1A x" fails, while "1A ;x" passes because the
    // rest is trimmed.
    if (digits == 0 || ec != std::errc() || (!after.empty() && after.front() != ';')) {
      Finish(State::failed);
      return i + 1;
    }
    chunkLine_.clear();
    // The last chunk; what trailers follow are of no use.
    if (size == 0) {
      Finish(State::complete);
    } else {
      chunkLeft_ = size;
      part_ = Part::chunkData;
    }
    return i + 1;
  }
  return bytes.size();
}

// Feed calls this only with bytes not empty, so front() has a byte; one byte is taken per call.
std::size_t ResponseReader::FeedChunkEnd(std::string_view bytes) {
  // Each chunk's data ends with a line break.
  if (bytes.front() == '\r' && chunkLine_.empty()) {
    // Remembers the '\r' across pieces; a second '\r' finds chunkLine_ not empty and fails.
    chunkLine_ = "\r";
  } else if (bytes.front() == '\n') {
    // A bare '\n' without '\r' also ends the chunk.
    chunkLine_.clear();
    part_ = Part::chunkLine;
  } else {
    Finish(State::failed);
  }
  return 1;
}

}  // namespace velmora::platform
