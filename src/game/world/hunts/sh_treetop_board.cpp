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

void SHTreetopStartGameButton::SyncAppearance(const ScavengerHuntTypeHandler& handler) {
  if (handler.IsGameRunning()) return _spriteRenderer->SetSprite(_pressedSprite);
  if (!handler.HasNextGameToPlay()) return GetObject().SetActive(false);
  _spriteRenderer->SetSprite(_unpressedSprite);
}

void SHTreetopStartGameButton::OnPointerClick(const PointerEvent& event) {
  if (event.dragging || !_manager || !_manager->Handler()) return;
  if (_manager->Handler()->IsGameRunning()) return;
  _manager->StartNextGame();
  SyncAppearance(*_manager->Handler());
}

std::string SHTreetopTimer::Format(int seconds) {
  const int clamped = std::max(0, seconds);
  return fmt::format("{:02}:{:02}", clamped / kSecondsPerMinute % kMinutesShown, clamped % kSecondsPerMinute);
}

void SHTreetopTimer::OnTimeLeftChanged(int seconds) {
  _timeSpan = seconds;
  _textMesh->SetText(Format(seconds));
}

void SHTreetopPreviewItem::Init(PDPrefab& prefab) {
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
  // A game of fewer items leaves the last places of the board empty.
  for (size_t i = 0; i < _items.size(); ++i) {
    const bool isUsed = i < data->itemsPrefabs.size();
    if (_items[i]->GetObject().IsActiveSelf() != isUsed) _items[i]->GetObject().SetActive(isUsed);
    if (!isUsed) continue;
    if (const Ref<PDPrefab> prefab = data->itemsPrefabs[i].GetPDPrefab()) _items[i]->Init(*prefab);
  }
}

void SHTreetopItemsPreview::MarkFoundItems(const OrderedSet<std::string>& foundGuids) {
  for (const Ref<SHTreetopPreviewItem>& item : _items) item->ShowDoneIndicator(foundGuids.Contains(item->GetPDPrefabGuid()));
}

}  // namespace game
