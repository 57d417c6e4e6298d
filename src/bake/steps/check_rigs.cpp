#include "bake/baker.h"
#include "engine/engine.h"
#include "engine/render/sprite.h"
#include "engine/skeleton/rig.h"

namespace bake {
namespace {

using namespace engine;

/// The game loads a rig's sprites only when they are shown, so a missing one has to be looked for here.
void CheckRigs(Baker& baker) {
  const auto hasSprite = [](const std::string& name) { return Resources::LoadOrThrow<Sprite>(name) != nullptr; };
  for (const std::string& name : Rig::ListAssets({})) {
    baker.Attempt("rigs/" + name, [&] { Rig::Validate(name, hasSprite); });
  }
}

const Step kStep("check rigs", Stage::Check, &CheckRigs);

}  // namespace
}  // namespace bake
