/*
 * Dresses one game tile with its corner badges from the sprites that the library screen holds. The
 * word badge and the top-ten badge are decided separately: the first comes from the game's own
 * flags, the second from the sections that the current structure lists for it. Without a game or a
 * library screen the tile stays as it was.
 */
#include "features/library/screen/library_game_badge.h"

#include "engine/core/strings.h"
#include "engine/ui/sprite_image.h"
#include "engine/ui/text.h"
#include "features/library/data/library_data.h"
#include "features/library/data/library_data_manager.h"
#include "features/library/screen/library_manager.h"
#include "framework/localization/rtl_utils.h"
#include "framework/utils/logging.h"

namespace mivo {

REGISTER_COMPONENT(LibraryGameBadge, Component, _image, _text, _top10Image, _top10Text);

namespace {

/// Where the word sits on each badge, and how it is turned.
struct BadgeText {
  Vector2 position;
  float rotation;
  Vector2 size;
};

constexpr BadgeText NEW_TEXT{{5.5f, 5.5f}, -45, {95, 43}};
constexpr BadgeText CHOICE_TEXT{{0, 52}, 0, {103, 50}};
constexpr BadgeText TOP10_TEXT{{3.5f, 23}, 0, {103, 50}};
constexpr Vector2 CHOICE_IMAGE_SHIFT{-35, -28};

void PlaceText(Text& text, const BadgeText& place) {
  RectTransform& rect = text.GetRectTransform();
  rect.SetAnchoredPosition(place.position);
  rect.SetSize(place.size);
  text.GetObject().SetLocalRotation(place.rotation);
}

}  // namespace

void LibraryGameBadge::Init(const Shared<LibraryGame>& game) {
  if (!game) return Utils::SystemLogError("game is null!", this);
  const Ref<LibraryManager>& screen = LibraryManager::Instance;
  if (!screen) return;
  Shared<Sprite> badge;
  std::string_view textKey;
  // A game that is both new and an editor's choice gets the new badge alone.
  if (game->isNew) {
    badge = screen->BadgeNew();
    textKey = "badge_new";
    if (_text) PlaceText(*_text, NEW_TEXT);
  } else if (game->isEditorChoice) {
    badge = screen->BadgeChoice();
    textKey = "badge_choice";
    if (_text) PlaceText(*_text, CHOICE_TEXT);
    // The text gets a fixed place, but the picture moves from where it stands, (0, 0) to (-35,
    // -28), so this counts on one Init per tile.
    if (_image)
      _image->GetRectTransform().SetAnchoredPosition(_image->GetRectTransform().GetAnchoredPosition() +
                                                     CHOICE_IMAGE_SHIFT);
  }
  const LibraryStructureBase* structure = LibraryManager::GetCurrentStructure();
  // Settled before the return below, because a top-ten game may have no word badge.
  if (structure && structure->GetGameSectionTypes(game->id).contains(LibrarySection::Type::Top10) && _top10Image) {
    _top10Image->SetSprite(screen->BadgeTop10());
    _top10Image->SetNativeSize();
    if (_top10Text) {
      PlaceText(*_top10Text, TOP10_TEXT);
      _top10Text->SetText("TOP");
    }
    _top10Image->GetObject().SetActive(true);
  }
  if (!badge || !_image) return;
  _image->SetSprite(badge);
  // The native size is that of the current sprite, so the sprite has to be set first.
  _image->SetNativeSize();
  // The word is read from the first letter: Hebrew and Arabic are put into drawing order here, once.
  if (_text) RTLUtils::SetRTLText(ToUpper(LibraryManager::GetText(textKey)), {.lines = false}, *_text);
  _image->GetObject().SetActive(true);
}

}  // namespace mivo
