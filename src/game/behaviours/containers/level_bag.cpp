/*
 * Switches a bag between open and closed, changing its sprite and showing or hiding its contents
 * and front together. Taps and loading share SetOpen, but only a tap plays a sound.
 */
#include "game/behaviours/containers/level_bag.h"

#include "engine/render/sprite_renderer.h"
#include "game/core/persistence/records/value_records.h"
#include "game/core/sound/game_sound_player.h"
#include "game/core/sound/play_sound.h"
#include "game/level/areas/drop/level_container_area.h"
#include "game/level/items/level_item.h"

namespace game {

namespace {
// BoolPD holds a bare value, so the key tells this record from others of that type.
constexpr std::string_view kRecordKey = "LevelBag";
}

REGISTER_COMPONENT(LevelBag, Component, _spriteRenderer, _isOpen, _openedSprite, _closedSprite, _containerArea, _front,
                   _soundPlayer, _openSoundName, _closeSoundName);
REGISTER_COMPONENT(LevelBagItemHandler, LevelBag);

void LevelBag::OnPointerClick(const PointerEvent& event) {
  // A drag that ends on the bag is not a tap.
  if (event.dragging) return;
  SetOpen(!_isOpen);
  // Read after SetOpen, so the sound matches the new state.
  PlaySoundThrough(_soundPlayer, _isOpen ? _openSoundName : _closeSoundName);
}

void LevelBag::SetOpen(bool isOpen) {
  _isOpen = isOpen;
  SetSprite(isOpen ? _openedSprite : _closedSprite);
  _containerArea->GetObject().SetActive(isOpen);
  _front->SetActive(isOpen);
}

void LevelBag::SetSprite(Shared<Sprite> sprite) { _spriteRenderer->SetSprite(std::move(sprite)); }

PersistentData LevelBag::GetPersistentData() { return PDUtils::AddData({}, BoolPD{_isOpen}, kRecordKey); }

void LevelBag::SetPersistentData(const PersistentData& allData, const SceneObjectMap&) {
  // With no saved record the bag keeps the state it was set up with.
  if (const auto saved = PDUtils::TryGetData<BoolPD>(allData, kRecordKey)) SetOpen(saved->value);
}

void LevelBagItemHandler::SetSprite(Shared<Sprite> sprite) { GetComponent<LevelItem>()->SetSprite(std::move(sprite)); }

}  // namespace game
