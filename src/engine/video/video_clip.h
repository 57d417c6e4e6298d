#pragma once

#include <string>
#include <string_view>

#include "engine/core/shared.h"

namespace engine {

/// A video of the content: videos/PATH with the ending .mp4, .webm, .avi or .y4m. A player reads it when it prepares.
struct VideoClip {
  static Shared<VideoClip> LoadAsset(std::string_view path);

  /// Its path in the content.
  std::string file;
};

}  // namespace engine
