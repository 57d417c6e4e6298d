#pragma once

#include "framework/mivo.h"

/// The framework's overlay screens raise these with their name: "MyGames", "Library" or "Feed".
namespace mivo::GlobalEvents {

inline StaticEvent<const std::string&> OnCoreSceneOpen;
inline StaticEvent<const std::string&> OnCoreSceneClose;

}  // namespace mivo::GlobalEvents
