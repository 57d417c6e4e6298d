/*
 * Parses a snapshot reply completely while it is being constructed, so a caller has only to check
 * the result before using the fields. They are filled in one after another, and a reply that fails
 * halfway keeps what was read up to then.
 */
#include "features/end_session/data/end_session_response.h"

#include <nlohmann/json.hpp>

#include "framework/utils/logging.h"

namespace mivo {

namespace {

const Json* Field(const Json& object, std::string_view key) {
  const auto found = object.find(key);
  return found == object.end() ? nullptr : &*found;
}

}  // namespace

EndSessionResponse::EndSessionResponse(std::string_view responseText)
    : Response(responseText, "MivoCore.EndSession.EndSessionResponse") {
  if (!TakeVerifiedData()) return;
  // A reply can pass verification and still lack a usable field; marking it as an error here lets
  // one result check cover both cases.
  if (!ReadSnapshot()) resultType = ResultType::Error;
}

bool EndSessionResponse::ReadSnapshot() {
  const Json* snapshot = FindInJwtData("snapshot_data");
  const auto fail = [](std::string_view key) {
    Utils::SystemLog(fmt::format("EndSessionResponse: [{}] is missing or empty", key));
    return false;
  };
  if (!snapshot || !snapshot->is_object() || snapshot->empty()) return fail("snapshot_data");

  const Json* games = Field(*snapshot, "games");
  if (!games || !games->is_array() || games->empty()) return fail("games");
  // One entry that is not an integer fails the whole reply, although the ids before it are already
  // in the list.
  for (const Json& game : *games) {
    if (!game.is_number_integer()) return fail("games");
    gameIds.push_back(game.get<int>());
  }
  const Json* interval = Field(*snapshot, "cards_interval");
  // Zero is treated like a missing value, and so is a zero card count below.
  if (!interval || !interval->is_number_integer() || interval->get<int64_t>() == 0) return fail("cards_interval");
  cardsInterval = interval->get<int64_t>();
  const Json* bottom = Field(*snapshot, "bottom_title_text");
  if (!bottom || !bottom->is_string() || bottom->get_ref<const std::string&>().empty())
    return fail("bottom_title_text");
  bottomTitleText = bottom->get<std::string>();
  const Json* top = Field(*snapshot, "top_title_text");
  if (!top || !top->is_string() || top->get_ref<const std::string&>().empty()) return fail("top_title_text");
  topTitleText = top->get<std::string>();
  const Json* amount = Field(*snapshot, "cards_amount");
  if (!amount || !amount->is_number_integer() || amount->get<int64_t>() == 0) return fail("cards_amount");
  // A count beyond what a list can hold is as good as none.
  const int64_t cards = amount->get<int64_t>();
  // Checked before the cast narrows it: 3000000000 fits the 64-bit value but not an int, so it is
  // refused instead of wrapping.
  if (cards < 0 || cards > std::numeric_limits<int>::max()) return fail("cards_amount");
  cardsAmount = static_cast<int>(cards);
  return true;
}

}  // namespace mivo
