/*
 * Reads the update's fields in the constructor, once the base class has verified the data;
 * whatever is missing keeps its default.
 */
#include "features/game_update/game_update_response.h"

#include <nlohmann/json.hpp>

namespace mivo {

namespace {

/// A number or a text, as the service may write either.
std::string TextOf(const Json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

}  // namespace

GameUpdateResponse::GameUpdateResponse(std::string_view responseText)
    : Response(responseText, "MivoCore.GameUpdate.Internal.GameUpdateResponse") {
  if (!TakeVerifiedData()) return;
  const Json* update = FindInJwtData(GAME_UPDATE_KEY);
  // An empty object counts as no update, just like a missing key or a value of another type.
  if (!update || !update->is_object() || update->empty()) return;
  hasUpdate = true;
  const auto required = update->find("is_required");
  // Both 1 and "1" become the text 1 and mean required; a JSON true becomes the text true and does
  // not.
  isRequired = required != update->end() && !required->is_null() && TextOf(*required) == "1";
  const auto cover = update->find("cover_photo_url");
  if (cover != update->end() && cover->is_string()) coverPhotoUrl = cover->get<std::string>();
}

}  // namespace mivo
