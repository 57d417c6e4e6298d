/*
 * Reads a suggestions reply and merges it over the JSON text held before; both results stay unset
 * when the data fails verification or is empty.
 */
#include "features/my_games/my_games_suggestions_response.h"

#include <nlohmann/json.hpp>

#include "features/my_games/my_games_suggestions_data.h"
#include "framework/utils/logging.h"

namespace mivo {

MyGamesSuggestionsResponse::MyGamesSuggestionsResponse(std::string_view responseText, std::string_view baseJson)
    : Response(responseText, "MivoCore.AF.MyGames.MyGamesSuggestionsResponse") {
  if (!TakeVerifiedData() || jwtData->empty()) return;
  std::shared_ptr<Json> base;
  if (!baseJson.empty()) {
    try {
      base = ParseJson(baseJson, "MyGames base data");
    } catch (const DataError& error) {
      // A base that cannot be parsed is logged and then treated as absent, so the reply itself is
      // still used.
      Utils::SystemLogError(fmt::format("MyGamesSuggestionsResponse: [{}]", error.what()));
    }
  }
  auto [data, text] = MyGamesSuggestionsData::Parse(*jwtData, base && base->is_object() ? base.get() : nullptr);
  myGamesSuggestionsData = std::move(data);
  myGamesSuggestionsText = std::move(text);
}

}  // namespace mivo
