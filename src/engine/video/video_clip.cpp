/*
 * Looks for a clip by trying the endings in order, so videos/intro.mp4 wins over
 * videos/intro.webm; null if there is none.
 */
#include "engine/video/video_clip.h"

#include <fmt/core.h>

#include "engine/scene/content.h"

namespace engine {

Shared<VideoClip> VideoClip::LoadAsset(std::string_view path) {
  for (const std::string_view ending : {"mp4", "webm", "avi", "y4m"}) {
    std::string file = fmt::format("videos/{}.{}", path, ending);
    if (Content::Exists(file)) return MakeShared<VideoClip>(VideoClip{std::move(file)});
  }
  return nullptr;
}

}  // namespace engine
