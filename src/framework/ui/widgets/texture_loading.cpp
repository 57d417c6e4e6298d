#include "framework/ui/widgets/texture_loading.h"

namespace mivo {

REGISTER_COMPONENT(TextureLoading, UiComponent, _shine);

void TextureLoading::OnFrame() {
  const float crossing = GetRectTransform().GetWidth() + _shine->GetWidth();
  const float x = _shine->GetAnchoredPosition().x + crossing * Time::GetDelta();
  _shine->SetAnchoredPosition({x < crossing / 2 ? x : -crossing / 2, 0});
}

}  // namespace mivo
