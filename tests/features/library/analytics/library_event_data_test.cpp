/*
 * Checks two fixed forms that library code produces: the data of an analytics record and the text
 * keys of skills.
 */
#include "features/library/analytics/library_event_data.h"

#include <nlohmann/json.hpp>

#include "features/library/screen/library_game_window.h"
#include "support/app_test.h"

namespace mivo {
namespace {

TEST(LibraryEventDataTest, ARecordCarriesItsKindAsItsOneValue) {
  LibraryEventData record;
  record.type = EventType::Library;
  record.libraryEventType = LibraryEventType::GamePageCTAClick;
  const Json sent = record.GetRequestObject();
  // The number of the event type is pinned here. The kind goes out as text, "2", in a list of one.
  EXPECT_EQ(static_cast<int>(EventType::Library), 25);
  EXPECT_EQ(sent["data"], Json::array({"2"}));
}

TEST(LibrarySkillItemTest, ASkillsTextKeyJoinsTheWordsOfItsName) {
  // A new word begins at each capital, so GrossMotor becomes gross_motor; Visual is one word and
  // gets no further underscore.
  const std::pair<GameSkillType, std::string_view> keys[] = {{GameSkillType::GrossMotor, "skill_gross_motor"},
                                                             {GameSkillType::ProblemSolving, "skill_problem_solving"},
                                                             {GameSkillType::Visual, "skill_visual"}};
  for (const auto& [skill, key] : keys) EXPECT_EQ(LibrarySkillItem::GetTextKey(skill), key);
}

}  // namespace
}  // namespace mivo
