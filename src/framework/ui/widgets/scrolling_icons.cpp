#include "framework/ui/widgets/scrolling_icons.h"

#include "engine/ui/layout/layout_element.h"

namespace mivo {

namespace {
constexpr float kDriftPerSecond = 100;
}

REGISTER_COMPONENT(ElementIcons, Component, UpIcon, DownIcon);
REGISTER_COMPONENT(ScrollingIcons, Component, Scale, _scrollingIcons, _elementIconsUp, _elementIconsDown);

void ScrollingIcons::OnStart() {
  for (const Ref<ElementIcons>& icons : {_elementIconsUp, _elementIconsDown}) {
    LayoutElement& element = *icons->GetComponent<LayoutElement>();
    element.SetMinWidth(element.GetMinWidth() * Scale);
    icons->GetObject().SetLocalScale(icons->GetObject().GetLocalScale() * Scale);
  }
}

void ScrollingIcons::OnFrame() {
  const float width = _scrollingIcons->GetContent().GetWidth() * Scale;
  if (width <= 0) return;
  const float step = Time::GetDelta() * kDriftPerSecond / width;
  _scrollingIcons->SetNormalizedPosition(kHorizontal, _scrollingIcons->GetNormalizedPosition().x + step);
}

}  // namespace mivo
