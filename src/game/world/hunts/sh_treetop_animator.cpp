/*
 * Builds one temporary sprite object for each item of the current game that can be drawn, lifts
 * them together, then sends them along straight lines to end points spread across the sky, and
 * destroys them. The routine waits for each stage by polling its tweens, so the flights begin only
 * when no rise is running any more. The finish callback runs last, and it runs even when there was
 * nothing to show.
 */
#include "game/world/hunts/sh_treetop_animator.h"

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/core/persistence/pd_prefab.h"
#include "game/world/hunts/scavenger_hunt_type_handler.h"

namespace game {

namespace {

constexpr float kFirstPictureX = -1;
constexpr float kPictureSpacing = 0.7f;

// The result can be shorter than the item list: an item without a prefab is passed over silently,
// one without a renderer or sprite is logged. Its indexes therefore count pictures, not items.
std::vector<Shared<Sprite>> GetItemSprites(const ScavengerHuntTypeData& data) {
  std::vector<Shared<Sprite>> sprites;
  for (const PDPrefabReference& item : data.itemsPrefabs) {
    const Ref<PDPrefab> prefab = item.GetPDPrefab();
    if (!prefab) continue;
    const std::string& name = prefab->GetObject().GetName();
    const Ref<SpriteRenderer> renderer = prefab->GetComponentInChildren<SpriteRenderer>(Include::Inactive);
    if (!renderer) {
      Log::Error("{} spriteRenderer is null!", name);
    } else if (!renderer->GetSprite()) {
      Log::Error("{} sprite is null!", name);
    } else {
      sprites.push_back(renderer->GetSprite());
    }
  }
  return sprites;
}

// True for an empty list, so a game with no pictures passes both waits at once.
bool AreAllDone(const std::vector<Tween>& tweens) {
  return std::ranges::none_of(tweens, [](const Tween& tween) { return tween.IsRunning(); });
}

}  // namespace

float SHTreetopAnimator::GetFlightOffsetX(int index, int count) {
  // With four pictures the offsets are -10, 0, 10 and 20; a single one gets 20. The count must not
  // be zero, which holds for a caller looping below it.
  return (static_cast<float>(index + 1) / static_cast<float>(count) - 0.5f) * FLIGHT_WIDTH;
}

Routine SHTreetopAnimator::PlayItemsFlyingAway(Shared<ScavengerHuntTypeHandler> handler, Ref<SceneObject> spot,
                                               Callback<> onFinish) {
  const std::vector<Shared<Sprite>> sprites =
      handler->CurrentData() ? GetItemSprites(*handler->CurrentData()) : std::vector<Shared<Sprite>>();
  const int count = static_cast<int>(sprites.size());
  std::vector<Ref<SceneObject>> pictures;
  for (int i = 0; i < count; ++i) {
    SceneObject& picture = SceneObject::Create(fmt::format("ScavengerHuntItem_{}", i), spot);
    SpriteRenderer& renderer = picture.AddComponent<SpriteRenderer>();
    renderer.SetSprite(sprites[i]);
    renderer.SetSortingOrder(PICTURE_ORDER);
    picture.SetLocalPosition({kFirstPictureX + kPictureSpacing * static_cast<float>(i), 0});
    pictures.emplace_back(picture);
  }

  std::vector<Tween> rises;
  for (const Ref<SceneObject>& picture : pictures) {
    rises.push_back(Tween::MoveLocalY(picture, RISE_HEIGHT, RISE_SECONDS).With(Ease::OutExpo));
  }
  // The lambda refers to the local vector, which lives on in the coroutine while it is suspended.
  co_await Until([&rises] { return AreAllDone(rises); });

  std::vector<Tween> flights;
  for (int i = 0; i < count; ++i) {
    const Ref<SceneObject> picture = pictures[i];
    // A picture may have been destroyed during the rise. The others keep their own index, and so
    // their end points.
    if (!picture) continue;
    // Read after the rise, so the flight goes on from the raised position without a jump.
    const Vector2 start = picture->GetLocalPosition();
    const float endX = start.x + GetFlightOffsetX(i, count);
    flights.push_back(Tween::Value(picture, 0, 1, FLIGHT_SECONDS)
                          .With(Ease::InExpo)
                          .OnUpdate(*picture, [picture, start, endX](float value) {
                            const float v = std::clamp(value, 0.0f, 1.0f);
                            picture->SetLocalPosition(
                                {start.x + v * (endX - start.x), start.y + v * (FLIGHT_Y - start.y)});
                          }));
  }
  co_await Until([&flights] { return AreAllDone(flights); });
  for (const Ref<SceneObject>& picture : pictures) {
    if (picture) picture->Destroy();
  }
  onFinish();
}

}  // namespace game
