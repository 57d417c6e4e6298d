#pragma once

#include "cloud/client/response.h"

namespace mivo {

/// "getGameUpdate": whether a newer version of the game is out, whether it must be taken, and its cover picture.
class GameUpdateResponse : public Response {
 public:
  static constexpr std::string_view GAME_UPDATE_KEY = "game_update";

  bool hasUpdate = false;
  bool isRequired = false;
  std::string coverPhotoUrl;

  explicit GameUpdateResponse(std::string_view responseText);
  GameUpdateResponse() = default;
};

}  // namespace mivo
