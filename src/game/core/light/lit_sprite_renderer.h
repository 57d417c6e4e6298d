#pragma once

#include "game/core/light/lit_base.h"

namespace game {

/// A receiver that writes its renderer's colour, and so remembers what that was. Fading the renderer still works.
class LitColorBase : public LitBase {
  ENGINE_TYPE(LitColorBase);

 public:
  Color GetStartColor() const;
  /// Shows after `RefreshAppearance`.
  void SetStartColor(Color color) { _startColor = color; }

 private:
  virtual Color GetLitColor() const = 0;

  void OnCreate() override;
  void ApplyIntensity() override;
  void ShowTrueColors() override;

  /// The renderer's colour at creation. A setting so that the clone of a darkened object does not take that for its
  /// own.
  std::optional<Color> _startColor;
};

/// Darkens a sprite. Lamps bring it back to its own colour at most.
class LitSpriteRenderer : public LitColorBase {
  ENGINE_TYPE(LitSpriteRenderer);

 public:
  /// Gives the object's sprite, if it has one, another colour of its own, whether it is lit or not.
  static void Recolor(SceneObject& object, Color color);

 private:
  Color GetLitColor() const override { return IlluminateCapped(GetStartColor()); }
};

/// Darkens a text in the world. Lamps can brighten it past its own colour.
class LitTextMesh : public LitColorBase {
  ENGINE_TYPE(LitTextMesh);

 private:
  Color GetLitColor() const override { return Illuminate(GetStartColor()); }
};

}  // namespace game
