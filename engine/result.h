// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace velmora {

// What went wrong with a picture. The engine says what and where; the
// workflows turn it into words: the results row's cells after "Failed"
// (see FailureCell) and a sentence for a person.
enum class FailureKind {
  Open,           // could not be opened for a reason of the system's (`reason`)
  NotAFile,       // a folder, a device or a pipe
  NotAPicture,    // no picture of a kind we read (`format`: the kind it claimed, if any)
  Damaged,        // a picture of a known kind whose data is broken or cut short
  Unsupported,    // a kind we read, in a form we do not (12-bit samples, arithmetic coding)
  CameraRaw,      // a camera's raw file (`format`: the formats we do read)
  TooLarge,       // over a size limit (`limit` and `figures`), checked before allocating
  OutOfMemory,    // memory ran out all the same
  Write,          // the output could not be written (`file`, `reason`)
  OutputIsInput,  // the output would replace the picture itself (`file`)
  Gone,           // the picture vanished before it could be read (`file`)
};

// Which limit a picture went over; `figures` holds the numbers a sentence
// needs, in the C locale's spelling.
enum class Limit {
  Unnamed,     // a limit without figures of its own
  Pixels,      // width, height, the megapixels allowed
  Side,        // width, height, the longest side allowed
  Scans,       // the scans a progressive JPEG may have
  PaddedSize,  // the padded width and height, the longest side allowed
  FileSize,    // the bytes allowed, the lowest quality tried
  Frame,       // the frame's width and the print's short side, in inches
};

struct Failure {
  FailureKind kind;
  std::string detail;    // for people reading logs or the command line
  std::string format{};  // the picture's kind as the readers name it ("JPEG")
  std::string file{};    // the file the failure is about
  std::string reason{};  // the system's own reason (strerror's words)
  Limit limit = Limit::Unnamed;
  std::vector<std::string> figures{};
};

// The three things the results row says after "Failed": every kind is
// one of them.
enum class FailureCell { Open, TooLarge, Write };
constexpr FailureCell CellOf(FailureKind kind) {
  switch (kind) {
    case FailureKind::TooLarge:
    case FailureKind::OutOfMemory: return FailureCell::TooLarge;
    case FailureKind::Write:
    case FailureKind::OutputIsInput: return FailureCell::Write;
    default: return FailureCell::Open;
  }
}

// Success, or the failure that stopped the work.
class Status {
 public:
  Status() = default;
  Status(Failure failure) : failure_(std::move(failure)) {}  // NOLINT: implicit by design
  bool ok() const { return !failure_; }
  explicit operator bool() const { return ok(); }
  const Failure& failure() const { return *failure_; }

 private:
  std::optional<Failure> failure_;
};

// A value or the failure that kept it from being made.
template <class T>
class Result {
 public:
  Result(T value) : state_(std::move(value)) {}            // NOLINT: implicit by design
  Result(Failure failure) : state_(std::move(failure)) {}  // NOLINT: implicit by design
  bool ok() const { return state_.index() == 0; }
  explicit operator bool() const { return ok(); }
  T& value() { return std::get<0>(state_); }
  const T& value() const { return std::get<0>(state_); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }
  T& operator*() { return value(); }
  const T& operator*() const { return value(); }
  const Failure& failure() const { return std::get<1>(state_); }

 private:
  std::variant<T, Failure> state_;
};

inline Failure OpenFailure(std::string detail, std::string reason = {}) {
  Failure f{FailureKind::Open, std::move(detail)};
  f.reason = std::move(reason);
  return f;
}
inline Failure NotAPicture(std::string format, std::string detail) {
  Failure f{FailureKind::NotAPicture, std::move(detail)};
  f.format = std::move(format);
  return f;
}
inline Failure Unsupported(std::string format, std::string detail) {
  Failure f{FailureKind::Unsupported, std::move(detail)};
  f.format = std::move(format);
  return f;
}
inline Failure TooLarge(std::string detail, Limit limit = Limit::Unnamed,
                        std::vector<std::string> figures = {}) {
  Failure f{FailureKind::TooLarge, std::move(detail)};
  f.limit = limit;
  f.figures = std::move(figures);
  return f;
}
inline Failure OutOfMemory(std::string detail = "not enough memory") {
  return {FailureKind::OutOfMemory, std::move(detail)};
}
// `file` could not be written for the system's `reason`; the detail is
// both, as the log has always had it.
inline Failure WriteFailure(std::string file, std::string reason) {
  Failure f{FailureKind::Write, file.empty() ? reason : file + ": " + reason};
  f.file = std::move(file);
  f.reason = std::move(reason);
  return f;
}
inline Failure WriteFailure(std::string reason) { return WriteFailure({}, std::move(reason)); }
inline Failure OutputIsInput(std::string file) {
  Failure f{FailureKind::OutputIsInput, file + ": the output is the picture itself"};
  f.file = std::move(file);
  return f;
}
inline Failure Gone(std::string file, std::string reason) {
  Failure f{FailureKind::Gone, "the picture is gone: " + file + " (" + reason + ")"};
  f.file = std::move(file);
  f.reason = std::move(reason);
  return f;
}

}  // namespace velmora
