/*
 * Gives overlay canvases their scaling, their buttons and their placement on very long screens. A
 * subclass sets the scaler first, creates buttons as children of the canvas, and then has those
 * children pushed outward.
 */
#include "framework/ui/layout/scene_buttons_canvas_base.h"

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "framework/utils/stored_data.h"

namespace mivo {

namespace {
constexpr float kLandscapeTabletMatch = 0.5f;
constexpr float kPortraitTabletMatch = 0.745f;
constexpr float kOutwardPush = 60;
}  // namespace

REGISTER_COMPONENT(SceneButtonsCanvasBase, Component);

// Switches only the `Canvas` component, so the buttons and their state survive being hidden.
void SceneButtonsCanvasBase::SetVisible(bool visible) { GetComponent<Canvas>()->SetEnabled(visible); }

void SceneButtonsCanvasBase::FitCanvasScalerToScreen(bool changeMatchWidthOrHeightForIpad) {
  CanvasScaler& scaler = *GetComponent<CanvasScaler>();
  const bool blends = changeMatchWidthOrHeightForIpad && ScreenTypeExtensionMethods::IsTablet(Utils::GetScreenType());
  // Portrait keeps the reference size as it was set up. The match is 0, or 0.745 on a tablet if
  // the caller asked for blending.
  if (!Utils::IsLandscape()) return scaler.SetMatch(blends ? kPortraitTabletMatch : 0);
  // Turns the portrait reference on its side, for example 1080 by 1920 into 1920 by 1080. Call
  // this once for a canvas: in landscape a second call would swap the sides back.
  scaler.SetReferenceSize({scaler.GetReferenceSize().y, scaler.GetReferenceSize().x});
  scaler.SetMatch(blends ? kLandscapeTabletMatch : 1);
}

void SceneButtonsCanvasBase::FitButtonsToScreen(ScreenType screenType) {
  if (screenType != ScreenType::VeryWide && screenType != ScreenType::VeryTall) return;
  const UiAxis axis = screenType == ScreenType::VeryWide ? kHorizontal : kVertical;
  for (const Ref<SceneObject>& button : GetObject().GetChildren()) {
    RectTransform& rect = *button->GetComponent<RectTransform>();
    Vector2 position = rect.GetAnchoredPosition();
    // The sign tells on which side of its anchor a button lies: -300 becomes -360, and 300 becomes
    // 360. The push adds to the present position, so a second call would move the buttons a
    // further 60.
    position[axis] += Sign(position[axis]) * kOutwardPush;
    rect.SetAnchoredPosition(position);
  }
}

Ref<SceneObject> SceneButtonsCanvasBase::CreateButton(std::string_view templateName) {
  // "RateUsButton", for instance, is loaded from "MivoCore/Prefabs/RateUsButton".
  const std::string path = fmt::format("MivoCore/Prefabs/{}", templateName);
  const Ref<SceneObject> prefab = Templates::Load(path);
  if (!prefab) {
    Utils::detail::LogMissingAsset(typeid(SceneObject), path);
    return nullptr;
  }
  // `FitButtonsToScreen` finds the button through this parent.
  return Instantiate(*prefab, {.parent = GetObject()});
}

// Takes the caller's own reference and empties it, so a later call finds nothing to destroy.
void SceneButtonsCanvasBase::DestroyButtonIfExists(Ref<SceneObject>& button) {
  if (button) button->Destroy();
  button = nullptr;
}

}  // namespace mivo
