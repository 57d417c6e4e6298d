#include "game/content/racing/level_racing_game_road.h"

#include "engine/render/mesh_renderer.h"
#include "game/core/layout/flat_3d_plane.h"

namespace game {

namespace {
/// Texture lengths per unit of the game's speed.
constexpr float kScrollFactor = 1.5f;
}  // namespace

REGISTER_COMPONENT(LevelRacingGameRoad, Component);

void LevelRacingGameRoad::Init() {
  _flat3DPlance = GetComponent<Flat3DPlane>();
  // Its own from now on, so that scrolling leaves the shared one alone. The mesh is the renderer's own already.
  _material = GetComponent<MeshRenderer>()->GetMaterial();
}

void LevelRacingGameRoad::UpdateGame(float deltaTime, float speed) {
  _flat3DPlance->textureOffset.y += deltaTime * speed * kScrollFactor;
  _flat3DPlance->Apply(false, false, true, false);
}

}  // namespace game
