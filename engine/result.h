// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace velmora {

// Where a picture's processing failed; the workflows turn it into the
// results row's wording.
enum class FailureKind {
  Open,      // not a readable picture (or not a file at all)
  TooLarge,  // over a size limit, checked before any large allocation
  Write,     // the output could not be written
};

struct Failure {
  FailureKind kind;
  std::string detail;  // for people reading logs or the command line
};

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

inline Failure OpenFailure(std::string detail) { return {FailureKind::Open, std::move(detail)}; }
inline Failure TooLarge(std::string detail) { return {FailureKind::TooLarge, std::move(detail)}; }
inline Failure WriteFailure(std::string detail) { return {FailureKind::Write, std::move(detail)}; }

}  // namespace velmora
