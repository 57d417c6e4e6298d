#include "platform/desktop/desktop_device.h"

#include <unistd.h>

#include <fstream>
#include <memory>
#include <vector>

#include "support/app_test.h"

namespace {

using DesktopDeviceTest = AppTest;

/// The address sanitizer keeps a heap of its own, which the system allocator cannot give back.
constexpr bool kHasOwnHeap =
#ifdef __has_feature
    __has_feature(address_sanitizer);
#else
    false;
#endif

double ResidentMegabytes() {
  size_t total = 0;
  size_t resident = 0;
  std::ifstream("/proc/self/statm") >> total >> resident;
  return static_cast<double>(resident * getpagesize()) / (1 << 20);
}

TEST_F(DesktopDeviceTest, TheHeapsFreeRoomBetweenBlocksInUseGoesBackToTheSystem) {
  if (kHasOwnHeap) GTEST_SKIP() << "The sanitizer's heap is its own";
  // Blocks small enough for the heap itself, freed below one that stays, so that the heap cannot shrink from its end.
  constexpr size_t kBlockBytes = 64 << 10;
  constexpr int kBlocks = 1024;
  std::vector<std::unique_ptr<char[]>> blocks(kBlocks);
  for (auto& block : blocks) {
    block = std::make_unique<char[]>(kBlockBytes);
    std::fill_n(block.get(), kBlockBytes, 1);
  }
  const auto stays = std::make_unique<char[]>(kBlockBytes);
  std::fill_n(stays.get(), kBlockBytes, 1);
  blocks.clear();

  const double before = ResidentMegabytes();
  Device::Current().ReturnFreeMemory();
  EXPECT_LT(ResidentMegabytes(), before - 48);
  EXPECT_EQ(stays[kBlockBytes - 1], 1);
}

}  // namespace
