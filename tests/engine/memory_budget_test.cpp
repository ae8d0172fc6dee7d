// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/memory_budget.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "engine/batch.h"
#include "tests/support/fixtures.h"

namespace velmora {
namespace {

using test::TempDir;

// Runs `count` holders of `each` bytes through a budget at once and
// returns the most that were ever inside together.
int MostAtOnce(std::uint64_t limit, std::uint64_t each, int count) {
  MemoryBudget budget(limit);
  std::atomic<int> inside{0}, most{0};
  std::vector<std::jthread> threads;
  for (int i = 0; i < count; ++i)
    threads.emplace_back([&] {
      budget.Acquire(each);
      const int now = ++inside;
      for (int seen = most.load(); now > seen && !most.compare_exchange_weak(seen, now);) {
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      --inside;
      budget.Release(each);
    });
  threads.clear();
  return most.load();
}

TEST(MemoryBudget, AdmitsOnlyWhatFits) {
  EXPECT_EQ(MostAtOnce(100, 40, 6), 2);
  EXPECT_EQ(MostAtOnce(100, 100, 4), 1);
  // One picture always runs, however large it is.
  EXPECT_EQ(MostAtOnce(100, 1000, 3), 1);
  EXPECT_EQ(MostAtOnce(1000, 10, 5), 5);
}

// A GIF of 35 bytes can claim a screen of up to 65535 x 65535 pixels.
std::vector<std::uint8_t> TinyGifWithHugeScreen(std::uint16_t side = 10000) {
  const auto low = static_cast<std::uint8_t>(side & 0xFF),
             high = static_cast<std::uint8_t>(side >> 8);
  return {'G',  'I', 'F',  '8',  '9', 'a', low, high, low, high,  // the screen's width and height
          0x80, 0,   0,                     // a global table of two colours, background 0
          0,    0,   0,    255,  255, 255,  // black, white
          0x2C, 0,   0,    0,    0,         // an image at 0,0
          1,    0,   1,    0,    0,         // 1 x 1, no table of its own
          2,    2,   0x4C, 0x01, 0,         // LZW minimum code size 2, one block
          0x3B};                            // end
}

TEST(MemoryEstimate, ComesFromTheHeader) {
  TempDir dir;
  test::WriteBytes(dir / "screen.gif", TinyGifWithHugeScreen());
  test::WritePng(test::SolidPicture(400, 300, 0x102030), dir / "small.png");
  ASSERT_TRUE(WriteJpeg(test::SolidPicture(400, 300, 0x102030), dir / "small.jpg").ok());
  test::WriteBytes(dir / "notes.txt", {'h', 'i'});
  const std::uint64_t screen = EstimateMemory(dir / "screen.gif");
  EXPECT_GE(screen, 300'000'000u);
  EXPECT_LE(screen, 320'000'000u);
  EXPECT_LE(EstimateMemory(dir / "small.png"), 400u * 300 * 3 + (16u << 20));
  EXPECT_LE(EstimateMemory(dir / "small.jpg"), 400u * 300 * 9 + (16u << 20));
  EXPECT_LE(EstimateMemory(dir / "notes.txt"), 16u << 20);
}

TEST(MemoryEstimate, BudgetSmallerThanOnePictureStillWritesEveryOne) {
  TempDir dir;
  std::vector<BatchItem> items;
  for (int i = 0; i < 4; ++i) {
    const std::string name = "s" + std::to_string(i) + ".gif";
    test::WriteBytes(dir / name, TinyGifWithHugeScreen(3000));
    items.push_back({dir / name, dir / ("s" + std::to_string(i) + ".jpg"), {}});
  }
  // A budget for one of them at a time still writes every one.
  const auto results = RunBatch(OutputSpecFor(test::PrintSettings(PrintSize::X6)), items, 4, {},
                                nullptr, ExistingFiles::Replace, 30'000'000);
  for (const ItemResult& r : results) EXPECT_EQ(r.outcome, ItemOutcome::Written);
}

}  // namespace
}  // namespace velmora
