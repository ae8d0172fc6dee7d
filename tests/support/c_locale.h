// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <clocale>
#include <initializer_list>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace velmora::test {

// A locale whose decimal separator is a comma, as most of Europe writes
// numbers. A machine may have only the C locales: CTest makes this one in
// the build tree and points LOCPATH at it.
inline constexpr const char* kDecimalCommaLocale = "de_DE.UTF-8";

// Sets the C library's locale for the life of the value, as a window
// program does from the environment when it starts, and puts the previous
// one back after. Whether it took is for the test to check: a locale that
// is missing must fail the test, never leave it passing in the C locale.
class CLocale {
 public:
  explicit CLocale(const char* name) : previous_(std::setlocale(LC_ALL, nullptr)) {
    ok_ = std::setlocale(LC_ALL, name) != nullptr;
  }
  ~CLocale() { std::setlocale(LC_ALL, previous_.c_str()); }
  CLocale(const CLocale&) = delete;
  CLocale& operator=(const CLocale&) = delete;

  bool ok() const { return ok_; }
  // The separator the C library's number output now uses.
  static std::string DecimalPoint() { return std::localeconv()->decimal_point; }

 private:
  std::string previous_;
  bool ok_ = false;
};

// A table that runs in the C locale and again in the decimal-comma one:
// number text must read the same in both, since scripts read velmora-fit's
// and the window turns its own separator into a point before reading.
struct LocaleName {
  const char* name;
  const char* tag;  // for the test's name
};
inline constexpr LocaleName kEachLocale[] = {{"C", "C"}, {kDecimalCommaLocale, "DecimalComma"}};

template <class Case>
class InEachLocale : public testing::TestWithParam<std::tuple<Case, LocaleName>> {
 protected:
  void SetUp() override {
    const char* name = std::get<1>(this->GetParam()).name;
    locale_ = std::make_unique<CLocale>(name);
    ASSERT_TRUE(locale_->ok()) << "the locale " << name
                               << " is missing; CTest makes it and points LOCPATH at it";
    if (std::string(name) != "C") {
      ASSERT_EQ(CLocale::DecimalPoint(), ",");
    }
  }
  void TearDown() override { locale_.reset(); }
  const Case& Row() const { return std::get<0>(this->GetParam()); }

 private:
  std::unique_ptr<CLocale> locale_;
};

template <class Case>
auto InEachLocaleCases(std::initializer_list<Case> cases) {
  return testing::Combine(testing::ValuesIn(std::vector<Case>(cases)),
                          testing::ValuesIn(kEachLocale));
}

// "CaseName_DecimalComma"
template <class Info>
std::string InEachLocaleName(const Info& info) {
  return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).tag;
}

}  // namespace velmora::test
