#pragma once

#include "framework/mivo.h"

namespace mivo {

/// The feature screens that the hub's tabs open on top of the current scene. One that is open already, or that the
/// app lacks, is left as it is.
namespace HubFeatureScenes {

inline constexpr std::string_view LIBRARY = "Library";
inline constexpr std::string_view MY_GAMES = "MyGames";
inline constexpr std::string_view FEED = "Feed";

void OpenLibrary();
void OpenMyGames();
void OpenFeed();
void CloseLibrary();
void CloseMyGames();
void CloseFeed();

}  // namespace HubFeatureScenes

}  // namespace mivo
