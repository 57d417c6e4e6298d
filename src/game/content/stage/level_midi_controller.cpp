/*
 * Runs a music pad where lighting one button puts out the others and replaces the clip on the
 * speaker. A button passes its click to the controller, which raises a static event, updates the
 * sprites and drives the speaker. Listeners follow that event, while the pedal acts on the speaker
 * directly. The pad saves the position of the pressed button and restores it by replaying the
 * click.
 */
#include "game/content/stage/level_midi_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/content/stage/speaker_rings.h"
#include "game/core/sound/game_sound_player.h"
#include "game/core/utils/hierarchy_log.h"

namespace game {

REGISTER_COMPONENT(LevelMidiControllerSpeaker, LevelStationaryItem, _soundPlayer, _particleSystem, _onSprite,
                   _offSprite, _volume, _circles);
REGISTER_COMPONENT(LevelMidiControllerSpeakerPedal, StationaryInteractableItem, _speaker);
REGISTER_COMPONENT(LevelMidiController, Component, _spriteRenderer, _onState, _offState, _speaker, _buttons);
REGISTER_COMPONENT(LevelMidiControllerButton, Component, _spriteRenderer, _onState, _offState, _controller, _clipName);
REGISTER_COMPONENT(LevelMidiControllerListener, Component, _spriteRenderer, _onState, _offState);

void LevelMidiControllerSpeaker::PlaySound(std::string_view clipName) {
  // Stopping first also cancels the ring tweens and resets the scales, so the new pulse starts
  // from rings at scale 1 and not on top of the old one.
  if (_isOn) StopSound();
  _soundPlayer->Play(clipName, true, _volume);
  PlayCirclesTweens();
  SetState(true);
  if (_particleSystem) _particleSystem->SetEmissionEnabled(true);
}

void LevelMidiControllerSpeaker::StopSound() {
  _soundPlayer->Stop();
  StopCirclesTweens();
  SetState(false);
  if (_particleSystem) _particleSystem->SetEmissionEnabled(false);
}

void LevelMidiControllerSpeaker::SetState(bool isOn) {
  _isOn = isOn;
  if (_spriteRenderer) _spriteRenderer->SetSprite(isOn ? _onSprite : _offSprite);
}

void LevelMidiControllerSpeaker::PlayCirclesTweens() {
  // StopCirclesTweens leaves the rings inactive, so they have to be switched on again before they
  // pulse.
  for (const Ref<SceneObject>& ring : _circles) ring->SetActive(true);
  SpeakerRings::Pulse(_circles);
}

void LevelMidiControllerSpeaker::StopCirclesTweens() {
  for (const Ref<SceneObject>& ring : _circles) {
    // Cancelled before the scale is reset, as a tween still running would overwrite the 1.
    Tween::CancelAll(ring);
    ring->SetLocalScale(1);
    ring->SetActive(false);
  }
}

void LevelMidiControllerSpeaker::SetDistortionActive(bool isActive) {
  // The pitch is set on the audio source, apart from the choice of clip, so the pedal can bend a
  // loop that is already playing.
  _soundPlayer->GetAudioSource().SetPitch(isActive ? kBentPitch : 1);
}

void LevelMidiControllerSpeakerPedal::OnPointerDown(const PointerEvent& event) {
  StationaryInteractableItem::OnPointerDown(event);
  _speaker->SetDistortionActive(true);
}

void LevelMidiControllerSpeakerPedal::OnPointerUp(const PointerEvent& event) {
  StationaryInteractableItem::OnPointerUp(event);
  _speaker->SetDistortionActive(false);
}

void LevelMidiController::OnButtonClick(LevelMidiControllerButton& button) {
  // A button is a toggle: clicking the lit one silences the pad, and clicking an unlit one takes
  // over from whichever was lit.
  const bool isTurningOn = !button.IsPressed();
  // Listeners hear of a click before the pad changes anything of its own, so a handler that asks
  // for the clicked position then still gets the previous one. The event is static and does not
  // say which pad raised it.
  OnMidiControllerSetActiveAction(isTurningOn);
  if (isTurningOn) {
    _spriteRenderer->SetSprite(_onState);
    // Visits all the buttons, so the one lit before goes dark in the same pass. Tapping the third
    // button matches at i = 2 and stores position 3.
    for (size_t i = 0; i < _buttons.size(); ++i) {
      const bool isTapped = &*_buttons[i] == &button;
      _buttons[i]->SetState(isTapped);
      if (isTapped) _clickedButtonPosition = static_cast<int>(i) + 1;
    }
    _speaker->PlaySound(button.ClipName());
    return;
  }
  _spriteRenderer->SetSprite(_offState);
  button.SetState(false);
  _speaker->StopSound();
  _clickedButtonPosition = 0;
}

PersistentData LevelMidiController::GetPersistentData() {
  return PDUtils::AddData({}, LevelMidiControllerPD{_clickedButtonPosition});
}

void LevelMidiController::SetPersistentData(const PersistentData& allData, const SceneObjectMap&) {
  const auto saved = PDUtils::TryGetData<LevelMidiControllerPD>(allData);
  if (!saved) return;
  _clickedButtonPosition = saved->clickedButtonPosition;
  // Position 0 was saved while the pad was silent, so there is nothing to replay.
  if (_clickedButtonPosition < 1) return;
  if (_clickedButtonPosition > Count(_buttons)) return WenzoUtils::LogErrorWithInfo("Index out of bounds!", this);
  // A saved 3 picks _buttons[2] and sends it through the normal click, which brings back the
  // lights, the event and the sound together. This needs the button to be unpressed still, because
  // a click on a pressed one turns the music off.
  OnButtonClick(*_buttons[_clickedButtonPosition - 1]);
}

void LevelMidiControllerButton::SetState(bool isPressed) {
  _isPressed = isPressed;
  _spriteRenderer->SetSprite(isPressed ? _onState : _offState);
}

void LevelMidiControllerButton::OnPointerClick(const PointerEvent& event) {
  // A press that turned into a drag does not count as a tap.
  if (event.dragging) return;
  _controller->OnButtonClick(*this);
}

void LevelMidiControllerListener::OnCreate() {
  // The event belongs to the class and not to one pad, so a light needs no reference to a
  // controller.
  LevelMidiController::OnMidiControllerSetActiveAction.Add(this,
                                                           &LevelMidiControllerListener::OnMidiControllerSetActive);
}

void LevelMidiControllerListener::OnMidiControllerSetActive(bool isActive) {
  _spriteRenderer->SetSprite(isActive ? _onState : _offState);
}

}  // namespace game
