/*
 * Builds one horizontal row of the library from a section: tiles with badges, icon, title and
 * optional pictures above and below the row. Init runs the steps in a fixed order, since tiles
 * need the appearance type, the featured-game check needs the row's original place among its
 * siblings, and the right-to-left pass works on tiles that already exist. Pictures arrive later
 * through callbacks, which carry copies of the section's values. The width methods at the end are
 * separate from Init and correct the strip when its viewport is scaled.
 */
#include "features/library/screen/library_games_scroll.h"

#include "engine/scene/templates.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/line_layout.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "features/kit/layout/afc_screen_value_adapters.h"
#include "features/library/data/library_data.h"
#include "features/library/data/library_data_manager.h"
#include "features/library/data/library_utils.h"
#include "features/library/screen/library_game_badge.h"
#include "features/library/screen/library_game_item.h"
#include "features/library/screen/library_header_or_footer_image.h"
#include "features/library/screen/library_manager.h"
#include "features/library/screen/library_numbered_component.h"
#include "framework/localization/alignment.h"
#include "framework/localization/flip_layout.h"
#include "framework/localization/localization_manager.h"
#include "framework/utils/logging.h"

namespace mivo {

REGISTER_COMPONENT(LibraryGamesScroll, Component, _scrollRect, _itemPrefab, _icon, _title, FadeIconIn);

namespace {

// Extra width added to the strip on top of the computed size.
constexpr float CONTENT_WIDTH_SPARE = 20;
constexpr std::string_view TOP10_FALLBACK_TITLE = "Top 10";
constexpr std::string_view PLACEHOLDER = "{0}";

// Without a localization manager the row is laid out left to right.
bool IsRightToLeft() {
  return LocalizationManager::instance && LocalizationManager::instance->GetCurrentLanguage().isRTL;
}

}  // namespace

// The icon starts invisible, so nothing shows in its place until its picture has loaded and
// FadeIconIn runs.
void LibraryGamesScroll::OnCreate() {
  if (_icon) _icon->SetAlpha(0);
}

// Meant to run once on a fresh row: it adds tiles without removing old ones, and the title shift
// and the right-to-left pass both start from the current state.
void LibraryGamesScroll::Init(const LibrarySection& section, Ref<SceneObject> headerOrFooterImagePrefab) {
  _headerOrFooterImagePrefab = headerOrFooterImagePrefab;
  // Set before AddItems, which gives it to each tile and uses it to decide whether the row is
  // numbered.
  SectionAppearanceType = section.GetGamesAppearanceType();
  // The sorted order is written back into the section's own list, so later readers of the section
  // see it too.
  if (!section.GetSortTypes().empty())
    *section.games = LibraryUtils::SortGameIds(*section.games, section.GetSortTypes());
  AddItems(section);
  SetIcon(section);
  SetTitle(section);
  // Has to come after AddItems: a header takes the row's place among the siblings and pushes the
  // row down by one, and the featured-game check there looks for place 1.
  SetHedderOrFooter(section.id, headerOrFooterImagePrefab, section.headerUrl, section.headerTileUrl, true);
  SetHedderOrFooter(section.id, headerOrFooterImagePrefab, section.footerUrl, section.footerTileUrl, false);
  // The tiles and their numbers must exist by now, since this pass turns the ones it finds and
  // would miss any added later.
  if (IsRightToLeft()) StandRightToLeft();
  if (_title) _title->GetObject().SetActive(true);
  if (const Ref<AFCLibrarySectionScaleToScreen> scale = GetComponent<AFCLibrarySectionScaleToScreen>()) scale->Apply();
}

// Moves the featured game further along the row if it stands among the first
// FEATURED_GAME_FIRST_PLACES. Works on the caller's list and leaves it unchanged for a top-ten
// row, whose order is its ranking.
void LibraryGamesScroll::MoveFeaturedGameDown(std::vector<int>& gameIds, const LibrarySection& section) const {
  const Ref<LibraryManager>& screen = LibraryManager::Instance;
  if (!screen || *LibraryManager::CurrentLibraryType != LibraryType::Regular) return;
  if (section.GetSectionType() == LibrarySection::Type::Top10) return;
  // Only the row right below the featured section, so that the same game does not open the list twice.
  if (GetObject().GetSiblingIndex() != 1) return;
  const Shared<LibraryGame> featured = screen->GetCurrentlyShownFeaturedGame();
  if (!featured) return;
  const auto found = std::ranges::find(gameIds, featured->id);
  // Places count from zero, so the game at index FEATURED_GAME_FIRST_PLACES is already far enough
  // along and stays.
  if (found == gameIds.end() || found - gameIds.begin() >= FEATURED_GAME_FIRST_PLACES) return;
  gameIds.erase(found);
  // Measured after the erase, when the list is one shorter. In a short row the place is capped at
  // the end: with two ids left, the game goes in at index 2 at the furthest.
  const auto place = std::min<size_t>(FEATURED_GAME_NEW_PLACE, gameIds.size());
  gameIds.insert(gameIds.begin() + static_cast<std::ptrdiff_t>(place), featured->id);
}

void LibraryGamesScroll::AddItems(const LibrarySection& section) {
  const Shared<LibraryData> catalogue = LibraryManager::GetCatalogue();
  if (!catalogue || !_itemPrefab || !_scrollRect) return;
  const bool isContent = section.GetSectionType() == LibrarySection::Type::Content;
  // Pairs a game with its content so that both kinds of row share the loop that creates the tiles.
  // A row of games leaves the content id at -1.
  struct Entry {
    Shared<LibraryGame> game;
    int contentId = -1;
  };
  std::vector<Entry> entries;
  if (isContent) {
    for (const LibrarySection::ContentItem& item : section.content) {
      // The same game may appear several times in a content row, once for each of its content
      // items. Items whose game is not in the catalogue are skipped.
      if (Shared<LibraryGame> game = catalogue->GetGame(item.gameId)) entries.push_back({std::move(game), item.id});
    }
  } else {
    // A copy, so that the reordered list can be compared with the section's own.
    std::vector<int> gameIds = *section.games;
    MoveFeaturedGameDown(gameIds, section);
    // Keep the row's own ids in step with what it shows, so that the analytics places match.
    if (gameIds != *section.games) *section.games = gameIds;
    const Ref<LibraryDataManager>& data = LibraryDataManager::Instance;
    for (const int gameId : gameIds) {
      Shared<LibraryGame> game = catalogue->GetGame(gameId);
      if (!game) continue;
      // A bundle that is already installed is not offered again. Without a data manager this
      // cannot be known, and the bundle is shown.
      if (game->IsGameBundle() && data && data->IsGameBundleInstalled(gameId)) continue;
      entries.push_back({std::move(game), -1});
    }
    // Bundles come first and both groups keep their order: game A, bundle X, game B, bundle Y
    // becomes X, Y, A, B. This follows the featured game's move, so bundles can push that game
    // further along.
    std::ranges::stable_partition(entries, [](const Entry& entry) { return entry.game->IsGameBundle(); });
  }
  SceneObject& content = _scrollRect->GetContent().GetObject();
  for (const Entry& entry : entries) {
    LibraryGameItem& item = Instantiate(*_itemPrefab, {.parent = &content});
    item.Init(entry.game, SectionAppearanceType, isContent, entry.contentId, section.id);
    // Badges are optional: a tile prefab without the badge component is simply shown without them.
    if (const Ref<LibraryGameBadge> badge = item.GetComponent<LibraryGameBadge>()) badge->Init(entry.game);
  }
  if (!LibraryGameAppearanceTypeExtensionMethods::IsNumbered(SectionAppearanceType)) return;
  // Done after all the tiles are in, and for inactive components as well, so that a hidden one has
  // its number when it appears.
  for (const Ref<LibraryNumberedComponent>& numbered :
       content.GetComponentsInChildren<LibraryNumberedComponent>(Include::Inactive)) {
    numbered->SetProperNumber();
  }
}

void LibraryGamesScroll::SetIcon(const LibrarySection& section) {
  if (section.iconUrl.empty()) {
    // The title moves into the room that the icon would have taken. The shift is relative to its
    // current place.
    if (_title) _title->GetObject().SetLocalX(_title->GetObject().GetLocalPosition().x - TITLE_SHIFT_WITHOUT_ICON);
    if (_icon) _icon->GetObject().SetActive(false);
    return;
  }
  const Ref<LibraryManager>& screen = LibraryManager::Instance;
  if (!screen || !_icon) return;
  // Copied for the callback, because the section is a reference and may be gone when the picture
  // arrives.
  const int sectionId = section.id;
  const std::string iconUrl = section.iconUrl;
  screen->AssignTextureToImage(_icon, iconUrl, {this, [this, sectionId, iconUrl](bool isSuccess) {
                                                  if (!isSuccess) {
                                                    return Utils::SystemLogError(
                                                        "LibraryGamesScroll icon Error info: section.Id[" +
                                                            std::to_string(sectionId) + "] section.iconUrl[" + iconUrl +
                                                            "]",
                                                        this);
                                                  }
                                                  // The size is taken once the picture is there, and
                                                  // before the fade, so the icon does not change size
                                                  // while visible.
                                                  _icon->SetNativeSize();
                                                  FadeIconIn();
                                                }});
}

void LibraryGamesScroll::SetTitle(const LibrarySection& section) {
  const Shared<LibraryData> catalogue = LibraryManager::GetCatalogue();
  if (!_title || !catalogue) return;
  std::string title = catalogue->GetLocalizationText(section.titleTextKey);
  // The title text of a top-ten row may hold a place for the country's name; other rows show the
  // localized title unchanged.
  if (section.GetSectionType() == LibrarySection::Type::Top10) {
    if (catalogue->countryLocalizedName.empty()) {
      // Offline, the shipped catalogue knows no country: the row is simply the top ten.
      Utils::SystemLog("Failed to get native country name! languageCode[" + catalogue->languageCode + "] countryCode[" +
                       catalogue->countryCode + "]");
      title = TOP10_FALLBACK_TITLE;
    } else if (const size_t at = title.find(PLACEHOLDER); at != std::string::npos) {
      // The title and the name come from the server: the name goes in as it is, never read as a format.
      title.replace(at, PLACEHOLDER.size(), catalogue->countryLocalizedName);
    }
  }
  _title->SetText(std::move(title));
}

// Creates a picture next to the row in the row's own parent. With both addresses the first fills
// the centre and the tile fills the two sides; with just one of them, that picture goes in the
// centre and the sides are hidden. Nothing is created when both are empty.
void LibraryGamesScroll::SetHedderOrFooter(int sectionId, Ref<SceneObject> headerOrFooterImagePrefab,
                                           const std::string& imageUrl, const std::string& tiledImageUrl,
                                           bool isHeader) {
  const Ref<LibraryManager>& screen = LibraryManager::Instance;
  const Ref<SceneObject> content = GetObject().GetParent();
  if ((imageUrl.empty() && tiledImageUrl.empty()) || !headerOrFooterImagePrefab || !screen || !content) return;
  SceneObject& header = Instantiate(*headerOrFooterImagePrefab, {.parent = content});
  const int rowPlace = GetObject().GetSiblingIndex();
  // A row at place 3 gives its header place 3 and moves to 4 itself. The footer call reads the
  // place anew, gets 4 and puts the footer at 5.
  header.SetSiblingIndex(isHeader ? rowPlace : rowPlace + 1);
  const Ref<LibraryHeaderOrFooterImage> picture = header.GetComponent<LibraryHeaderOrFooterImage>();
  if (!picture || !picture->CenterImage()) return;
  const std::string kind = isHeader ? "header" : "footer";
  // Holds its values by copy, since the picture callbacks use it after this method has returned.
  const auto logFailure = [this, sectionId, kind](std::string_view what, const std::string& url) {
    Utils::SystemLogError("LibraryGamesScroll " + kind + " Error info: section.Id[" + std::to_string(sectionId) + "] " +
                              std::string(what) + "[" + url + "]",
                          this);
  };
  // Lets the callbacks find out whether the picture's object still exists before they size it.
  const Ref<SceneObject> headerRef = &header;
  const auto hideSides = [picture] {
    if (picture->LeftImage()) picture->LeftImage()->GetObject().SetActive(false);
    if (picture->RightImage()) picture->RightImage()->GetObject().SetActive(false);
  };
  // With the tile alone, the centre image repeats it, which is why the wrap mode is Repeat and
  // SetCenterImage gets true.
  if (imageUrl.empty()) {
    hideSides();
    screen->AssignTextureToImage(picture->CenterImage(), tiledImageUrl,
                                 {this,
                                  [picture, headerRef, tiledImageUrl, logFailure](bool isSuccess) {
                                    if (!isSuccess) return logFailure("section.tilledImageUrl", tiledImageUrl);
                                    if (!headerRef || !LibraryManager::Instance) return;
                                    picture->SetCenterImage(*headerRef, true,
                                                            LibraryManager::Instance->ExtraHeaderOrFooterRightPadding);
                                  }},
                                 WrapMode::Repeat);
    return;
  }
  // The sides are requested from inside this callback, after the centre has been placed, so a
  // failed centre picture means that no side is loaded either.
  screen->AssignTextureToImage(
      picture->CenterImage(), imageUrl,
      {this, [this, picture, headerRef, imageUrl, tiledImageUrl, logFailure, hideSides](bool isSuccess) {
         if (!isSuccess) return logFailure("section.imageUrl", imageUrl);
         const Ref<LibraryManager>& screen = LibraryManager::Instance;
         if (!headerRef || !screen) return;
         const float padding = screen->ExtraHeaderOrFooterRightPadding;
         picture->SetCenterImage(*headerRef, false, padding);
         // Both sides are needed for the tiled frame. If one is missing, the other is hidden as
         // well.
         if (tiledImageUrl.empty() || !picture->LeftImage() || !picture->RightImage()) return hideSides();
         screen->AssignTextureToImage(picture->LeftImage(), tiledImageUrl,
                                      {this,
                                       [picture, tiledImageUrl, logFailure](bool isLoaded) {
                                         if (!isLoaded) return logFailure("section.tilledImageUrl", tiledImageUrl);
                                         // Each side becomes visible on its own load, so one can
                                         // show while the other is still on its way or has failed.
                                         picture->LeftImage()->SetAlpha(1);
                                         picture->SetLeftImage();
                                       }},
                                      WrapMode::Repeat);
         screen->AssignTextureToImage(picture->RightImage(), tiledImageUrl,
                                      {this,
                                       [picture, tiledImageUrl, logFailure, padding](bool isLoaded) {
                                         if (!isLoaded) return logFailure("section.tilledImageUrl", tiledImageUrl);
                                         picture->RightImage()->SetAlpha(1);
                                         picture->SetRightImage(padding);
                                       }},
                                      WrapMode::Repeat);
       }});
}

/// A right-to-left reader starts a row at the right: its title and icon stand there, and its first game, and the
/// strip opens on that end. The games keep their order among the strip's children, which numbers and counts them.
void LibraryGamesScroll::StandRightToLeft() {
  FlipLayout::Flip(GetObject(), false);
  if (_title) _title->SetAlignment(Mirrored(_title->GetAlignment()));
  if (!_scrollRect) return;
  FlipLayout::Flip(_scrollRect->GetObject(), false);
  SceneObject& content = _scrollRect->GetContent().GetObject();
  if (const Ref<LineLayout> row = content.GetComponent<LineLayout>()) {
    // Reversal and alignment are turned over from their current values, not set to fixed ones, so
    // a second call would turn the row back.
    row->SetReversed(!row->IsReversed());
    row->SetAlignment(Mirrored(row->GetAlignment()));
    // The hub's bar stays on the left, so the far end keeps the room that the start had there.
    row->SetPadding(&Padding::right, row->GetPadding().left);
  }
  // The numbers were set in AddItems; here each numbered tile adjusts itself to the new direction,
  // hidden ones included.
  for (const Ref<LibraryNumberedComponent>& numbered :
       content.GetComponentsInChildren<LibraryNumberedComponent>(Include::Inactive)) {
    numbered->StandRightToLeft();
  }
}

void LibraryGamesScroll::FadeIconIn() {
  if (!_icon) return;
  // Reset first, so that a repeated call fades in from nothing again.
  _icon->SetAlpha(0);
  // The icon is checked on each step because the fade goes on after this call and the icon may
  // disappear meanwhile.
  Tween::Value(this, 0, 1, ICON_FADE_DURATION).With(Ease::Linear).OnUpdate(this, [this](float alpha) {
    if (_icon) _icon->SetAlpha(alpha);
  });
}

void LibraryGamesScroll::FitToScreen() {
  if (!_scrollRect) return;
  FixWidthIfScaled();
}

// Widens the strip by the difference between the viewport's scaled width and the row's width, plus
// the spare. A strip of 2000 with a viewport of 800 at scale 1.25 in a row of 900 becomes 2000 +
// 1000 - 900 + 20 = 2120.
void LibraryGamesScroll::CorrectContentWidth() {
  if (!_scrollRect) return;
  RectTransform& viewport = _scrollRect->GetViewport();
  RectTransform& content = _scrollRect->GetContent();
  const float rowWidth = GetObject().GetComponent<RectTransform>()->GetWidth();
  content.SetWidth(content.GetWidth() + viewport.GetWidth() * viewport.GetObject().GetLocalScale().x - rowWidth +
                   CONTENT_WIDTH_SPARE);
}

void LibraryGamesScroll::FixWidthIfScaled() {
  if (!_scrollRect) return;
  RectTransform& viewport = _scrollRect->GetViewport();
  const float scale = viewport.GetObject().GetLocalScale().x;
  // At scale 1 there is nothing to correct, and a scale of 0 would divide by zero below.
  if (std::abs(scale - 1) <= std::numeric_limits<float>::epsilon() || scale == 0) return;
  const float width = viewport.GetWidth();
  const Vector2 offsetMax = viewport.GetOffsetMax();
  // Moves the right edge so that the scaled viewport covers its old unscaled width. At width 1000
  // and scale 1.25 the edge moves in by 250 / 1.25 = 200, and 800 * 1.25 is 1000 again. At scale
  // 0.8 the difference is negative and the edge moves out by 250.
  viewport.SetOffsetMax({offsetMax.x - (scale * width - width) / scale, offsetMax.y});
}

}  // namespace mivo
