/*
 * Walks down from the group's object and adds the receiver that fits each renderer.
 * `ReadShorthand` only stores the mode, so it has to run before `OnAuthored`, which acts on it.
 */
#include "game/core/light/lit_group.h"

#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_file.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/text/world_text.h"
#include "game/core/light/lit_renderer.h"
#include "game/core/light/lit_spine.h"
#include "game/core/light/lit_sprite_renderer.h"

namespace game {

namespace {

const Shorthand kLit("lit", "LitGroup", &LitGroup::ReadShorthand);

// The first match decides, so an object gets one receiver at most: a sprite that also has
// particles is lit as a sprite. Null means that there is nothing here to light.
Ref<LitBase> AddReceiver(SceneObject& object) {
  if (object.HasComponent<SpriteRenderer>()) return object.AddComponent<LitSpriteRenderer>();
  if (object.HasComponent<SkeletonRenderer>()) return object.AddComponent<LitSpine>();
  if (object.HasComponent<WorldText>()) return object.AddComponent<LitTextMesh>();
  if (object.HasComponent<ParticleSystem>()) return object.AddComponent<LitParticleSystem>();
  if (object.HasComponent<MeshRenderer>()) return object.AddComponent<LitRenderer>();
  return nullptr;
}

}  // namespace

REGISTER_COMPONENT(LitGroup, Component);

void LitGroup::ReadShorthand(Component& group, const DataReader& value) {
  Mode& mode = static_cast<LitGroup&>(group)._mode;
  if (value.IsBool()) {
    mode = value.As<bool>() ? Mode::SceneAndLamps : Mode::Unlit;
  } else if (value.IsText() && value.AsText() == "scene") {
    mode = Mode::SceneOnly;
  } else {
    value.Fail("expected true, false or \"scene\"");
  }
}

void LitGroup::OnAuthored(const Origin&) {
  // An unlit group adds nothing, and it still matters: a group further up stops at it.
  if (_mode != Mode::Unlit) AddReceivers(GetObject());
}

void LitGroup::AddReceivers(SceneObject& object) const {
  // A receiver that the file gives stays as it is, and a source's sprite is its glow.
  if (!object.HasComponent<LightAreaMember>()) {
    if (const Ref<LitBase> lit = AddReceiver(object)) lit->SetReceivesDynamicLight(_mode == Mode::SceneAndLamps);
  }
  // The children are visited even where the object itself was skipped, so what hangs below a lamp
  // still gets receivers.
  for (const Ref<SceneObject>& child : object.GetChildren()) {
    // A child with its own group is left to that group, along with all below it. `false` on the
    // child thus keeps its branch unlit under a parent set to `true`, except where a deeper group
    // says otherwise.
    if (!child->HasComponent<LitGroup>()) AddReceivers(*child);
  }
}

}  // namespace game
