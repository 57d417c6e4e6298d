#include "features/library/screen/library_header_or_footer_image.h"

#include "engine/ui/canvas.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/raw_image.h"
#include "features/hub/hub_canvas.h"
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

/// Where the tiled pictures end, in the space of `object`: the edge of the hub's bar on the left, and on the right the
/// end of its header, or else the screen's edges.
std::pair<float, float> ListEdgesIn(const SceneObject& object, float extraRightPadding) {
  const Ref<LibraryManager>& screen = LibraryManager::Instance;
  const Ref<Canvas> canvas = screen ? screen->GetCanvas() : nullptr;
  if (!canvas) return {0, 0};
  const Rect area = canvas->GetObject().GetComponent<RectTransform>()->GetRectIn(object);
  float left = area.x;
  float right = area.GetMax().x;
  if (const Ref<HubCanvas>& hub = HubCanvas::Instance; hub && !Utils::IsPortrait()) {
    left = object.InverseTransformPoint(Vector2(hub->GetFooterTopPosition())).x;
    right = object.InverseTransformPoint(Vector2(hub->GetHeaderTopPosition())).x;
    // A bar without a header ends at the screen's edge.
    if (right <= left) right = area.GetMax().x;
  }
  return {left, right + extraRightPadding};
}

/// Repeats the texture across the image's width, mirrored when asked. The repeats start whole at the centre picture:
/// a mirrored image, on the left of it, runs back to the texture's edge at its right end.
void Repeat(RawImage& image, bool isMirrored) {
  const float pictureWidth = TextureWidth(image);
  if (pictureWidth <= 0) return;
  const float repeats = image.GetRectTransform().GetWidth() / pictureWidth;
  image.SetUvRect(isMirrored ? Rect{repeats, 0, -repeats, 1} : Rect{0, 0, repeats, 1});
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
      const auto [left, right] = ListEdgesIn(header, extraRightPadding);
      center.SetAnchors({0.5f, 0}, {0.5f, 1});
      center.SetSizeDelta({right - left, 0});
      center.SetAnchoredPosition({(left + right) / 2 - headerRect.GetRect().GetCenter().x, 0});
    }
    Repeat(*_centerImage, false);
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
  if (!_leftImage || !_centerImage) return;
  const float left = ListEdgesIn(_centerImage->GetObject(), 0).first;
  const float edge = _centerImage->GetRectTransform().GetRect().x;
  _leftImage->GetRectTransform().SetSizeDelta({std::max(0.0f, edge - left), 0});
  Repeat(*_leftImage, true);
}

void LibraryHeaderOrFooterImage::SetRightImage(float extraRightPadding) {
  if (!_rightImage || !_centerImage) return;
  const float right = ListEdgesIn(_centerImage->GetObject(), extraRightPadding).second;
  const float edge = _centerImage->GetRectTransform().GetRect().GetMax().x;
  _rightImage->GetRectTransform().SetSizeDelta({std::max(0.0f, right - edge), 0});
  Repeat(*_rightImage, false);
}

}  // namespace mivo
