#pragma once

#include "features/kit/media/afc_texture_components.h"
#include "features/kit/media/afc_video_components.h"

namespace mivo {

/// Shows the picture whose address a stored cloud reply holds at a path.
class AFCCRTextureComponent : public AFCTextureComponentBase {
  ENGINE_TYPE(AFCCRTextureComponent);

 public:
  void LoadTexture() override;
  /// The address at its path in a reply's data.
  std::optional<std::string> GetUrlIn(const Json& data) const;

 private:
  // Settings
  std::string _cloudResponseKey;
  std::vector<std::string> _path;
};

/// Prepares the video whose address a stored cloud reply holds at a path.
class AFCCRVideoComponent : public AFCVideoComponentBase {
  ENGINE_TYPE(AFCCRVideoComponent);

 public:
  void LoadVideo() override;

 private:
  // Settings
  std::string _cloudResponseKey;
  std::vector<std::string> _path;
};

}  // namespace mivo
