#include "features/library/screen/library_header_or_footer_image.h"

#include "engine/ui/canvas.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/raw_image.h"
#include "features/library/screen/library_manager.h"
#include "framework/utils/screen_type.h"

namespace mivo {

REGISTER_COMPONENT(LibraryHeaderOrFooterImage, Component, _leftImage, _centerImage, _rightImage);

namespace {

float TextureWidth(const RawImage& image) {
  return image.GetTexture() ? static_cast<float>(image.GetTexture()->GetWidth()) : 0;
}

float TextureHeight(const RawImage& image) {
  return image.GetTexture() ? static_cast<float>(image.GetTexture()->GetHeight()) : 0;
}

/// The left and right edges of the screen's canvas in the space of `object`: where the tiled pictures end.
std::pair<float, float> ScreenEdgesIn(const SceneObject& object, float extraRightPadding) {
  const Ref<LibraryManager>& screen = LibraryManager::Instance;
  const Ref<Canvas> canvas = screen ? screen->GetCanvas() : nullptr;
  if (!canvas) return {0, 0};
  const Rect area = canvas->GetObject().GetComponent<RectTransform>()->GetRectIn(object);
  return {area.x, area.GetMax().x + extraRightPadding};
}

/// Stretches the picture from its left edge to `right`, or from `left` to its right edge, repeating the texture.
void SpanAndRepeat(RawImage& image, float from, float to, bool isMirrored) {
  RectTransform& rect = image.GetRectTransform();
  const float width = std::abs(to - from);
  rect.SetWidth(width);
  rect.SetAnchoredX(rect.GetAnchoredPosition().x + ((from + to) / 2 - rect.GetRect().GetCenter().x));
  const float pictureWidth = TextureWidth(image);
  if (pictureWidth <= 0) return;
  const float repeats = width / pictureWidth;
  image.SetUvRect({0, 0, isMirrored ? -repeats : repeats, 1});
}

}  // namespace

void LibraryHeaderOrFooterImage::SetCenterImage(SceneObject& header, bool isTiled, float extraRightPadding) {
  if (!_centerImage) return;
  RectTransform& headerRect = *header.GetComponent<RectTransform>();
  const float height = TextureHeight(*_centerImage);
  headerRect.SetHeight(height);
  _centerImage->SetColor(Color::White());
  RectTransform& center = _centerImage->GetRectTransform();
  if (isTiled) {
    if (Utils::IsPortrait()) {
      center.SetAnchors({0, 0}, {1, 1});
      center.SetOffsets({0, 0}, {0, 0});
    } else {
      const auto [left, right] = ScreenEdgesIn(_centerImage->GetObject(), extraRightPadding);
      center.SetHeight(height);
      SpanAndRepeat(*_centerImage, left, right, false);
    }
    const float pictureWidth = TextureWidth(*_centerImage);
    if (pictureWidth > 0) _centerImage->SetUvRect({0, 0, center.GetWidth() / pictureWidth, 1});
  } else {
    center.SetSize({TextureWidth(*_centerImage), height});
  }
  const Ref<LibraryManager>& screen = LibraryManager::Instance;
  if (screen && screen->ScrollRect()) {
    RectTransform& content = screen->ScrollRect()->GetContent();
    content.SetHeight(content.GetHeight() + height);
  }
}

void LibraryHeaderOrFooterImage::SetLeftImage() {
  if (!_leftImage) return;
  const Rect own = _leftImage->GetRectTransform().GetRect();
  const auto [left, right] = ScreenEdgesIn(_leftImage->GetObject(), 0);
  (void)right;
  _leftImage->GetRectTransform().SetHeight(TextureHeight(*_leftImage));
  SpanAndRepeat(*_leftImage, left, own.GetMax().x, true);
}

void LibraryHeaderOrFooterImage::SetRightImage(float extraRightPadding) {
  if (!_rightImage) return;
  const Rect own = _rightImage->GetRectTransform().GetRect();
  const auto [left, right] = ScreenEdgesIn(_rightImage->GetObject(), extraRightPadding);
  (void)left;
  _rightImage->GetRectTransform().SetHeight(TextureHeight(*_rightImage));
  SpanAndRepeat(*_rightImage, own.x, right, false);
}

}  // namespace mivo
