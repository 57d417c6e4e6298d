/*
 * Runs the library scene from the request to open it until its teardown. OpenScene stores its
 * choices in static state and loads the scene; OnCreate publishes the instance, and Build then
 * creates the featured section and the rows from the current catalogue, lets the layouts place
 * them, freezes the result and only then tells the pictures they are ready. Game and bundle pages
 * are created on first use and take over from the featured section's video while they are open.
 * Textures are counted by name, once per image inside the scene and separately for users outside
 * it, and a texture leaves memory only when neither count holds it.
 */
#include "features/library/screen/library_manager.h"

#include "engine/audio/audio_listener.h"
#include "engine/device/orientation.h"
#include "engine/scene/app.h"
#include "engine/scene/templates.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/layout/size_fitter.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/sprite_image.h"
#include "features/hub/hub_canvas.h"
#include "features/kit/layout/afc_screen_fit_adapters.h"
#include "features/kit/layout/afc_screen_value_adapters.h"
#include "features/library/data/library_data.h"
#include "features/library/data/library_data_manager.h"
#include "features/library/screen/library_featured_section.h"
#include "features/library/screen/library_game_bundle_window.h"
#include "features/library/screen/library_game_window.h"
#include "features/library/screen/library_games_scroll.h"
#include "features/library/screen/library_texture_component.h"
#include "framework/app/global_events.h"
#include "framework/localization/localization_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/storage/file_manager.h"
#include "framework/storage/remote_assets_manager.h"
#include "framework/utils/logging.h"
#include "framework/utils/screen_type.h"
#include "framework/windows/window_manager.h"

