#pragma once

#include "engine/tween/tween.h"
#include "game/game.h"

namespace engine {
class Material;
class Renderer;
class SkeletonRenderer;
}  // namespace engine

namespace game {

class LevelItemWaterLine;
class LevelWaterArea;

/// Draws its object as partly under water: tinted below the surface, with a ripple along it.
class LevelWaterAreaItemHandlerBase : public Component {
  ENGINE_TYPE(LevelWaterAreaItemHandlerBase);

 public:
  static constexpr std::string_view IS_IN_WATER = "IS_IN_WATER";

  /// Null on dry land.
  Ref<LevelWaterArea> GetWaterArea() const { return _waterArea; }
  /// The tint shows from now on, or with null no longer.
  void SetWaterArea(Ref<LevelWaterArea> waterArea);

  /// Where the surface would cross the object if it floated on top.
  float GetWaterTargetYPosition() const { return _waterTargetYPosition; }
  /// Where the surface is drawn.
  float GetWaterYPosition() const;
  bool IsInDeepWater() const { return _waterTargetYPosition < GetWaterYPosition(); }
  bool IsWaterLineVisible() const;

  /// Bobs from then on.
  virtual void PlayFloatingTween(float delay);

 protected:
  /// Takes in all that is drawn with the renderer, but no other item. Call it again when a skeleton's skins change.
  void InitRenderer(Renderer& rootRenderer);
  Renderer& GetRenderer() const { return *_renderer; }
  float GetCurveMultiplier() const { return _curveMultiplier; }
  void SetCurveMultiplier(float curveMultiplier);

  void SetWaterTargetYPosition(float y);
  /// Keeps the height within the water.
  float ClampToWater(float y) const;
  /// A quarter of the way up.
  static float GetFloatingHeight(const Bounds& bounds) { return bounds.GetMin().y + bounds.extents.y / 2; }
  static bool IsCrossedAt(const Bounds& bounds, float y);

  /// Puts it, until the next frame, at the height that it bobs up from.
  void RestIfBobbing();

  void CreateWaterLine(float width);
  void ShowWaterLine(bool isShown);

  Ref<LevelItemWaterLine> _waterLine;
  Tween _floating;

 private:
  void AddMaterialsOf(Renderer& renderer);
  void ApplyLook();

  Ref<Renderer> _renderer;
  std::vector<Shared<Material>> _materials;
  Ref<LevelWaterArea> _waterArea;
  float _waterTargetYPosition = 0;
  float _curveMultiplier = 0;
  Tween _bob;
  float _restY = 0;
};

}  // namespace game
