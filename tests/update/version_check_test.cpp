// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/version_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace velmora {
namespace {

// Keeps the request's callback, as a request under way does.
class HeldHttp final : public platform::Http {
 public:
  // The callback from the last Get; whatever it captures stays alive while it is held, so clearing
  // it is how the test ends the request.
  std::function<void(int, std::string)> onPage;
  // Stores the callback and never calls it, so the answer arrives only when the test calls onPage,
  // and the check can be watched while it waits.
  void Get(const platform::HttpRequest&, std::function<void(int, std::string)> page) override {
    onPage = std::move(page);
  }
};

class NoDialogs final : public platform::Dialogs {
 public:
  // The English text of each three-way question, one entry per offer made.
  std::vector<std::string> offers;
  std::vector<std::filesystem::path> ChooseFilesToOpen(const platform::OpenFileRequest&) override {
    return {};
  }
  std::optional<std::filesystem::path> ChooseFileToOpen(const platform::OpenFileRequest&) override {
    return {};
  }
  std::optional<std::filesystem::path> ChooseFileToSave(const platform::SaveFileRequest&) override {
    return {};
  }
  std::optional<std::filesystem::path> ChooseFolder(const platform::FolderRequest&) override {
    return {};
  }
  std::optional<Color> ChooseColor(const platform::ColorRequest&) override { return {}; }
  bool Ask(const platform::Question&) override { return false; }
  platform::OptOutAnswer AskOrOptOut(const platform::Question&, const Words&) override {
    return {};
  }
  platform::ThreeWayAnswer AskThreeWay(const platform::ThreeWayQuestion& q) override {
    // Records the offer and answers cancel; the test only counts offers.
    offers.push_back(English(q.message));
    return platform::ThreeWayAnswer::cancel;
  }
  void ShowMessage(const Words&, const Words&) override {}
  void ShowNotice(const Words&) override {}
};

class NoBrowser final : public platform::Browser {
 public:
  void Open(const std::string&) override {}
};

TEST(VersionCheck, IsOnlyEverShared) {
  // Its request keeps it alive through shared_from_this, which throws for
  // an object that no shared_ptr owns.
  EXPECT_FALSE((std::is_constructible_v<VersionCheck, VersionCheck::Context>));
  // The rvalue form as well, so neither a copy nor a move of a Context builds one outside Create.
  EXPECT_FALSE((std::is_constructible_v<VersionCheck, VersionCheck::Context&&>));
}

TEST(VersionCheck, LivesUntilItsAnswerHasBeenHandled) {
  HeldHttp http;
  NoDialogs dialogs;
  NoBrowser browser;
  std::weak_ptr<VersionCheck> alive;
  {
    const std::shared_ptr<VersionCheck> check =
        VersionCheck::Create({http,
                              dialogs,
                              browser,
                              {"127.0.0.1:9", "https://downloads.example"},
                              {},
                              {},
                              0,
                              [](std::int32_t) {}});
    check->CheckForLatestVersion(1360, "https://downloads.example");
    // A weak reference only, so it shows whether anything else still owns the check once this
    // scope ends.
    alive = check;
  }
  ASSERT_TRUE(http.onPage);
  // The held callback is now the only owner, since the one shared_ptr went out of scope above.
  EXPECT_FALSE(alive.expired());
  // A 200 answer naming a version leads to exactly one update offer.
  http.onPage(200, "9.9.9");
  EXPECT_EQ(dialogs.offers.size(), 1u);
  http.onPage = nullptr;  // the request is over
  EXPECT_TRUE(alive.expired());
}

}  // namespace
}  // namespace velmora
