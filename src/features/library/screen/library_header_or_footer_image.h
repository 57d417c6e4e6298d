#pragma once

#include "framework/mivo.h"

namespace engine {
class RawImage;
}

namespace mivo {

/// A picture above or below a row of the library: a centre picture, with tiled pictures that carry it on to the
/// edges of the screen on either side.
class LibraryHeaderOrFooterImage : public Component {
  ENGINE_TYPE(LibraryHeaderOrFooterImage);

 public:
  void SetCenterImage(SceneObject& header, bool isTiled, float extraRightPadding);
  void SetLeftImage();
  void SetRightImage(float extraRightPadding);

  Ref<RawImage> LeftImage() const { return _leftImage; }
  Ref<RawImage> CenterImage() const { return _centerImage; }
  Ref<RawImage> RightImage() const { return _rightImage; }

 private:
  // Settings
  Ref<RawImage> _leftImage;
  Ref<RawImage> _centerImage;
  Ref<RawImage> _rightImage;
};

}  // namespace mivo
