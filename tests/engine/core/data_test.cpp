/*
 * Pins down how structs, enums and maps turn into JSON and back, and what the number helpers,
 * curves and the clock give at their edges. Fruit, Basket and Hamper are the samples for the
 * record and enum tests. The record tests compare exact text, so the order of members and the form
 * of numbers are part of what is kept. The clock's test alone needs the running app, since it
 * advances frames and relaunches.
 */
#include "engine/core/strings.h"
#include "support/app_test.h"

namespace {

using testing::ElementsAre;

// Plum takes 6, the number after Pear, and 1 to 4 have no name. Rotten is the smallest but stands
// last, which shows that the values are listed as declared and not by number.
ENGINE_ENUM(Fruit, Apple, Pear = 5, Plum, Rotten = -1);

struct Basket {
  float weight = 0.1f;
  int64_t packedAt = 0;
  std::vector<Fruit> fruit;
  Vector2 position;
  std::optional<bool> isWashed;
  ENGINE_RECORD(Basket, weight, packedAt, fruit, position, isWashed);
};

struct Hamper : Basket {
  OrderedMap<Fruit, std::string> labels;
  int count = 0;
  ENGINE_DERIVED_RECORD(Hamper, Basket, labels, count);

  // The two hooks leave a trace: with two fruits the text says 2, and the object read from it
  // holds -2. Writing that object counts afresh, so the text is the same again.
  void OnBeforeSerialize() { count = Count(fruit); }
  void OnAfterDeserialize() { count = -count; }
};

TEST(RecordTest, WritesCompactlyInOrderAndReadsBack) {
  Hamper hamper;
  // Far above 2^53, so a detour through a double would lose the final 1.
  hamper.packedAt = 639'000'000'000'000'001;
  // As list items enum values are written as numbers, so 99 survives without a name; as keys of a
  // map they are written by name.
  hamper.fruit = {Fruit::Plum, static_cast<Fruit>(99)};
  hamper.position = {1.5f, -2};
  hamper.labels = {{Fruit::Pear, "ripe"}, {Fruit::Apple, "\"red\""}};
  const std::string text = ToJson(hamper);

  EXPECT_EQ(text, R"({"weight":0.1,"packedAt":639000000000000001,"fruit":[6,99],"position":{"x":1.5,"y":-2.0},)"
                  R"("isWashed":null,"labels":{"Pear":"ripe","Apple":"\"red\""},"count":2})");
  EXPECT_EQ(ToJson(FromJson<Hamper>(text)), text);
  EXPECT_EQ(FromJson<Hamper>(text).count, -2);
}

TEST(RecordTest, MissingMembersKeepDefaultsAndUnknownOnesAreIgnored) {
  // A null does not make the reading fail, and a list of enums may mix names with numbers: 5 is
  // Pear.
  const auto basket = FromJson<Basket>(R"({"colour": "red", "packedAt": null, "fruit": ["Rotten", 5]})");
  EXPECT_EQ(basket.weight, 0.1f);
  EXPECT_THAT(basket.fruit, ElementsAre(Fruit::Rotten, Fruit::Pear));
}

TEST(RecordTest, BadTextIsAnErrorAndNeverACrash) {
  // The deep nesting sits in a member that Basket does not know. It still has to be refused, and
  // without using up the stack.
  const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
  // Besides broken syntax there are well-formed texts that do not fit: a list for a record, a word
  // for a number, 1e300 for a float, 3000000000 for an enum, a fraction for an integer, and a
  // second value after the first.
  for (const std::string& text :
       std::vector<std::string>{"", "{", R"({"weight": 1)", "[]", "\xff\xfe", R"({"weight": "heavy"})",
                                R"({"weight": 1e300})", R"({"weight": 1e999})", R"({"fruit": [3000000000]})",
                                R"({"packedAt": 1.5})", "{} {}", R"({"x":)" + deep + "}"}) {
    EXPECT_EQ(TryFromJson<Basket>(text).has_value(), false) << text.substr(0, 30);
  }
}

