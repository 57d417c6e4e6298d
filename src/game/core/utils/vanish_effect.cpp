/*
 * Plays a one-off particle burst at the centre of what a renderer draws. A system is placed or
 * copied first, then tinted, shaped, filled and sorted from the options, and only then started. A
 * copied outline hangs below the burst object, so destroying that object at the end takes the copy
 * with it.
 */
#include "game/core/utils/vanish_effect.h"

#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"

namespace game {

namespace {

constexpr std::string_view kBurstTemplate = "Level/VanishParticleSystem";

Ref<ParticleSystem> PlaceBurst(Vector2 position, const VanishOptions& options) {
  const Ref<ParticleSystem> given = options.particleSystem;
  // A system already in the scene is moved and used itself; a template, or the default one, has to
  // be instantiated.
  if (given && !given->GetObject().IsTemplate()) {
    given->GetObject().SetPosition(position);
    return given;
  }
  const Ref<ParticleSystem> original = given ? given : Templates::Load<ParticleSystem>(kBurstTemplate);
  if (!original) {
    Log::Error("ParticleSystem prefab is null!");
    return nullptr;
  }
  return Instantiate(*original, {options.parent, position, 0.0f, {}});
}

/// A hidden copy that keeps the outline for as long as the burst lives.
SpriteRenderer& CopyOutline(const SpriteRenderer& source, SceneObject& burst) {
  SceneObject& object = SceneObject::Create("clonedLevelItem");
  object.SetPosition(source.GetObject().GetPosition());
  // World scale goes in as local scale, which holds only while the copy has no parent, hence
  // before SetParent.
  object.SetLocalScale(source.GetObject().GetWorldScale());
  object.SetRotation3D(source.GetObject().GetRotation3D());
  object.SetParent(burst);

  auto& copy = object.AddComponent<SpriteRenderer>();
  copy.SetEnabled(false);
  copy.SetSprite(source.GetSprite());
  copy.SetFlipX(source.IsFlippedX());
  copy.SetFlipY(source.IsFlippedY());
  return copy;
}

EmitterShape ChooseShape(Renderer& source, SceneObject& burst, const VanishOptions& options) {
  const EmitterShape circle = EmitterShape::Circle(source.GetBounds().extents.x);
  if (options.forceCircleShape) return circle;
  if (const Ref<SpriteRenderer> sprite = Ref(&source).As<SpriteRenderer>()) {
    return EmitterShape::SpriteOf(options.isSourceDestroyed ? CopyOutline(*sprite, burst) : *sprite);
  }
  // Only sprites are copied, so any other source that is about to go falls back to a circle with
  // half its width as radius.
  return options.isSourceDestroyed ? circle : EmitterShape::MeshOf(source);
}

}  // namespace

void WenzoUtils::PlayVanishEffect(Renderer& source, const VanishOptions& options) {
  const Ref<ParticleSystem> burst = PlaceBurst(source.GetBounds().center, options);
  if (!burst) return;

  ParticleSettings& settings = burst->GetSettings();
  settings.color = options.color == Color::Clear() ? Color::White() : options.color;
  settings.shape = ChooseShape(source, burst->GetObject(), options);
  settings.bursts.at(0).count = options.numberOfParticles;
  burst->SetSortingOrder(options.sortingOrder.value_or(source.GetSortingOrder()) + 1);
  burst->Play();
  // The wait is as long as the longest-lived particle may last; a system handed in by the caller
  // is destroyed too.
  Tween::Wait(burst, settings.lifetime.max).OnComplete(burst, [burst] { burst->GetObject().Destroy(); });
}

}  // namespace game