namespace mivo {

REGISTER_COMPONENT(LibraryManager, Component, _canvas, _scrollRect, _bgPrefab, _headerOrFooterImagePrefab,
                   _featuredSectionPrefab, _libraryGamesScrollPrefabs, _libraryGameWindowPrefab,
                   _libraryGameBundleWindowPrefab, _badge_new, _badge_choice, _badge_top10, OnBackButtonClick,
                   CloseScene);

namespace {

constexpr std::string_view LANDSCAPE_SUFFIX = "_Landscape";
constexpr float VERY_WIDE_SCREEN_LEFT_OFFSET = 60;

// Brings a landscape prefab's name to the one that GetScrollPrefabName returns:
// "RegularGamesScroll_Landscape" becomes "RegularGamesScroll". It searches again after each
// removal, so a suffix that occurs twice, or in the middle of the name, goes too.
std::string WithoutLandscapeSuffix(std::string name) {
  for (size_t at = name.find(LANDSCAPE_SUFFIX); at != std::string::npos; at = name.find(LANDSCAPE_SUFFIX)) {
    name.erase(at, LANDSCAPE_SUFFIX.size());
  }
  return name;
}

/// Moves what hangs from the left edge of `object` to the right, and narrows what stretches across it.
void IndentFromLeft(const SceneObject& object, float offset) {
  // Only direct children are moved; what lies inside them follows its parent.
  for (const Ref<SceneObject>& child : object.GetChildren()) {
    const Ref<RectTransform> rect = child->GetComponent<RectTransform>();
    if (!rect) continue;
    // Different anchors mean that the child stretches. Only its left edge moves, so with an offset
    // of 60 it starts 60 further right, ends where it did and is 60 narrower.
    if (rect->GetAnchorMin().x != rect->GetAnchorMax().x) {
      rect->SetOffsetMin(rect->GetOffsetMin() + Vector2{offset, 0});
    } else if (rect->GetAnchorMax().x == 0) {
      // A child pinned to the left edge keeps its width and shifts as a whole. One pinned to the
      // centre or the right matches neither branch and stays where it is.
      rect->SetAnchoredX(rect->GetAnchoredPosition().x + offset);
    }
  }
}

std::string GraphicTypeName(const Graphic& image) { return std::string(image.GetType().GetName()); }

}  // namespace

// Opening and closing

void LibraryManager::OpenScene(LibraryType libraryType, LoadMode loadSceneMode, std::string forcedPreviousSceneName) {
  // Both checks come before any state changes, so a refused call leaves the running library's
  // type, load mode and previous scene alone. The flag also covers the time between this call and
  // OnCreate, when there is no instance yet.
  if (Instance) return Utils::SystemLogError("LibraryManager.Instance != null");
  if (*IsSceneOpen) return Utils::SystemLogError("Library is already open!");
  *IsSceneOpen = true;
  *CurrentLibraryType = libraryType;
  *_currentLoadSceneMode = loadSceneMode;
  if (!forcedPreviousSceneName.empty()) {
    *_previousSceneName = std::move(forcedPreviousSceneName);
  } else if (loadSceneMode == LoadMode::Additive) {
    // An additive load remembers the last scene in the loaded list, which need not be the active
    // one.
    const std::vector<Ref<Scene>> loaded = Scenes::GetLoaded();
    *_previousSceneName = loaded.empty() ? "" : loaded.back()->GetName();
  } else {
    *_previousSceneName = Scenes::GetActive().GetName();
  }
  // The load comes last because OnCreate reads the open flag and the load mode, and Build reads
  // the library type.
  Scenes::Load(SCENE_NAME, loadSceneMode);
}

void LibraryManager::OnCreate() {
  Instance = this;
  if (!*IsSceneOpen) Utils::SystemLogError("Please use the method OpenScene to open the Library scene!", this);
  for (const Ref<LibraryGamesScroll>& prefab : _libraryGamesScrollPrefabs) {
    // The key has no suffix, so the same lookup serves portrait and landscape prefabs. If two
    // prefabs end up with the same name, the later one in the list wins.
    if (prefab) _libraryGamesScrollDictionaryPrefabs[WithoutLandscapeSuffix(prefab->GetObject().GetName())] = prefab;
  }
  WindowManager::OnBackButtonAction.Add(this, &LibraryManager::OnBackKey);
  // A Single load replaces the other scenes, so the library then brings its own listener. In an
  // additive load none is added.
  if (*_currentLoadSceneMode == LoadMode::Single) GetObject().AddComponent<AudioListener>();
  if (_canvas && Orientation::GetScreen() == ScreenOrientation::LandscapeLeft) {
    if (const Ref<AFCVeryLongScreenPositionToOrientationChangeDirection> shift =
            _canvas->GetComponent<AFCVeryLongScreenPositionToOrientationChangeDirection>()) {
      ExtraHeaderOrFooterRightPadding = shift->GetDifferenceBetweenNormalAndReverse().x;
    }
  }
  if (_canvas && _bgPrefab) {
    SceneObject& background = Instantiate(*_bgPrefab, {.parent = &_canvas->GetObject()});
    // Siblings draw in order, so as the first child the background lies behind everything else on
    // the canvas.
    background.SetAsFirstSibling();
  }
  // The rows do not exist yet when these two notifications go out: Build starts from OnStart.
  OnSceneOpen();
  GlobalEvents::OnCoreSceneOpen(std::string(SCENE_NAME));
}

void LibraryManager::OnStart() { StartRoutine(Build(), "Build"); }

void LibraryManager::CloseScene() {
  // The flag is set at once, although the closing itself waits for the end of the frame.
  // CloseSceneIfOpen checks it and does not start a second close in between.
  IsSceneClosing = true;
  StartRoutine(CloseAtEndOfFrame(), "Close");
}

// Can be called in any state. With an instance it goes through the normal close; without one, but
// with the scene marked as open, it resets the mark so that OpenScene is accepted again, and
// unloads the scene if it is already loaded.
void LibraryManager::CloseSceneIfOpen() {
  if (Instance) {
    if (!Instance->IsSceneClosing) Instance->CloseScene();
    return;
  }
  if (!IsSceneOpen) return;
  IsSceneOpen = false;
  if (Scenes::FindLoaded(SCENE_NAME)) Scenes::Unload(SCENE_NAME);
}

Routine LibraryManager::CloseAtEndOfFrame() {
  co_await EndOfFrame();
  *IsSceneOpen = false;
  // The open flag is cleared before the scene goes, because OnTeardown takes a flag that is still
  // set as a sign that CloseScene was bypassed, and logs an error.
  ClearTexturesUsage();
  if (_previousSceneName.empty()) {
    Utils::SystemLogError("_previousSceneName is null or empty!", this);
    *_previousSceneName = "Home";
  }
  switch (*_currentLoadSceneMode) {
    // In Single mode nothing is unloaded here; only an additive library removes its own scene.
    case LoadMode::Single: break;
    case LoadMode::Additive:
      if (const Ref<Scene> scene = GetObject().GetScene()) Scenes::Unload(scene->GetName());
      break;
    default:
      Utils::SystemLogError(
          "No case found for _currentLoadSceneMode[" + std::to_string(static_cast<int>(*_currentLoadSceneMode)) + "]",
          this);
  }
}

// Does the bookkeeping of a close at once, without waiting for the end of the frame, and unloads
// nothing itself.
void LibraryManager::OnCloseSceneWithoutCloseSceneMethod() {
  IsSceneClosing = true;
  ClearTexturesUsage();
}

void LibraryManager::OnBackButtonClick() {
  PlaySound("Library_ButtonClick");
  CloseScene();
}

bool LibraryManager::OnBackKey() {
  // HideScene disables the canvas, so a hidden library reports the key as not handled and stays as
  // it is.
  if (!_canvas || !_canvas->IsEnabled()) return false;
  GoHome();
  return true;
}

void LibraryManager::GoHome() {
  // With a hub present the hub decides what going home means, and the library does not close
  // itself here.
  if (HubCanvas::Instance) return HubCanvas::Instance->GoHome();
  CloseScene();
}

// Hiding keeps the scene loaded, with its rows, pages and textures, so ShowScene only has to
// enable the canvas and resume the video.
void LibraryManager::HideScene() {
  _isShowingScene = false;
  PauseVisibleVideo();
  if (_canvas) _canvas->SetEnabled(false);
}

void LibraryManager::ShowScene() {
  _isShowingScene = true;
  PlayVisibleVideo();
  if (_canvas) _canvas->SetEnabled(true);
}

void LibraryManager::OnTeardown() {
  // When the app quits the scene is torn down without CloseScene, so the check below would log an
  // error for a normal exit.
  if (App::IsQuitting()) return;
  // From here on RemoveOutsideTextureFromMemoryIfNeeded may release textures again; it does
  // nothing while an instance exists.
  Instance = nullptr;
  if (*IsSceneOpen) {
    Utils::SystemLogError("Please use the method CloseScene to close the Library scene!", this);
    *IsSceneOpen = false;
  }
  WindowManager::OnBackButtonAction.Remove(this);
  OnSceneClose();
  GlobalEvents::OnCoreSceneClose(std::string(SCENE_NAME));
}

// Building

Routine LibraryManager::Build() {
  const Shared<LibraryData> catalogue = GetCatalogue();
  // The refresh has to come before InitSections, which walks the sections once and does not look
  // at them again.
  if (catalogue) catalogue->RefreshSectionsIfNeeded();
  InitFeaturedSection();
  InitSections();
  // The first flush gives every element its final place while the layout groups still exist.
  // FreeLayouts then removes them and shifts and fits the rows, so a second flush has to settle
  // those changes before anything is measured.
  Layout::Flush();
  FreeLayouts();
  Layout::Flush();
  // Needed before the pictures are told they are ready below, since
  // IsPointInsideLoadingTextureAreaBounds answers from these bounds.
  CalculateTexturesLoadingAreaBounds();
  ReverseNumberedRows();
  for (const Ref<LibraryGamesScroll>& row : _rows) {
    if (row) row->CorrectContentWidth();
  }
  if (_scrollRect) {
    for (const Ref<LibraryTextureComponent>& picture :
         _scrollRect->GetContent().GetObject().GetComponentsInChildren<LibraryTextureComponent>(Include::Inactive)) {
      // Inactive pictures are included, so one that is hidden now still learns that the layout is
      // finished.
      picture->OnItemReady();
    }
  }
  PlaySound("MIVO_Voice_8");
  co_return;
}

void LibraryManager::InitFeaturedSection() {
  if (!_featuredSectionPrefab || !_scrollRect) return;
  _featuredSection = &Instantiate(*_featuredSectionPrefab, {.parent = &_scrollRect->GetContent().GetObject()});
  // Goes to the top of the column; InitSections adds its rows after it.
  _featuredSection->GetObject().SetAsFirstSibling();
  _featuredSection->Init();
}

void LibraryManager::InitSections() {
  const LibraryStructureBase* structure = GetCurrentStructure();
  if (!structure || !_scrollRect) return;
  const Ref<LibraryDataManager>& data = LibraryDataManager::Instance;
  for (const LibrarySection& section : structure->sections) {
    // A section is dropped only when it has neither games nor content; either one is enough to go
    // on.
    if (section.games->empty() && section.content.empty()) continue;
    // A row of bundles that the player has all is of no use; a plain game id never counts as installed here.
    if (section.GetSectionType() != LibrarySection::Type::Content &&
        std::ranges::all_of(*section.games, [&](int gameId) {
          // For an empty list all_of is true, so a section that is not of type Content and has
          // content but no games is skipped as well. Without a data manager no bundle counts as
          // installed and the row stays.
          return LibraryGame::IsGameBundle(gameId) && data && data->IsGameBundleInstalled(gameId);
        })) {
      continue;
    }
    const std::string prefabName = GetScrollPrefabName(section);
    if (prefabName.empty()) continue;
    const auto prefab = _libraryGamesScrollDictionaryPrefabs.find(prefabName);
    // A section without a matching prefab is left out, and the sections after it are still built.
    if (prefab == _libraryGamesScrollDictionaryPrefabs.end() || !prefab->second) continue;
    LibraryGamesScroll& row = Instantiate(*prefab->second, {.parent = &_scrollRect->GetContent().GetObject()});
    _rows.push_back(&row);
    row.Init(section, _headerOrFooterImagePrefab);
  }
}

// Picks the key under which OnCreate stored the row's prefab. An empty result makes InitSections
// skip the section.
std::string LibraryManager::GetScrollPrefabName(const LibrarySection& section) {
  // A custom name counts only if such a prefab exists; an unknown one falls through to the choice
  // by appearance.
  if (!section.addressableCustomName.empty() &&
      _libraryGamesScrollDictionaryPrefabs.contains(section.addressableCustomName)) {
    return section.addressableCustomName;
  }
  using Appearance = LibraryGame::AppearanceType;
  const bool isContent = section.GetSectionType() == LibrarySection::Type::Content;
  switch (section.GetGamesAppearanceType()) {
    case Appearance::Regular: return "RegularGamesScroll";
    case Appearance::Round: return "RoundGamesScroll";
    case Appearance::Numbered: return "NumberedGamesScroll";
    case Appearance::RegularBig: return "RegularBigGamesScroll";
    case Appearance::RoundBig: return "RoundBigGamesScroll";
    case Appearance::NumberedBig: return "NumberedBigGamesScroll";
    // Only the two cover appearances have a separate prefab for content sections; the others use
    // the same row for games and content.
    case Appearance::CoverPhoto: return isContent ? "CoverContentGamesScroll" : "CoverGamesScroll";
    case Appearance::CoverPhotoBig: return isContent ? "CoverBigContentGamesScroll" : "CoverBigGamesScroll";
  }
  Utils::SystemLogError("No case found for sectionType[" + ToString(section.GetGamesAppearanceType()) + "]", this);
  return "";
}

// Turns the computed layout into fixed positions. It must run after a flush, since whatever the
// groups and fitters have not applied by then is lost. Any fitter on the content goes too, so a
// header's or footer's picture that arrives later adds its height to the content itself, as
// SetCenterImage does.
void LibraryManager::FreeLayouts() {
  if (!_canvas || !_scrollRect) return;
  const SceneObject& canvas = _canvas->GetObject();
  for (const Ref<SizeFitter>& fitter : canvas.GetComponentsInChildren<SizeFitter>(Include::Inactive)) {
    // Destroying waits for the end of the frame; until then the fitter must not run again.
    fitter->SetEnabled(false);
    fitter->Destroy();
  }
  const SceneObject& content = _scrollRect->GetContent().GetObject();
  for (const Ref<LayoutGroup>& group : canvas.GetComponentsInChildren<LayoutGroup>(Include::Inactive)) {
    // Their screen values would move the frozen rows again, or reach for a group that is gone.
    if (const Ref<AFCLayoutGroupSpacingToScreen> spacing = group->GetComponent<AFCLayoutGroupSpacingToScreen>())
      spacing->Destroy();
    if (const Ref<AFCLayoutGroupPaddingToScreen> padding = group->GetComponent<AFCLayoutGroupPaddingToScreen>())
      padding->Destroy();
    // The content's own group is spared, but its two screen adapters have already been destroyed
    // above.
    if (&group->GetObject() == &content) continue;
    group->SetEnabled(false);
    group->Destroy();
  }
  // The column on the content stays: it stretches every child across, and moves the rows down when a header's
  // picture arrives. On a very wide screen all but the regular featured section stand clear of the left edge.
  const bool isRegularFeatured = _featuredSection && _featuredSection->IsRegular();
  for (const Ref<SceneObject>& child : content.GetChildren()) {
    const bool isFeatured = _featuredSection && child == &_featuredSection->GetObject();
    if (Utils::IsVeryWideScreen() && !(isFeatured && isRegularFeatured))
      IndentFromLeft(*child, VERY_WIDE_SCREEN_LEFT_OFFSET);
    // Fitting comes after the indent, so the row starts from its final left edge.
    if (const Ref<LibraryGamesScroll> row = child->GetComponent<LibraryGamesScroll>()) row->FitToScreen();
  }
}

void LibraryManager::ReverseNumberedRows() {
  for (const Ref<LibraryGamesScroll>& row : _rows) {
    if (!row || !LibraryGameAppearanceTypeExtensionMethods::IsNumbered(row->SectionAppearanceType)) continue;
    // Positions are frozen by now, so this only makes each item draw over the one after it.
    SceneObject& items = row->ScrollRect()->GetContent().GetObject();
    // Moving each item to the front in turn reverses the order: 1, 2, 3 becomes 2, 1, 3 and then
    // 3, 2, 1. Item 1 is now last and draws on top.
    for (const Ref<SceneObject>& item : items.GetChildren()) item->SetAsFirstSibling();
  }
}

void LibraryManager::InitSpacing(float height) {
  if (!_scrollRect) return;
  const Ref<SceneObject> spacing = Templates::Load(SECTION_SPACING_PATH);
  if (!spacing) return;
  SceneObject& copy = Instantiate(*spacing, {.parent = &_scrollRect->GetContent().GetObject()});
  // The height is set twice: the layout element tells the content's column how much room to give,
  // and the rectangle takes the size directly.
  if (const Ref<LayoutElement> element = copy.GetComponent<LayoutElement>()) element->SetPreferredHeight(height);
  if (const Ref<RectTransform> rect = copy.GetComponent<RectTransform>()) rect->SetHeight(height);
}

// The loading area

void LibraryManager::CalculateTexturesLoadingAreaBounds() {
  if (!_scrollRect) return;
  const std::array<Vector2, 4> corners = _scrollRect->GetRectTransform().GetWorldCorners();
  // Starts from a real corner, because a box begun at the origin would always include it. Corners
  // spanning x 2 to 9 and y 1 to 5 give exactly that area, not 0 to 9 and 0 to 5. The result is
  // computed once in Build and does not follow later changes of the scroll view.
  _loadingTexturesAreaBounds = Bounds{corners[0], {}};
  for (const Vector2& corner : corners) _loadingTexturesAreaBounds.Encapsulate(corner);
}

bool LibraryManager::IsPointInsideLoadingTextureAreaBounds(float x, float y) const {
  // The bounds come from world corners, so the point must be in world space too.
  return _loadingTexturesAreaBounds.Contains({x, y});
}

// Pages

void LibraryManager::ShowGameWindow(int gameId, int referrerSectionId) {
  if (!_canvas) return;
  SceneObject& canvas = _canvas->GetObject();
  if (LibraryGame::IsGameBundle(gameId)) {
    // Each kind of page has one window, created on first use and shown again with another game
    // later.
    if (!_gameBundleWindow) {
      if (!_libraryGameBundleWindowPrefab) return;
      _gameBundleWindow = &Instantiate(*_libraryGameBundleWindowPrefab, {.parent = &canvas});
    }
    // The video pauses only after the prefab check, so a missing prefab does not leave it stopped
    // with no page to close.
    if (_featuredSection) _featuredSection->PauseVideo();
    _gameBundleWindow->Show(gameId, referrerSectionId, _bgPrefab);
    return;
  }
  if (!_gameWindow) {
    if (!_libraryGameWindowPrefab) return;
    _gameWindow = &Instantiate(*_libraryGameWindowPrefab, {.parent = &canvas});
  }
  if (_featuredSection) _featuredSection->PauseVideo();
  _gameWindow->Show(gameId, referrerSectionId, _bgPrefab);
}

void LibraryManager::OnGameWindowClose() {
  if (_featuredSection) _featuredSection->PlayVideo();
}

Shared<LibraryGame> LibraryManager::GetCurrentlyShownFeaturedGame() const {
  // A featured section that is not regular yields null, just like a missing one.
  if (!_featuredSection || !_featuredSection->IsRegular()) return nullptr;
  return _featuredSection->GetGame();
}

// The game window is asked first, so it wins if both windows are active. Null means that the
// featured section is what the player sees.
Ref<LibraryPageBase> LibraryManager::GetOpenPage() const {
  if (_gameWindow && _gameWindow->GetObject().IsActiveSelf()) return _gameWindow;
  if (_gameBundleWindow && _gameBundleWindow->GetObject().IsActiveSelf()) return _gameBundleWindow;
  return nullptr;
}

void LibraryManager::PauseVisibleVideo() {
  // An open page has priority; the featured section was already paused when ShowGameWindow opened
  // that page.
  if (const Ref<LibraryPageBase> page = GetOpenPage()) {
    page->PauseVideo();
  } else if (_featuredSection) {
    _featuredSection->PauseVideo();
  }
}

void LibraryManager::PlayVisibleVideo() {
  if (const Ref<LibraryPageBase> page = GetOpenPage()) {
    page->PlayVideo();
  } else if (_featuredSection) {
    _featuredSection->PlayVideo();
  }
}

// Textures

std::string LibraryManager::AssignTextureToImage(Ref<Graphic> image, const std::string& url, Callback<bool> onFinish,
                                                 WrapMode wrapMode) {
  const Ref<RemoteAssetsManager>& remote = RemoteAssetsManager::Instance;
  if (!remote) {
    // Without the assets manager the callback runs before this method returns, so a caller must be
    // ready for it by then.
    onFinish(false);
    return "";
  }
  remote->DownloadTextureIfNeeded(url, {}, true);
  const auto onFailure = [this, onFinish] {
    Utils::SystemLogError("Failed to get texture!", this);
    onFinish(false);
  };
  const auto onArrived = [this, image, onFinish, wrapMode](const std::string& textureName) {
    // The image may have been destroyed during the download. It is checked here and again after
    // the asynchronous load, as it can vanish in either wait.
    if (!image || !FileManager::instance) return onFinish(false);
    FileManager::instance->TryLoadSharedTextureAsync(
        textureName, {this, [this, image, textureName, onFinish, wrapMode](const Shared<Texture>& texture) {
                        if (!image || !texture) return onFinish(false);
                        texture->SetWrapMode(wrapMode);
                        if (const Ref<SpriteImage> sprite = image.As<SpriteImage>()) {
                          sprite->SetSprite(Sprite::Create(texture));
                        } else if (const Ref<RawImage> raw = image.As<RawImage>()) {
                          raw->SetTexture(texture);
                        } else {
                          Utils::SystemLogError("No case found for image[" + GraphicTypeName(*image) + "]", this);
                          return onFinish(false);
                        }
                        // The use is counted only once the image really shows the texture, and
                        // under the texture's name, not its url. RemoveTextureUsageForImage must
                        // be given that same name.
                        AddTextureUsageForImage(textureName, image);
                        onFinish(true);
                      }});
  };
  return remote->RequestTexture(url, {this, onArrived}, {this, onFailure});
}

void LibraryManager::AddTextureUsageForImage(const std::string& textureName, const Ref<Graphic>& image) {
  std::vector<Ref<Graphic>>& images = _textureNameForImageUsages[textureName];
  // An image is listed once per texture, however often it is assigned. Two assignments count as
  // one use, and a single removal ends it.
  if (std::ranges::find(images, image) == images.end()) images.push_back(image);
}

void LibraryManager::RemoveTextureUsageForImage(const std::string& textureName, const Ref<Graphic>& image) {
  if (textureName.empty()) return Utils::SystemLogError("textureName is null or empty!", this);
  const auto usage = _textureNameForImageUsages.find(textureName);
  if (usage == _textureNameForImageUsages.end()) return;
  std::erase(usage->second, image);
  // While other images use the texture it stays loaded. With images A and B, removing A stops
  // here; removing B empties the list and goes on to the release.
  if (!usage->second.empty()) return;
  if (image && !image.As<SpriteImage>() && !image.As<RawImage>()) {
    return Utils::SystemLogError("No case found for image[" + GraphicTypeName(*image) + "]", this);
  }
  // The image lets go of the texture before the texture is taken out of memory.
  ClearImage(image, this);
  _textureNameForImageUsages.erase(usage);
  // A use outside the scene keeps the texture in memory even though its last image here is gone.
  if (!_texturesRefCountOutsideOfScene.contains(textureName) && FileManager::instance) {
    FileManager::instance->RemoveSharedTextureFromMemory(textureName, true);
  }
}

// Ends the scene's use of all its textures at once. Those still counted outside the scene stay in
// memory, but their entries here go as well.
void LibraryManager::ClearTexturesUsage() {
  if (FileManager::instance) {
    for (const auto& [textureName, images] : _textureNameForImageUsages) {
      if (!_texturesRefCountOutsideOfScene.contains(textureName)) {
        FileManager::instance->RemoveSharedTextureFromMemory(textureName);
      }
    }
  }
  _textureNameForImageUsages.clear();
}

Shared<LibraryData> LibraryManager::GetCatalogue() {
  const Ref<LibraryDataManager>& data = LibraryDataManager::Instance;
  return data ? data->CurrentLibraryData : nullptr;
}

const LibraryStructureBase* LibraryManager::GetCurrentStructure() {
  const Shared<LibraryData> catalogue = GetCatalogue();
  // The returned pointer does not keep the catalogue alive, since the local reference ends here.
  // Use it only while LibraryDataManager still holds that catalogue.
  return catalogue ? catalogue->GetStructure(*CurrentLibraryType) : nullptr;
}

int LibraryManager::GetTextureUsageCount(const std::string& textureName) const {
  // Looks the name up with find, because operator[] would add an empty entry for a name that was
  // only asked about.
  const auto usage = _textureNameForImageUsages.find(textureName);
  return usage == _textureNameForImageUsages.end() ? 0 : static_cast<int>(usage->second.size());
}

void LibraryManager::ClearImage(const Ref<Graphic>& image, Component* context) {
  if (!image) return;
  if (const Ref<SpriteImage> sprite = image.As<SpriteImage>()) {
    sprite->SetSprite(nullptr);
  } else if (const Ref<RawImage> raw = image.As<RawImage>()) {
    raw->SetTexture(nullptr);
  } else {
    Utils::SystemLogError("No case found for image[" + GraphicTypeName(*image) + "]", context);
  }
}

// Static, like the other methods for outside uses, so the count can be kept while no library is
// open. A new name starts at zero and becomes 1.
void LibraryManager::IncrementTextureOutsideOfSceneRefCount(const std::string& textureName) {
  if (textureName.empty()) return Utils::SystemLogError("textureName is null or empty!");
  ++(*_texturesRefCountOutsideOfScene)[textureName];
}

void LibraryManager::DecrementTextureOutsideOfSceneRefCount(const std::string& textureName) {
  if (textureName.empty()) return Utils::SystemLogError("textureName is null or empty!");
  const auto count = _texturesRefCountOutsideOfScene.find(textureName);
  if (count == _texturesRefCountOutsideOfScene.end()) return;
  // The entry goes when the count reaches zero: 2 becomes 1 and stays, 1 becomes 0 and is erased.
  // The other methods rely on this, as they test only whether the name is present.
  if (--count->second <= 0) _texturesRefCountOutsideOfScene.erase(count);
}

void LibraryManager::RemoveOutsideTextureFromMemoryIfNeeded(const std::string& textureName) {
  // While the library is open its images may be using the texture, so the release is left to the
  // scene's own counting.
  if (Instance || _texturesRefCountOutsideOfScene.contains(textureName) || !FileManager::instance) return;
  FileManager::instance->RemoveSharedTextureFromMemory(textureName, false);
}

int LibraryManager::GetTextureOutsideOfSceneRefCount(const std::string& textureName) {
  const auto count = _texturesRefCountOutsideOfScene.find(textureName);
  return count == _texturesRefCountOutsideOfScene.end() ? 0 : count->second;
}

std::string LibraryManager::GetText(std::string_view key) {
  const Shared<LibraryData> catalogue = GetCatalogue();
  const Ref<LocalizationManager>& localization = LocalizationManager::instance;
  std::optional<std::string> ownText;
  // The key is looked up first, so that a missing one leaves ownText empty and the catalogue can
  // tell no text from a found one. Without a catalogue the result is the app's own text or,
  // failing that, the key itself.
  if (localization && localization->GetLocalizedTextDic().Find(std::string(key))) {
    ownText = localization->GetLocalizedSentence(std::string(key)).sentence;
  }
  if (!catalogue) return ownText.value_or(std::string(key));
  return catalogue->GetLocalizationText(key, ownText);
}

void LibraryManager::PlaySound(std::string_view soundName) const {
  if (!SoundManager::instance) return;
  SoundManager::instance->Play(soundName, {.channel = std::numeric_limits<int32_t>::max()});
}

}  // namespace mivo
