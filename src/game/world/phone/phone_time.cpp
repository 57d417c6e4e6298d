/*
 * Scales the clock on request and rewrites its text every frame, padded to two digits: hour 9 and
 * minute 5 give 09:05.
 */
#include "game/world/phone/phone_time.h"

#include "engine/ui/text.h"

namespace game {

REGISTER_COMPONENT(PhoneTime, Component, _text);

namespace {
constexpr float kPopSeconds = 0.15f;
}

Tween PhoneTime::Animate(bool value) { return Tween::Scale(this, value ? 1 : 0, kPopSeconds); }

void PhoneTime::OnFrame() {
  const DateTime now = Clock::GetLocal();
  _text->SetText(fmt::format("{:02}:{:02}", now.hour, now.minute));
}

}  // namespace game
