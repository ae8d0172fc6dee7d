// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/http/http_wire.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora::platform {
namespace {

// One row of the URL table: a test name, the URL, and whether ParseHttpUrl must accept it. The
// four expected parts are compared only for rows marked valid, so rejected rows leave them at
// their empty defaults.
struct UrlCase {
  const char* name;
  const char* url;
  bool valid;
  const char* host = "";
  std::uint16_t port = 0;
  const char* authority = "";
  const char* pathAndQuery = "";
};

// When no port is given, the port is 80 and the authority leaves it out. When no path is given, it
// becomes "/", even before a query. An IPv6 host loses its brackets in host but keeps them in
// authority, as in "[::1]:8080". Rows are rejected for https or other schemes, a user name, a
// fragment, a space, a line break in path or host, and a port that is empty, 0, above 65535 or not
// all digits.
const UrlCase kUrls[] = {
    {"HostAndPort", "http://127.0.0.1:8080/version/versionb.html?p=1360", true, "127.0.0.1", 8080,
     "127.0.0.1:8080", "/version/versionb.html?p=1360"},
    {"DefaultPort", "http://127.0.0.1/v", true, "127.0.0.1", 80, "127.0.0.1", "/v"},
    {"HostName", "HTTP://versions.example/v", true, "versions.example", 80, "versions.example",
     "/v"},
    {"NoPath", "http://example.org", true, "example.org", 80, "example.org", "/"},
    {"QueryWithoutPath", "http://example.org?p=1", true, "example.org", 80, "example.org", "/?p=1"},
    {"Ipv6", "http://[::1]:8080/v", true, "::1", 8080, "[::1]:8080", "/v"},
    {"Https", "https://example.org/v", false},
    {"OtherScheme", "ftp://example.org/v", false},
    {"UserName", "http://user@example.org/v", false},
    {"Fragment", "http://example.org/v#top", false},
    {"Space", "http://example.org/a b", false},
    {"LineBreakInPath", "http://example.org/v\r\nX-Evil: 1", false},
    {"LineBreakInHost", "http://exa\nmple.org/v", false},
    {"NoHost", "http:///v", false},
    {"EmptyPort", "http://example.org:/v", false},
    {"PortZero", "http://example.org:0/v", false},
    {"PortTooLarge", "http://example.org:65536/v", false},
    {"PortNotANumber", "http://example.org:80a/v", false},
    {"UnclosedIpv6", "http://[::1/v", false},
};

// An empty fixture, so that each kUrls row runs as its own parameterised test.
class Url : public testing::TestWithParam<UrlCase> {};

TEST_P(Url, IsTakenApart) {
  const UrlCase& c = GetParam();
  const std::optional<HttpTarget> target = ParseHttpUrl(c.url);
  // ASSERT rather than EXPECT: a valid row that fails to parse stops here, before target is
  // dereferenced.
  ASSERT_EQ(target.has_value(), c.valid);
  // Rejected rows end here, since their parts are never compared.
  if (!c.valid) return;
  EXPECT_EQ(target->host, c.host);
  EXPECT_EQ(target->port, c.port);
  EXPECT_EQ(target->authority, c.authority);
  EXPECT_EQ(target->pathAndQuery, c.pathAndQuery);
}

// The row name becomes the test name, so each name must be unique and made only of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Addresses, Url, testing::ValuesIn(kUrls),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HttpGet, AsksOnceAndLetsTheServerClose) {
  // The dereference relies on this URL parsing, as the HostAndPort row shows it does.
  const HttpTarget target = *ParseHttpUrl("http://127.0.0.1:8080/version/versionb.html?p=1");
  // A single request: the path and query as parsed, a Host line carrying the authority with its
  // port, and Connection: close, ended by a blank line with no body.
  EXPECT_EQ(HttpGetText(target),
            "GET /version/versionb.html?p=1 HTTP/1.1\r\nHost: 127.0.0.1:8080\r\n"
            "Connection: close\r\n\r\n");
}

using State = ResponseReader::State;

// A head `size` bytes long, its blank line included.
std::string HeadOfSize(std::size_t size) {
  // The filler takes whatever the line and blank line leave. For 8192, the start is 27 bytes and
  // the ending is 4, so there are 8161 'a's. `size` must be at least 31, since the subtraction is
  // unsigned.
  const std::string start = "HTTP/1.1 200 OK\r\nX-Filler: ";
  return start + std::string(size - start.size() - 4, 'a') + "\r\n\r\n";
}

// The bytes the server sends, whether it then closes, and the state, status and body that both
// readers must end with.
struct ResponseCase {
  const char* name;
  std::string bytes;
  bool closed;  // whether the server then closes the connection
  State state;
  int status;
  std::string body;
};

