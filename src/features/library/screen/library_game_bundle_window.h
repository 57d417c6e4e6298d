#pragma once

#include <vector>

#include "features/library/screen/library_page_base.h"

namespace mivo {

/// The icon of one game of a bundle on the bundle's page.
class LibraryGameBundleGameItem : public Component {
  ENGINE_TYPE(LibraryGameBundleGameItem);

 public:
  void SetGame(int gameId);

 private:
  // Settings
  Ref<LibraryTextureComponent> _textureComponent;
};

/// A bundle's page: several games sold as one store entry. Its button opens that entry behind the parental gate.
class LibraryGameBundleWindow : public LibraryPageBase {
  ENGINE_TYPE(LibraryGameBundleWindow);

 public:
  /// How the member icons stand for a bundle of `amount` games.
  struct IconsLayout {
    int amount = 0;
    std::vector<Vector2> positions;
    std::vector<float> scales;
    std::vector<float> rotations;
    Vector2 parentPosition;
    float parentScale = 1;
    ENGINE_RECORD(IconsLayout, amount, positions, scales, rotations, parentPosition, parentScale);
  };

  void Show(int gameBundleId, int referrerSectionId, Ref<SceneObject> bgPrefab);
  void OnCTAButtonClick() override;
  void ApplyIconsLayout();

  const Shared<LibraryGame>& GetGameBundle() const { return _gameBundle; }

 private:
  void SetGames();

  // Settings
  Ref<LibraryTextureComponent> _gameBundleIcon;
  Ref<Text> _gamesTitle;
  Ref<SceneObject> _gamesParent;
  Ref<LibraryGameBundleGameItem> _gameItemPrefab;
  std::vector<IconsLayout> _iconsLayouts;

  Shared<LibraryGame> _gameBundle;
  int _sectionId = 0;
};

}  // namespace mivo
