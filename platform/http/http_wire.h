// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Plain http on the wire, as far as one GET needs it: the address, the
// request's text, and a reader of the response that never holds more than
// its limits, whatever the server sends. No network here.
namespace velmora::platform {

// Where a plain http address leads.
struct HttpTarget {
  std::string host;  // a name or an address; an IPv6 address without brackets
  std::uint16_t port = 80;
  std::string authority;     // "host" or "host:port", as written in the address
  std::string pathAndQuery;  // "/" when the address names no path
};

// The parts of "http://authority/path?query"; nothing for another scheme,
// a user name, a fragment, a bad port, or characters that have no place in
// a request line (controls, spaces).
std::optional<HttpTarget> ParseHttpUrl(std::string_view url);

// The text of a GET of `target` that asks the server to close the
// connection after its answer.
std::string HttpGetText(const HttpTarget& target);

struct ResponseLimits {
  std::size_t maxHeadBytes = 8192;  // status line and headers, the blank line included
  std::size_t maxBodyBytes = 4096;  // more of the body is not read
};

// Reads one response from the bytes a connection delivers, in pieces of
// any size. The body may be sized by Content-Length, sent in chunks, or end
// with the connection; the first maxBodyBytes of it are the page. A head
// larger than its limit, a malformed one, or a connection ending before
// the body is complete, brings no page.
class ResponseReader {
 public:
  enum class State { reading, complete, failed };

  explicit ResponseReader(ResponseLimits limits = {}) : limits_(limits) {}

  // Takes the next bytes of the connection; bytes after the verdict are
  // left untouched.
  State Feed(std::string_view bytes);
  // The server has closed the connection.
  State End();

  State state() const { return state_; }
  // The status code; 0 until the status line has been read.
  int status() const { return status_; }
  const std::string& body() const { return body_; }
  // Bytes taken from the connection, framing included.
  std::size_t taken() const { return taken_; }

 private:
  enum class Part { head, sizedBody, closeDelimitedBody, chunkLine, chunkData, chunkEnd };

  // Each takes what it can of `bytes` and returns how much it took.
  std::size_t FeedHead(std::string_view bytes);
  std::size_t FeedChunkLine(std::string_view bytes);
  std::size_t FeedChunkEnd(std::string_view bytes);
  std::size_t FeedBody(std::string_view bytes, std::uint64_t& remaining);
  // Reads the complete head in head_ and chooses how the body is framed.
  void ReadHead();
  void Finish(State state) { state_ = state; }

  ResponseLimits limits_;
  State state_ = State::reading;
  Part part_ = Part::head;
  std::string head_;
  std::size_t headBytes_ = 0;  // of every head so far, interim ones included
  std::string chunkLine_;
  int status_ = 0;
  std::uint64_t bodyLeft_ = 0;   // of a sized body
  std::uint64_t chunkLeft_ = 0;  // of the current chunk
  std::string body_;
  std::size_t taken_ = 0;
};

}  // namespace velmora::platform
