#pragma once

#include "features/kit/layout/afc_screen_handler_base.h"

// Adapters of the canvas scaler on their own object. Each switches the scaler off and on so that it recomputes at once.
namespace mivo {

/// A reference resolution and a width-or-height match for each shape of screen.
class AFCCanvasScalerToScreen : public AFCScreenHandlerBase {
  ENGINE_TYPE(AFCCanvasScalerToScreen);

 public:
  void Apply() override;

 private:
  // Settings
  Vector2 _tablet{};
  Vector2 _long{};
  Vector2 _veryLong{};
  float _tabletMatch = 0;
  float _longMatch = 0;
  float _veryLongMatch = 0;
};

/// One scaler property that follows the screen's aspect ratio over a range, on one shape of screen.
class AFCCanvasScalerRangeToScreen : public AFCScreenHandlerBase {
  ENGINE_TYPE(AFCCanvasScalerRangeToScreen);

 public:
  ENGINE_NESTED_ENUM(PropertyType, None = 0, MatchWidthOrHeight = 1, Width = 2, Height = 3);

  void Apply() override;

 private:
  // Settings
  UScreenType _screenType = UScreenType::Tablet;
  PropertyType _propertyType = PropertyType::None;
  float _screenRatioFrom = 0;
  float _screenRatioTo = 0;
  float _propertyFrom = 0;
  float _propertyTo = 0;
};

}  // namespace mivo
