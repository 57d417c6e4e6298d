/*
 * Fills a dropdown with the sorted animation names of a rig and loops the chosen one on track 0,
 * after dressing the model if it has a skins manager.
 */
#include "game/avatars/avatar_spine_animations_preview_dropdown_menu.h"

#include "engine/skeleton/skeleton_renderer.h"
#include "engine/ui/controls/dropdown.h"
#include "game/avatars/avatar_spine_skins_manager.h"

namespace game {
namespace {

/// No record has it, so the model is dressed as a new avatar.
constexpr int kModelID = -1;

}  // namespace

REGISTER_COMPONENT(AvatarSpineAnimationsPreviewDropdownMenu, Component, _dropdown, _skeletonAnimation);

void AvatarSpineAnimationsPreviewDropdownMenu::OnStart() {
  if (const auto skins = _skeletonAnimation->GetComponent<AvatarSpineSkinsManager>()) skins->Init(kModelID);

  std::vector<std::string> names;
  for (const auto& [name, animation] : _skeletonAnimation->GetRig()->GetAnimations()) names.push_back(name);
  std::ranges::sort(names);
  _dropdown->SetOptions(names);
  // The listener is in place before the first value is set, so a change raised by that call is not
  // missed.
  _dropdown->OnValueChanged.Add(this, [this](int) { DropdownValueChanged(); });
  _dropdown->SetValue(IndexOf(names, "Idle_Stand_1"));
}

void AvatarSpineAnimationsPreviewDropdownMenu::DropdownValueChanged() {
  _skeletonAnimation->SetAnimation(0, _dropdown->GetCaption(), true);
}

}  // namespace game
