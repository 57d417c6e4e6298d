/*
 * Makes an object look partly under water by writing the surface height, water colour and curve
 * into its materials. InitRenderer gathers those materials and comes first, since the setters
 * write to what it has gathered. SetWaterArea has to precede ClampToWater and CreateWaterLine,
 * which use the area without a check. The bob moves the object and leaves the surface where it is.
 */
#include "game/level/water/level_water_area_item_handler_base.h"

#include "engine/render/material.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "game/core/light/lit_spine.h"
#include "game/core/utils/objects.h"
#include "game/level/items/level_item.h"
#include "game/level/water/level_item_water_line.h"
#include "game/level/water/level_water_area.h"

namespace game {

namespace {
constexpr float kCurve = 0.1f;
constexpr float kBobHeight = 0.1f;
constexpr float kBobSpeed = 0.1f;
/// With less than this above the surface, a thing makes no ripple.
constexpr float kMinHeightAboveWater = 0.1f;
}  // namespace

REGISTER_COMPONENT(LevelWaterAreaItemHandlerBase, Component);

// The curve is worked out at the first call alone, so a later call keeps a multiplier set in
// between. A width of 2 gives 0.1 / 2 = 0.05.
void LevelWaterAreaItemHandlerBase::InitRenderer(Renderer& rootRenderer) {
  if (!_renderer) _curveMultiplier = kCurve / rootRenderer.GetBounds().GetSize().x;
  _renderer = rootRenderer;

  _materials.clear();
  AddMaterialsOf(rootRenderer);
  const auto isOwnPart = [](SceneObject& part) {
    return !part.HasComponent<LevelItem>() && !part.HasComponent<LevelItemWaterLine>();
  };
  for (const Ref<SceneObject>& part : WenzoUtils::GetChildrenWithPredicate(GetObject(), isOwnPart)) {
    if (const auto renderer = part->GetComponent<Renderer>(); renderer && renderer != _renderer)
      AddMaterialsOf(*renderer);
  }
  ApplyLook();
}

// A skeleton gets clones, kept in its overrides by source material, so that the water values stay
// off the shared source. A second call finds the clones there and adds none for the same source.
void LevelWaterAreaItemHandlerBase::AddMaterialsOf(Renderer& renderer) {
  auto* skeleton = dynamic_cast<SkeletonRenderer*>(&renderer);
  if (!skeleton) return _materials.push_back(renderer.GetMaterial());

  if (const auto lit = skeleton->GetComponent<LitSpine>()) lit->EnsureMateirals();
  Skeleton::MaterialMap& overrides = skeleton->GetMaterialOverrides();
  for (const Shared<Material>& source : skeleton->GetSourceMaterials()) {
    if (!overrides.Contains(source)) overrides.Add(source, source->Clone());
  }
  for (const auto& [source, own] : overrides) _materials.push_back(own);
}

void LevelWaterAreaItemHandlerBase::ApplyLook() {
  for (const Shared<Material>& material : _materials) {
    material->SetKeyword(IS_IN_WATER, static_cast<bool>(_waterArea));
    if (!_waterArea) continue;
    material->SetColor("_WaterColor", _waterArea->GetWaterColor());
    material->SetFloat("_WaterYPosition", GetWaterYPosition());
    material->SetFloat("_WaterCurveMultiplier", _curveMultiplier);
  }
}

void LevelWaterAreaItemHandlerBase::SetWaterArea(Ref<LevelWaterArea> waterArea) {
  _waterArea = waterArea;
  ApplyLook();
}

void LevelWaterAreaItemHandlerBase::SetCurveMultiplier(float curveMultiplier) {
  _curveMultiplier = curveMultiplier;
  ApplyLook();
}

void LevelWaterAreaItemHandlerBase::SetWaterTargetYPosition(float y) {
  if (std::exchange(_waterTargetYPosition, y) == y) return;
  const float surface = GetWaterYPosition();
  for (const Shared<Material>& material : _materials) material->SetFloat("_WaterYPosition", surface);
}

// The surface is not drawn below the deep-water height: a target of -3 with a limit of -2 gives
// -2, and IsInDeepWater is then true.
float LevelWaterAreaItemHandlerBase::GetWaterYPosition() const {
  return _waterArea ? std::max(_waterTargetYPosition, _waterArea->GetDeepWaterYPosition()) : _waterTargetYPosition;
}

float LevelWaterAreaItemHandlerBase::ClampToWater(float y) const {
  const Bounds water = _waterArea->GetWorldBounds();
  return Clamp(y, water.GetMin().y, water.GetMax().y);
}

// For bounds from 0 to 1, a surface at 0.5 crosses, but one at 0.95 does not, as 0.95 + 0.1 is
// above the top.
bool LevelWaterAreaItemHandlerBase::IsCrossedAt(const Bounds& bounds, float y) {
  return bounds.GetMin().y <= y && y + kMinHeightAboveWater <= bounds.GetMax().y;
}

void LevelWaterAreaItemHandlerBase::CreateWaterLine(float width) {
  const Ref<LevelItemWaterLine> prefab = _waterArea->GetWaterLinePrefab();
  if (!prefab) return;
  _waterLine = Instantiate(*prefab, {.parent = GetObject()});
  _waterLine->FitWidth(width);
}

void LevelWaterAreaItemHandlerBase::ShowWaterLine(bool isShown) {
  if (!_waterLine) return;
  _waterLine->SetVisible(isShown);
  // As a child of the object the ripple moves with the bob, so showing it also puts it back on the
  // surface.
  if (isShown) _waterLine->SetYPositionAndClearRotation(GetWaterYPosition());
}

bool LevelWaterAreaItemHandlerBase::IsWaterLineVisible() const {
  return _waterLine && _waterLine->GetObject().IsActiveSelf();
}

void LevelWaterAreaItemHandlerBase::PlayFloatingTween(float delay) {
  _floating.Cancel();
  // The height at this moment becomes the bottom of the bob: from 2 it goes up to 2.1 and back.
  _restY = GetObject().GetPosition().y;
  // A derived class can put another tween in _floating, so _bob keeps this one for RestIfBobbing
  // to ask about.
  _floating = _bob =
      Tween::MoveY(this, _restY + kBobHeight, Speed(kBobSpeed)).With(Ease::InOutSine).Delay(delay).PingPong();
}

void LevelWaterAreaItemHandlerBase::RestIfBobbing() {
  if (_bob.IsRunning()) GetObject().SetY(_restY);
}

}  // namespace game