// A body is cut at 4096 bytes and then counts as complete. A head of 8192 bytes is read, but one
// of 8193 fails. Chunked coding wins over Content-Length, and any other coding makes the body run
// until the close. "1388" is hex for 5000, and "10000000000000000" is 16^16, one past the largest
// 64-bit value. A failure in the head gives status 0, while a failure in the body keeps the status
// and the bytes read so far.
const ResponseCase kResponses[] = {
    {"Sized", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\n1.2.4 and more", false, State::complete,
     200, "1.2.4"},
    {"SizedCutShort", "HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\n1.2.4", true, State::failed,
     200, "1.2.4"},
    {"SizedNotYetComplete", "HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\n1.2.4", false,
     State::reading, 200, "1.2.4"},
    {"ZeroLength", "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n", false, State::complete, 200, ""},
    {"HeaderNamesIgnoreCase", "HTTP/1.1 200 OK\r\ncontent-length:3\r\n\r\n1.2.4", false,
     State::complete, 200, "1.2"},
    {"EndsWithTheConnection", "HTTP/1.0 200 OK\r\nServer: x\r\n\r\nLATEST\n", true, State::complete,
     200, "LATEST\n"},
    {"OpenUntilTheConnectionEnds", "HTTP/1.0 200 OK\r\n\r\nLATEST\n", false, State::reading, 200,
     "LATEST\n"},
    {"Chunked",
     "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\n1.2\r\n4;ext=1\r\n.4 "
     "i\r\n0\r\n\r\n",
     false, State::complete, 200, "1.2.4 i"},
    {"ChunkedUpperCaseHex",
     "HTTP/1.1 200 OK\r\nTransfer-Encoding: Chunked\r\n\r\nA\r\n0123456789\r\n0\r\n", false,
     State::complete, 200, "0123456789"},
    {"ChunkedCutShort", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\n1.2", true,
     State::failed, 200, "1.2"},
    {"ChunkSizeNotHex", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n1.2", false,
     State::failed, 200, ""},
    {"ChunkSizeTooLarge",
     "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n10000000000000000\r\n1", false,
     State::failed, 200, ""},
    {"ChunkWithoutLineBreak",
     "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\n1.2.4\r\n0\r\n\r\n", false,
     State::failed, 200, "1.2"},
    {"EndlessChunkLine",
     "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n1;" + std::string(5000, 'x'), false,
     State::failed, 200, ""},
    {"ChunkedOverContentLength",
     "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nTransfer-Encoding: chunked\r\n\r\n3\r\n1.2\r\n0\r\n",
     false, State::complete, 200, "1.2"},
    {"OtherCodingEndsWithTheConnection",
     "HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip\r\nContent-Length: 2\r\n\r\n1.2", true,
     State::complete, 200, "1.2"},
    {"SizedBodyCutToLimit",
     "HTTP/1.1 200 OK\r\nContent-Length: 10000000\r\n\r\n" + std::string(5000, '7'), false,
     State::complete, 200, std::string(4096, '7')},
    {"ChunkedBodyCutToLimit",
     "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n1388\r\n" + std::string(5000, '7'),
     false, State::complete, 200, std::string(4096, '7')},
    {"OpenBodyCutToLimit", "HTTP/1.1 200 OK\r\n\r\n" + std::string(5000, '7'), false,
     State::complete, 200, std::string(4096, '7')},
    {"BareLineFeeds", "HTTP/1.0 200 OK\nContent-Length: 3\n\n1.2", false, State::complete, 200,
     "1.2"},
    {"BlankLinesBeforeTheStatus", "\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\n1.2", false,
     State::complete, 200, "1.2"},
    {"NotFound", "HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\n\r\nNot Found", false,
     State::complete, 404, "Not Found"},
    {"StatusWithoutReason", "HTTP/1.1 500\r\nContent-Length: 0\r\n\r\n", false, State::complete,
     500, ""},
    {"InterimAnswerSkipped",
     "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\n1.2", false,
     State::complete, 200, "1.2"},
    {"NoContent", "HTTP/1.1 204 No Content\r\n\r\n", false, State::complete, 204, ""},
    {"NotHttp", "SSH-2.0-OpenSSH_9.2\r\n\r\n", false, State::failed, 0, ""},
    {"StatusTooLong", "HTTP/1.1 2000 OK\r\n\r\n", false, State::failed, 0, ""},
    {"StatusTooShort", "HTTP/1.1 20 OK\r\n\r\n", false, State::failed, 0, ""},
    {"StatusBelowHundred", "HTTP/1.1 099 Odd\r\n\r\n", false, State::failed, 0, ""},
    {"HeaderWithoutColon", "HTTP/1.1 200 OK\r\nno colon here\r\n\r\n1.2", false, State::failed, 0,
     ""},
    {"FoldedHeader", "HTTP/1.1 200 OK\r\nX-A: 1\r\n continued\r\n\r\n1.2", false, State::failed, 0,
     ""},
    {"ConflictingLengths", "HTTP/1.1 200 OK\r\nContent-Length: 3\r\nContent-Length: 4\r\n\r\n1.2.4",
     false, State::failed, 0, ""},
    {"SameLengthTwice", "HTTP/1.1 200 OK\r\nContent-Length: 3\r\nContent-Length: 3\r\n\r\n1.2.4",
     false, State::complete, 200, "1.2"},
    {"NegativeLength", "HTTP/1.1 200 OK\r\nContent-Length: -1\r\n\r\n1.2", false, State::failed, 0,
     ""},
    {"LengthTooLarge", "HTTP/1.1 200 OK\r\nContent-Length: 99999999999999999999\r\n\r\n1.2", false,
     State::failed, 0, ""},
    {"ClosedInTheHead", "HTTP/1.1 200 OK\r\nContent-Le", true, State::failed, 0, ""},
    {"ClosedAtOnce", "", true, State::failed, 0, ""},
    {"HeadAtItsLimit", HeadOfSize(8192) + "1.2.4", true, State::complete, 200, "1.2.4"},
    {"HeadOverItsLimit", HeadOfSize(8193) + "1.2.4", true, State::failed, 0, ""},
};

