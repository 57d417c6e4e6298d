#pragma once

#include "game/game.h"

namespace engine {
class ParticleSystem;
class Renderer;
}  // namespace engine

namespace game {

/// What may differ from one vanish burst to the next.
struct VanishOptions {
  Ref<SceneObject> parent{};
  /// Plays in place of the usual burst, and is destroyed afterwards as that one is. A template is copied.
  Ref<ParticleSystem> particleSystem{};
  /// All zero counts as white.
  Color color{};
  int numberOfParticles = 50;
  /// The source will be gone before the burst is over.
  bool isSourceDestroyed = false;
  bool forceCircleShape = false;
  /// The burst is drawn just above this order. By default it is the source's own.
  std::optional<int> sortingOrder{};
};

namespace WenzoUtils {

/// A puff in the shape of what the source draws, for something that appears or disappears.
///
///     WenzoUtils::PlayVanishEffect(*_plants, {.color = kLeafGreen, .isSourceDestroyed = true});
void PlayVanishEffect(Renderer& source, const VanishOptions& options = {});

}  // namespace WenzoUtils

}  // namespace game
