#pragma once

#include <string>

#include "features/library/data/library_game.h"
#include "framework/mivo.h"

namespace engine {
class RawImage;
class ScrollView;
class Text;
}  // namespace engine

namespace mivo {

class LibraryGameItem;
struct LibrarySection;

/// One section of the catalogue as a row of the library screen: a title with an optional icon, a strip of games that
/// scrolls sideways, and optional pictures above and below it.
class LibraryGamesScroll : public Component {
  ENGINE_TYPE(LibraryGamesScroll);

 public:
  static constexpr float ICON_FADE_DURATION = 0.3f;
  /// Where the title goes when the row has no icon beside it.
  static constexpr float TITLE_SHIFT_WITHOUT_ICON = 104.5f;
  /// A featured game among the first four of the row below it moves to this place.
  static constexpr int FEATURED_GAME_FIRST_PLACES = 4;
  static constexpr int FEATURED_GAME_NEW_PLACE = 6;

  void Init(const LibrarySection& section, Ref<SceneObject> headerOrFooterImagePrefab);
  void FitToScreen();
  void CorrectContentWidth();
  void FixWidthIfScaled();
  void FadeIconIn();

  Ref<ScrollView> ScrollRect() const { return _scrollRect; }
  LibraryGame::AppearanceType SectionAppearanceType = LibraryGame::AppearanceType::Regular;

 private:
  void OnCreate() override;

  void MoveFeaturedGameDown(std::vector<int>& gameIds, const LibrarySection& section) const;
  void AddItems(const LibrarySection& section);
  void SetIcon(const LibrarySection& section);
  void SetTitle(const LibrarySection& section);
  void SetHedderOrFooter(int sectionId, Ref<SceneObject> headerOrFooterImagePrefab, const std::string& imageUrl,
                         const std::string& tiledImageUrl, bool isHeader);
  void StandRightToLeft();

  // Settings
  Ref<ScrollView> _scrollRect;
  Ref<LibraryGameItem> _itemPrefab;
  Ref<RawImage> _icon;
  Ref<Text> _title;

  Ref<SceneObject> _headerOrFooterImagePrefab;
};

}  // namespace mivo