class Response : public testing::TestWithParam<ResponseCase> {};

// The same, whether the bytes come all at once or one by one.
TEST_P(Response, IsRead) {
  const ResponseCase& c = GetParam();
  // Identical input reaches both readers, one in a single Feed and one byte by byte. This
  // exercises every state kept between Feed calls, such as a half-read line or chunk size, at each
  // split point.
  ResponseReader whole;
  ResponseReader byByte;
  whole.Feed(c.bytes);
  for (const char byte : c.bytes) byByte.Feed(std::string_view(&byte, 1));
  // End reports that the connection closed. Rows not marked closed never call it, so they show
  // what a reader holds while still waiting, such as reading.
  if (c.closed) {
    whole.End();
    byByte.End();
  }
  // Each reader is checked against the row, not merely against the other.
  for (const ResponseReader* reader : {&whole, &byByte}) {
    EXPECT_EQ(reader->state(), c.state);
    EXPECT_EQ(reader->status(), c.status);
    EXPECT_EQ(reader->body(), c.body);
  }
}

INSTANTIATE_TEST_SUITE_P(Responses, Response, testing::ValuesIn(kResponses),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Response, EndlessHeadIsGivenUpAtItsLimit) {
  // A server that never ends its headers: the reader stops taking bytes at
  // 8 KB, however many more arrive.
  ResponseReader reader;
  reader.Feed("HTTP/1.1 200 OK\r\n");
  const std::string line = "X-Filler: " + std::string(1000, 'a') + "\r\n";
  // There are 1000 lines of 1012 bytes each, about 1 MB in all, far past the head limit.
  for (int i = 0; i < 1000; ++i) reader.Feed(line);
  EXPECT_EQ(reader.state(), State::failed);
  // `taken` counts the bytes consumed. Staying within 8192 shows that the reader stops consuming
  // at the limit instead of buffering what follows.
  EXPECT_LE(reader.taken(), 8192u);
  EXPECT_EQ(reader.body(), "");
}

TEST(Response, TakesNothingAfterItsVerdict) {
  ResponseReader reader;
  const std::string page = "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\n1.2.4";
  // Feed returns the state after the call. The bytes after the five-byte body begin a second
  // response, which is left untaken.
  EXPECT_EQ(reader.Feed(page + "HTTP/1.1 200 OK\r\n"), State::complete);
  EXPECT_EQ(reader.taken(), page.size());
  // Once the verdict is in, neither Feed nor End changes the state or `taken`.
  EXPECT_EQ(reader.Feed("more"), State::complete);
  EXPECT_EQ(reader.End(), State::complete);
  EXPECT_EQ(reader.taken(), page.size());
  EXPECT_EQ(reader.body(), "1.2.4");
}

TEST(Response, KeepsToOtherLimits) {
  // The limits are given as a struct. Here the body, with no length and no close, ends on reaching
  // maxBodyBytes.
  ResponseReader reader({.maxHeadBytes = 64, .maxBodyBytes = 3});
  // Three bytes reach the limit, so the body is "1.2" and the state is complete without any close.
  EXPECT_EQ(reader.Feed("HTTP/1.1 200 OK\r\n\r\n1.2.4"), State::complete);
  EXPECT_EQ(reader.body(), "1.2");
  ResponseReader small({.maxHeadBytes = 16, .maxBodyBytes = 3});
  // The head "HTTP/1.1 200 OK\r\n\r\n" is 19 bytes, within 64 above but over 16 here, so it fails.
  EXPECT_EQ(small.Feed("HTTP/1.1 200 OK\r\n\r\n"), State::failed);
}

}  // namespace
}  // namespace velmora::platform
