#pragma once

#include <string_view>

namespace game::WenzoConstants {

namespace Tags {
/// On an object that is on its way out: levels treat it as gone, and it is not saved.
inline constexpr std::string_view DESTROYED = "Destroyed";
/// On a root object that is never saved.
inline constexpr std::string_view IGNORE_PERSISTENT_DATA = "IgnorePersistentData";
}  // namespace Tags

namespace SoundChannels {
/// The scene's looping ambience.
inline constexpr int BACKGROUND_MUSIC = 1001;
inline constexpr int TRAIN_STATION_TRAIN = 1002;
}  // namespace SoundChannels

}  // namespace game::WenzoConstants
