#pragma once

/// What kind of game the level framework is running in.
namespace game::GameInfo {

/// Every character of a level is an avatar.
inline constexpr bool IsUsingAvatarSpineSystem = true;

}  // namespace game::GameInfo
