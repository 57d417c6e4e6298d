#include <gtest/gtest.h>

#include <random>

#include "game/level/queries/level_consumers.h"

namespace {

using namespace game;

struct Keyed : Object {
  explicit Keyed(int key) : key(key) {}
  int key;
};

/// Each shuffle is sorted again after a few or many of its keys change, as the registries are from drop to drop.
TEST(LevelConsumersTest, SortingAgainKeepsTheStableOrderAndDropsTheDead) {
  std::mt19937 random(7);
  for (const int moved : {0, 1, 3, 40, 400}) {
    std::vector<std::unique_ptr<Keyed>> owned;
    std::vector<Ref<Keyed>> list;
    for (int i = 0; i < 400; ++i) list.emplace_back(owned.emplace_back(std::make_unique<Keyed>(i / 3)).get());
    for (int i = 0; i < moved; ++i) owned[random() % owned.size()]->key = static_cast<int>(random() % 150);
    owned[5].reset();

    std::vector<Ref<Keyed>> expected = list;
    std::erase_if(expected, [](const Ref<Keyed>& each) { return !each; });
    std::ranges::stable_sort(expected, {}, [](const Ref<Keyed>& each) { return each->key; });

    LevelConsumers::SortBy(list, [](Keyed& each) { return each.key; });
    EXPECT_EQ(list, expected) << moved << " moved";
  }
}

}  // namespace
