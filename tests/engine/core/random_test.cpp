/*
 * Checks that a seed fixes the numbers of each named stream and that drawing from those leaves the
 * main stream alone.
 */
#include "engine/core/named_random.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(RandomTest, NamedStreamsFollowTheSeedAndNeverMoveTheGamesStream) {
  Random::Seed(3);
  // A copy, so it still gives the main stream's next number after the named draws.
  RandomStream game = Random::GetStream();
  const uint64_t first = Random::GetNamedStream("a").Next();
  const uint64_t second = Random::GetNamedStream("a").Next();
  EXPECT_NE(first, second) << "a name keeps its stream going";
  EXPECT_NE(Random::GetNamedStream("b").Next(), first);
  EXPECT_EQ(Random::GetStream().Next(), game.Next());

  Random::Seed(3);
  EXPECT_EQ(Random::GetNamedStream("a").Next(), first);
  Random::Seed(4);
  EXPECT_NE(Random::GetNamedStream("a").Next(), first);
}

}  // namespace
}  // namespace engine
