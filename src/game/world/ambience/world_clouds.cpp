/*
 * Keeps clouds drifting along the x axis towards an end point. The spawner first sends off the
 * clouds that are already placed in the scene. When a cloud's tween completes, the spawner is told
 * to create a successor and the cloud destroys itself, so the cycle feeds itself without a timer.
 */
#include "game/world/ambience/world_clouds.h"

#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/core/flow/game_scene_manager.h"

namespace game {

REGISTER_COMPONENT(WorldCloud, Component);
REGISTER_COMPONENT(WorldCloudsSpawner, Component, _endPoint, _minYPosition, _maxYPosition, _initialClouds);

void WorldCloud::Init(Shared<Sprite> sprite, int sortingOrder, const SceneObject& endPoint,
                      WorldCloudsSpawner& spawner) {
  const Ref<SpriteRenderer> renderer = GetComponent<SpriteRenderer>();
  if (sprite) renderer->SetSprite(std::move(sprite));
  renderer->SetSortingOrder(sortingOrder);
  // Only x is tweened, so a cloud keeps the height at which it started.
  Tween::MoveX(this, endPoint.GetPosition().x, Speed(Random::Range(0.1f, 0.3f)))
      .OnComplete(&spawner, &WorldCloudsSpawner::OnCloudDestroy)
      .OnComplete(this, [this] { GetObject().Destroy(); });
}

int WorldCloudsSpawner::GetCloudSortingOrder() {
  // A scene name that is no SceneType gives an empty optional, which equals neither value below
  // and so ends at order 0.
  const std::optional<SceneType> scene = ParseEnum<SceneType>(GameSceneManager::GetCurrentSceneName());
  if (scene == SceneType::World) return 1;
  return scene == SceneType::Street ? -3 : 0;
}

void WorldCloudsSpawner::Init() {
  for (const Ref<WorldCloud>& cloud : _initialClouds) cloud->Init(nullptr, GetCloudSortingOrder(), *_endPoint, *this);
}

void WorldCloudsSpawner::SpawnCloud() {
  const Vector2 position(GetObject().GetPosition().x, Random::Range(_minYPosition, _maxYPosition));
  const std::string sprite = fmt::format("{}/Clouds/Cloud_{}", GameSceneManager::GetCurrentSceneId(),
                                         Random::Range(1, NUMBER_OF_CLOUD_TYPES + 1));
  // The parent is the spawner's own parent, which makes new clouds siblings of the spawner.
  Instantiate(*Templates::Load<WorldCloud>("World/WorldCloud"),
              {.parent = GetObject().GetParent(), .position = position})
      .Init(Resources::Load<Sprite>(sprite), GetCloudSortingOrder(), *_endPoint, *this);
}

}  // namespace game
