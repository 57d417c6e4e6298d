#include "framework/ui/widgets/ui_spotlight.h"

#include "engine/ui/graphic.h"
#include "framework/utils/logging.h"

namespace mivo {

REGISTER_COMPONENT(UISpotlight, Component, _material, _rectTransfrom);
REGISTER_COMPONENT(UISpotlightExamplePositioner, Component, _uiSpotlight, _radius, _softness);

void UISpotlight::Init() {
  if (_canvas) return;
  if (!_rectTransfrom) _rectTransfrom = GetComponent<RectTransform>();
  Graphic& image = *_rectTransfrom->GetComponent<Graphic>();
  _canvas = image.GetCanvas();
  _material = _material ? _material->Clone() : MakeShared<Material>(Shader::Spotlight);
  image.SetMaterial(_material);
  SetSize();
}

void UISpotlight::SetSize() {
  _worldRectSize = _rectTransfrom->GetWorldBounds().GetSize();
  _uvFactors = _worldRectSize / std::min(_worldRectSize.x, _worldRectSize.y);
  _material->SetVector("_RectSize", _worldRectSize);
  _material->SetVector("_SpotlightUVFactors", _uvFactors);
}

void UISpotlight::SetPosition(Vector2 position) {
  if (_canvas->GetMode() == Canvas::Mode::World) return Utils::LogNoCaseFound("_renderMode", _canvas->GetMode(), this);
  Vector2 offset = position - _canvas->GetObject().GetPosition();
  if (!_canvas->IsOverlay()) offset += _worldRectSize / 2.0f;
  _material->SetVector("_SpotlightPosition", offset / _worldRectSize * _uvFactors);
}

void UISpotlightExamplePositioner::OnStart() {
  _uiSpotlight->Init();
  _uiSpotlight->SetRadius(_radius);
  _uiSpotlight->SetSoftness(_softness);
}

}  // namespace mivo
