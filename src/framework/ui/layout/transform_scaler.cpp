#include "framework/ui/layout/transform_scaler.h"

#include "framework/utils/screen_type.h"

namespace mivo {

REGISTER_COMPONENT(TransformScaler, Component, _scaleDefaultLandscape, _scaleWide, _scaleVeryWide,
                   _scaleDefaultPortrait, _scaleTall, _scaleVeryTall);

void TransformScaler::FixScale() {
  if (Utils::IsLandscape()) SetScale(_scaleDefaultLandscape);
  if (Utils::IsPortrait()) SetScale(_scaleDefaultPortrait);
  if (Utils::IsWideScreen()) ScaleBy(Utils::IsVeryWideScreen() ? _scaleVeryWide : _scaleWide);
  if (Utils::IsTallScreen()) ScaleBy(Utils::IsVeryTallScreen() ? _scaleVeryTall : _scaleTall);
}

void TransformScaler::SetScale(float scale) {
  if (scale > 0) GetObject().SetLocalScale(scale);
}

void TransformScaler::ScaleBy(float scale) {
  if (scale > 0) GetObject().SetLocalScale(GetObject().GetLocalScale() * scale);
}

}  // namespace mivo