TEST(JsonTest, KeepsOrderKindsAndTheLastOfARepeatedMemberAlsoInAHugeObject) {
  // The repeated member keeps its first place but takes its last value. The long number is one
  // that a double cannot hold, and 1.0 must not shrink to 1.
  EXPECT_EQ(WriteJson(*ParseJson(R"({"b": [1], "a": [[], {"n": null}, 1.0, -9007199254740993], "b": {"c": true}})")),
            R"({"b":{"c":true},"a":[[],{"n":null},1.0,-9007199254740993]})");

  std::string huge = "{";
  for (int i = 0; i < 100'000; ++i) huge += fmt::format(R"("k{0}":{0},)", i);
  const DataDocument document = DataDocument::FromText(huge + R"("k500":-1})");
  EXPECT_EQ(document.GetRoot()["k99999"].AsInteger(), 99'999);
  EXPECT_EQ(document.GetRoot()["k500"].AsInteger(), -1);
}

TEST(EnumTest, KnowsNamesAndNumbersBothWays) {
  EXPECT_EQ(fmt::format("{} {}", Fruit::Plum, static_cast<Fruit>(3)), "Plum 3");
  // The flag lets the case of the letters differ; without it the name must match exactly.
  EXPECT_EQ(ParseEnum<Fruit>("rotten", true), Fruit::Rotten);
  EXPECT_EQ(ParseEnum<Fruit>("rotten"), std::nullopt);
  EXPECT_THAT(EnumValues<Fruit>(), ElementsAre(Fruit::Apple, Fruit::Pear, Fruit::Plum, Fruit::Rotten));
}

TEST(OrderedMapTest, KeepsInsertionOrderAndItsIndexThroughRemovals) {
  OrderedMap<int, int> map;
  for (int key = 100; key > 0; --key) map[key] = key * 2;
  // Removing 70 moves the entries behind it, so 69 is found only if the index moved along. Added
  // again, 70 goes to the end and not to its old place.
  map.Remove(70);
  map[70] = 1;

  EXPECT_FALSE(map.Add(69, 0));
  EXPECT_EQ(map.At(69), 138);
  EXPECT_EQ(map.begin()->first, 100);
  EXPECT_EQ(*std::prev(map.end()), std::pair(70, 1));
}

TEST(MathTest, FloatsThatHaveNoIntegerStillGiveOne) {
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  EXPECT_EQ(TruncateToInt(kInfinity), std::numeric_limits<int>::max());
  EXPECT_EQ(FloorToInt(-kInfinity), std::numeric_limits<int>::min());
  EXPECT_EQ(RoundToInt(std::nanf("")), 0);
  // A half goes to the even neighbour here, not away from zero.
  EXPECT_EQ(RoundToInt(2.5f), 2);
  // As a float, 360 minus so little rounds to 360 itself, which lies outside the range; 0 is the
  // same point within it.
  EXPECT_EQ(Repeat(-1e-9f, 360), 0);
}

TEST(CurveTest, PlainKeysAreJoinedByStraightLinesAndTheEndsHold) {
  const auto curve = FromJson<Curve>("[[0, 0], [1, 4], [3, 0]]");
  // Between the keys, 0.25 lies on the rise of 4 per unit and 2.5 on the fall of 2 per unit, and
  // both give 1. Times outside the keys take the value of the nearest end.
  for (const auto& [time, value] : {std::pair(-1.0f, 0.0f), {0.25f, 1}, {1, 4}, {2.5f, 1}, {9, 0}}) {
    EXPECT_NEAR(curve.Evaluate(time), value, 1e-5) << time;
  }
}

using ClockTest = AppTest;

TEST_F(ClockTest, ASetClockFollowsTheFramesAndCarriesOnAfterARelaunch) {
  // The date is given in UTC and the second argument is the local offset in seconds. Two seconds
  // later it is 0:00:01 on the leap day in UTC and 1:00:01 locally.
  Clock::Set({2028, 2, 28, 23, 59, 59}, 3600);
  Advance(2s);
  EXPECT_EQ(Clock::GetLocal(), (DateTime{2028, 2, 29, 1, 0, 1}));
  Relaunch();
  EXPECT_EQ(Clock::GetUtc(), (DateTime{2028, 2, 29, 0, 0, 1}));

  // Ticks count from the first day of year 1, so its second day lies exactly 86,400 seconds on.
  Clock::Set({1, 1, 2});
  EXPECT_EQ(Clock::GetUtcTicks(), 86'400 * Clock::kTicksPerSecond);
}

}  // namespace
