#pragma once

#include <string_view>

/// What the lobby and the editor share: their music, which plays on from one to the other, and the way out.
namespace game::AvatarMakerFlow {

void PlayMusicIfNeeded();
/// Ends the music and goes there, or home if the game has no such scene.
void Leave(std::string_view sceneName);

}  // namespace game::AvatarMakerFlow
