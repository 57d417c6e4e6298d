#pragma once

#include "engine/render/material.h"
#include "engine/ui/canvas.h"
#include "framework/mivo.h"

namespace mivo {

/// Cuts a soft round hole in an image. Radius and softness are shares of the image's shorter side.
class UISpotlight : public Component {
  ENGINE_TYPE(UISpotlight);

 public:
  /// Comes before anything else. Later calls do nothing.
  void Init();
  /// Measures the image again.
  void SetSize();

  /// In the canvas's world, which on an overlay is the screen in pixels.
  void SetPosition(Vector2 position);
  float GetRadius() const { return _material->GetFloat("_SpotlightRadius"); }
  void SetRadius(float radius) { _material->SetFloat("_SpotlightRadius", radius); }
  void SetSoftness(float softness) { _material->SetFloat("_SpotlightSoftness", softness); }

 private:
  // Settings
  /// A plain spotlight unless given.
  Shared<Material> _material;
  /// Of the image; this object's unless given.
  Ref<RectTransform> _rectTransfrom;

  Ref<Canvas> _canvas;
  Vector2 _worldRectSize;
  Vector2 _uvFactors;
};

/// Keeps a spotlight on its own object.
class UISpotlightExamplePositioner : public Component {
  ENGINE_TYPE(UISpotlightExamplePositioner);

  void OnStart() override;
  void OnFrame() override { _uiSpotlight->SetPosition(GetObject().GetPosition()); }

  // Settings
  Ref<UISpotlight> _uiSpotlight;
  float _radius = 0.2f;
  float _softness = 0.05f;
};

}  // namespace mivo
