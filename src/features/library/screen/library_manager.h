#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "features/library/data/library_structure.h"
#include "framework/mivo.h"

namespace engine {
class Sprite;
class Canvas;
class Graphic;
class ScrollView;
}  // namespace engine

namespace mivo {

class LibraryFeaturedSectionBase;
class LibraryGameBundleWindow;
class LibraryGamesScroll;
class LibraryGameWindow;
struct LibraryData;
struct LibraryGame;

/// The library screen: a scene of its own, "Library", that shows the catalogue as a featured game above one row per
/// section, with a game's or a bundle's page on top. It builds the list once and then freezes its layout, so that
/// scrolling costs no layout work; it loads pictures only where they can be seen, and lets a downloaded texture go
/// when no image shows it any more, unless another feature shows it outside the screen.
class LibraryManager : public Component {
  ENGINE_TYPE(LibraryManager);

 public:
  static constexpr std::string_view SCENE_NAME = "Library";
  static constexpr std::string_view SECTION_SPACING_PATH = "MivoCore/AF/Library/Prefabs/Sections/SectionSpacing";

  static inline Ref<LibraryManager> Instance;
  static inline PerRun<bool> IsSceneOpen{false};
  static inline PerRun<LibraryType> CurrentLibraryType{LibraryType::Regular};
  static inline StaticEvent<> OnSceneOpen;
  static inline StaticEvent<> OnSceneClose;

  /// Loads the screen over the scene that is showing (additive) or in its place (single). The screen returns to
  /// `forcedPreviousSceneName` when one is given.
  static void OpenScene(LibraryType libraryType = LibraryType::Regular, LoadMode loadSceneMode = LoadMode::Additive,
                        std::string forcedPreviousSceneName = {});
  void CloseScene();
  /// Closes the screen, or the scene that is still waiting for its view; nothing when neither is open.
  static void CloseSceneIfOpen();
  /// For a screen that goes with its scene, when something else replaced that.
  void OnCloseSceneWithoutCloseSceneMethod();
  void OnBackButtonClick();
  /// Leaves the library for the home scene, as the hub's home tab does.
  void GoHome();
  void ShowScene();
  void HideScene();
  bool IsShowingScene() const { return _isShowingScene; }
  bool IsSceneClosing = false;
  static const std::string& PreviousSceneName() { return *_previousSceneName; }

  /// The page of a game or of a bundle. The featured section passes -1 as the row.
  void ShowGameWindow(int gameId, int referrerSectionId);
  void OnGameWindowClose();
  /// The game of the featured section when it is the regular kind.
  Shared<LibraryGame> GetCurrentlyShownFeaturedGame() const;

  /// Gives the image the picture at `url` and calls back once; the answer may come within the call. Gives the
  /// texture's name.
  std::string AssignTextureToImage(Ref<Graphic> image, const std::string& url, Callback<bool> onFinish,
                                   WrapMode wrapMode = WrapMode::Clamp);
  void AddTextureUsageForImage(const std::string& textureName, const Ref<Graphic>& image);
  /// When its last image lets go, the texture leaves memory, unless it is counted outside the screen.
  void RemoveTextureUsageForImage(const std::string& textureName, const Ref<Graphic>& image);
  void ClearTexturesUsage();
  /// How many images show the texture now.
  int GetTextureUsageCount(const std::string& textureName) const;

  /// For features that show a library texture outside the screen, such as a banner that the hub and the home share.
  static void IncrementTextureOutsideOfSceneRefCount(const std::string& textureName);
  static void DecrementTextureOutsideOfSceneRefCount(const std::string& textureName);
  static void RemoveOutsideTextureFromMemoryIfNeeded(const std::string& textureName);
  static int GetTextureOutsideOfSceneRefCount(const std::string& textureName);

  bool IsPointInsideLoadingTextureAreaBounds(float x, float y) const;
  void CalculateTexturesLoadingAreaBounds();
  void InitSpacing(float height);

  /// Empties a sprite image or a raw image; another kind of graphic is logged.
  static void ClearImage(const Ref<Graphic>& image, Component* context);
  void PlaySound(std::string_view soundName) const;
  /// A text of the catalogue. The words that the app itself ships (badges, skills) come from its own texts when the
  /// catalogue has none.
  static std::string GetText(std::string_view key);
  /// The catalogue that the screen shows, and its structure for the current library type; none before it is read.
  static Shared<LibraryData> GetCatalogue();
  static const LibraryStructureBase* GetCurrentStructure();

  const Shared<Sprite>& BadgeNew() const { return _badge_new; }
  const Shared<Sprite>& BadgeChoice() const { return _badge_choice; }
  const Shared<Sprite>& BadgeTop10() const { return _badge_top10; }
  Ref<ScrollView> ScrollRect() const { return _scrollRect; }
  Ref<Canvas> GetCanvas() const { return _canvas; }
  const Ref<LibraryGameWindow>& GameWindow() const { return _gameWindow; }
  const Ref<LibraryGameBundleWindow>& GameBundleWindow() const { return _gameBundleWindow; }
  const Ref<LibraryFeaturedSectionBase>& FeaturedSection() const { return _featuredSection; }
  float ExtraHeaderOrFooterRightPadding = 0;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnTeardown() override;

  Routine Build();
  void InitFeaturedSection();
  void InitSections();
  std::string GetScrollPrefabName(const LibrarySection& section);
  void FreeLayouts();
  void ReverseNumberedRows();
  bool OnBackKey();
  Routine CloseAtEndOfFrame();
  void PauseVisibleVideo();
  void PlayVisibleVideo();

  // Settings
  Ref<Canvas> _canvas;
  Ref<ScrollView> _scrollRect;
  Ref<SceneObject> _bgPrefab;
  Ref<SceneObject> _headerOrFooterImagePrefab;
  Ref<LibraryFeaturedSectionBase> _featuredSectionPrefab;
  std::vector<Ref<LibraryGamesScroll>> _libraryGamesScrollPrefabs;
  Ref<LibraryGameWindow> _libraryGameWindowPrefab;
  Ref<LibraryGameBundleWindow> _libraryGameBundleWindowPrefab;
  Shared<Sprite> _badge_new;
  Shared<Sprite> _badge_choice;
  Shared<Sprite> _badge_top10;

  std::map<std::string, Ref<LibraryGamesScroll>, std::less<>> _libraryGamesScrollDictionaryPrefabs;
  Ref<LibraryGameWindow> _gameWindow;
  Ref<LibraryGameBundleWindow> _gameBundleWindow;
  Ref<LibraryFeaturedSectionBase> _featuredSection;
  std::vector<Ref<LibraryGamesScroll>> _rows;
  Bounds _loadingTexturesAreaBounds;
  std::map<std::string, std::vector<Ref<Graphic>>> _textureNameForImageUsages;
  bool _isShowingScene = true;

  static inline PerRun<LoadMode> _currentLoadSceneMode{LoadMode::Additive};
  static inline PerRun<std::string> _previousSceneName;
  static inline PerRun<std::map<std::string, int>> _texturesRefCountOutsideOfScene;
};

}  // namespace mivo
