/*
 * Shows the state of the hunt on the tree through a start button, a clock and a row of pictures.
 * The button and the row read the game from the handler, which they reach through the manager,
 * while the clock is told the seconds. The row has to be filled by SyncAppearance before
 * MarkFoundItems is of use, because found items are matched by the guid of the prefab that each
 * picture was last given.
 */
#include "game/world/hunts/sh_treetop_board.h"

#include "engine/render/sprite_renderer.h"
#include "engine/text/world_text.h"
#include "framework/utils/layout.h"
#include "game/core/persistence/pd_prefab.h"
#include "game/world/hunts/scavenger_hunt_type_handler.h"
#include "game/world/hunts/sh_treetop_manager.h"

namespace game {

REGISTER_COMPONENT(SHTreetopStartGameButton, InteractableItem, _spriteRenderer, _pressedSprite, _unpressedSprite);
REGISTER_COMPONENT(SHTreetopTimer, Component, _textMesh);
REGISTER_COMPONENT(SHTreetopPreviewItem, Component, _spriteRenderer, _doneIndicator);
REGISTER_COMPONENT(SHTreetopItemsPreview, Component, _items);

namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kMinutesShown = 60;

}  // namespace

// A running game is checked first, so during the last game the button stays up, pressed, and it
// goes only when that game is over and none follows.
void SHTreetopStartGameButton::SyncAppearance(const ScavengerHuntTypeHandler& handler) {
  if (handler.IsGameRunning()) return _spriteRenderer->SetSprite(_pressedSprite);
  if (!handler.HasNextGameToPlay()) return GetObject().SetActive(false);
  _spriteRenderer->SetSprite(_unpressedSprite);
}

void SHTreetopStartGameButton::OnPointerClick(const PointerEvent& event) {
  // There is no handler before the level's post-init, so a tap that early does nothing.
  if (event.dragging || !_manager || !_manager->Handler()) return;
  if (_manager->Handler()->IsGameRunning()) return;
  _manager->StartNextGame();
  // The look is taken from the handler again, as the call above may not have started a game.
  SyncAppearance(*_manager->Handler());
}

std::string SHTreetopTimer::Format(int seconds) {
  const int clamped = std::max(0, seconds);
  // 3725 seconds are 62 minutes and 5 seconds; the 62 wraps to 2, which gives 02:05. A negative
  // time shows as 00:00.
  return fmt::format("{:02}:{:02}", clamped / kSecondsPerMinute % kMinutesShown, clamped % kSecondsPerMinute);
}

void SHTreetopTimer::OnTimeLeftChanged(int seconds) {
  _timeSpan = seconds;
  _textMesh->SetText(Format(seconds));
}

void SHTreetopPreviewItem::Init(PDPrefab& prefab) {
  // Inactive children are searched too, so a prefab whose picture is switched off is still found.
  const Ref<SpriteRenderer> source = prefab.GetComponentInChildren<SpriteRenderer>(Include::Inactive);
  if (!source) return Log::Error("No SpriteRenderer found! prefab[{}]", prefab.GetObject().GetName());
  if (source->GetSprite()) _spriteRenderer->SetSprite(Utils::CreateSprite(source->GetSprite()->GetTexture()));
  _pdPrefab = prefab;
}

std::string SHTreetopPreviewItem::GetPDPrefabGuid() const {
  return _pdPrefab ? _pdPrefab->GetPrefabGuid() : std::string();
}

void SHTreetopPreviewItem::ShowDoneIndicator(bool isDone) {
  if (_doneIndicator) _doneIndicator->SetActive(isDone);
  // Only the alpha changes; the tint set on the renderer is kept.
  Color color = _spriteRenderer->GetColor();
  color.a = isDone ? FOUND_ALPHA : MISSING_ALPHA;
  _spriteRenderer->SetColor(color);
}

void SHTreetopItemsPreview::SyncAppearance() {
  const Shared<ScavengerHuntTypeHandler>& handler = _manager->Handler();
  if (!handler || !handler->IsGameRunning()) return GetObject().SetActive(false);
  const Shared<ScavengerHuntTypeData>& data = handler->CurrentData();
  if (!data) return Log::Error("CurrentData is null!");
  GetObject().SetActive(true);
  // Items beyond the number of places are not shown, and places beyond the number of items are
  // switched off below.
  const size_t count = std::min(_items.size(), data->itemsPrefabs.size());
  for (size_t i = 0; i < _items.size(); ++i) {
    SceneObject& slot = _items[i]->GetObject();
    const bool isUsed = i < count;
    if (slot.IsActiveSelf() != isUsed) slot.SetActive(isUsed);
    if (!isUsed) continue;
    slot.SetLocalX(GetCentredSlotX(i, count));
    if (const Ref<PDPrefab> prefab = data->itemsPrefabs[i].GetPDPrefab()) _items[i]->Init(*prefab);
  }
}

// A game of fewer items than the board has places uses those in the middle, evenly spaced as the board lays them out.
float SHTreetopItemsPreview::GetCentredSlotX(size_t index, size_t count) {
  // The layout is noted once, before the first place is moved. Read later, the positions would
  // already be shifted, and each new game would shift them further.
  if (_slotXs.empty()) {
    for (const Ref<SHTreetopPreviewItem>& item : _items) _slotXs.push_back(item->GetObject().GetLocalPosition().x);
  }
  // A single place has no neighbour to measure the spacing from, so it stays where it is.
  if (_slotXs.size() < 2) return _slotXs.front();
  const float spacing = _slotXs[1] - _slotXs[0];
  const float unused = static_cast<float>(_slotXs.size() - count);
  // Half of the unused places are left free on either side. With five places at 0 to 4, three
  // items land on 1, 2 and 3, and two items on 1.5 and 2.5. The count never exceeds the number of
  // places, so the unsigned subtraction above cannot wrap.
  return _slotXs.front() + (static_cast<float>(index) + unused / 2) * spacing;
}

void SHTreetopItemsPreview::MarkFoundItems(const OrderedSet<std::string>& foundGuids) {
  for (const Ref<SHTreetopPreviewItem>& item : _items)
    item->ShowDoneIndicator(foundGuids.Contains(item->GetPDPrefabGuid()));
}

}  // namespace game
