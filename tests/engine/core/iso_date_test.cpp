/*
 * Reads ISO dates in many spellings and compares them with milliseconds since 1970 in UTC. Nearly
 * all the accepted ones are ten o'clock on one day or are measured from it. Texts without a zone
 * depend on the clock's offset, so those tests set the clock first.
 */
#include "engine/core/iso_date.h"
#include "support/app_test.h"

namespace {

using IsoDateTest = AppTest;

const int64_t kTenUtc = DateTime{2026, 3, 14, 10, 0, 0}.ToUnixMilliseconds();

TEST_F(IsoDateTest, AZoneOrItsOffsetGivesTheMomentInUtc) {
  // An offset is subtracted: 12:00 at +02:00 and 07:30 at -02:30 are both 10:00 in UTC. Digits
  // beyond the milliseconds are cut and not rounded, so .1239999 gives 123, and moments before
  // 1970 are negative.
  const std::pair<std::string_view, int64_t> cases[] = {
      {"2026-03-14T10:00:00Z", kTenUtc},
      {"2026-03-14 10:00:00Z", kTenUtc},
      {"2026-03-14T10:00Z", kTenUtc},
      {"2026-03-14T12:00:00+02:00", kTenUtc},
      {"2026-03-14T12:00:00+0200", kTenUtc},
      {"2026-03-14T12:00:00+02", kTenUtc},
      {"2026-03-14T07:30:00-02:30", kTenUtc},
      {"2026-03-14T10:00:00.250Z", kTenUtc + 250},
      {"2026-03-14T10:00:00.1239999Z", kTenUtc + 123},
      {"1969-12-31T23:59:59Z", -1000},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(ParseIsoDate(text), expected) << text;
  }
}

TEST_F(IsoDateTest, ATextWithoutAZoneIsInTheClocksLocalTime) {
  Clock::Set(kLaunchTime, 3600);
  EXPECT_EQ(ParseIsoDate("2026-03-14T11:00:00"), kTenUtc);
  EXPECT_EQ(ParseIsoDate("2026-03-14 11:00"), kTenUtc);
  // A date alone means local midnight, which at one hour ahead is 23:00 UTC the day before, eleven
  // hours before ten.
  EXPECT_EQ(ParseIsoDate("2026-03-14"), kTenUtc - 11 * 3'600'000);

  Clock::Set(kLaunchTime, -5 * 3600);
  EXPECT_EQ(ParseIsoDate("2026-03-14T05:00:00"), kTenUtc);
  // A zone in the text overrides the clock's offset.
  EXPECT_EQ(ParseIsoDate("2026-03-14T05:00:00Z"), kTenUtc - 5 * 3'600'000);
}

TEST_F(IsoDateTest, WhatIsNoWholeDateIsRefused) {
  // The whole text must fit, so spaces at either end or letters after the zone spoil an otherwise
  // good date.
  for (const std::string_view text :
       {"", "yesterday", "2026-02-30T10:00:00Z", "2026-13-01", "2026-03-14T25:00:00Z", "2026-03-14T10:00:00Zulu",
        " 2026-03-14T10:00:00Z", "2026-03-14T10:00:00+02:00 ", "2026-03-14T", "1773482400",
        // Damaged clocks, whose seconds the date library must not be left to read
        "2026-03-14Tx0:00:05Z", "2026-03-14T10:x0:05Z", "2026-03-14T1:00:05Z", "2026-03-14T10-00:05Z",
        "2026-03-14T10:00:5Z"}) {
    EXPECT_EQ(ParseIsoDate(text), std::nullopt) << text;
  }
}

}  // namespace
