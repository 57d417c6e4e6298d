/*
 * Moves the street view so that it settles on a house. The end of a drag calls TweenToHouse
 * without a house, which picks the nearest one and announces it on arrival; houses listen to that
 * event to open or close.
 */
#include "game/world/street/street_camera.h"

#include "engine/ui/rect_transform.h"
#include "game/world/street/street_house.h"
#include "game/world/street/street_manager.h"

namespace game {

REGISTER_COMPONENT(StreetCamera, GameCamera, _area);

Ref<StreetCamera> StreetCamera::GetCurrent() {
  return GameCamera::Current ? GameCamera::Current->GetComponent<StreetCamera>() : nullptr;
}

void StreetCamera::Init() { SetBounds(*_area); }

void StreetCamera::OnFrame() {
  // Skipping the base update holds the view on the plot while the building animation plays.
  if (!*StreetHouse::IsSpineAnimating) GameCamera::OnFrame();
}

void StreetCamera::OnEndDrag() {
  GameCamera::OnEndDrag();
  TweenToHouse(nullptr);
}

void StreetCamera::TweenToHouse(Ref<StreetHouse> house) {
  if (!house && StreetManager::Instance)
    house = StreetManager::Instance->GetNearestTransformToXPosition(GetPosition().x);
  // A street that is still waiting for its first house has nowhere to go.
  if (!house) return Log::Warning("{}: house is null!", GetObject().GetPath());
  TweenToPosition(house->GetObject().GetPosition().x,
                  {this, [this, house] { OnTweenToXPositionCompleteAction(house); }});
}

// Unlike TweenToHouse, this raises no event, so moving to an empty plot centres no house.
void StreetCamera::TweenToPosition(float x, Callback<> onComplete) {
  TweenToXPosition(x, TWEEN_DURATION, std::move(onComplete));
}

}  // namespace game
