#pragma once

#include "features/addressables/addressables_feature_view_base.h"

namespace engine {
class Canvas;
class CanvasScaler;
class RectTransform;
}  // namespace engine

namespace mivo {

/// The my-games screen: the installed games on a carousel, with the games suggested beside the one in the middle. It
/// lives in its own scene, "MyGames", over the scene below, and the hub's tabs open and close it.
class MyGamesView : public AddressablesFeatureViewBase {
  ENGINE_TYPE(MyGamesView);

 public:
  static constexpr std::string_view SCENE_NAME = "MyGames";

  static inline PerRun<bool> IsSceneOpen{false};
  static inline Ref<MyGamesView> Instance;

  /// Loads the screen's scene over the current ones.
  static void OpenScene();
  void CloseScene();

  /// The loading area of the pictures, as a box in the world.
  void CalculateTexturesLoadingAreaBounds();
  bool IsPointInsideLoadingTextureAreaBounds(Vector2 point) const;
  void Init();

  const Shared<const std::vector<int>>& InstalledGames() const { return _installedGames; }

 protected:
  void OnCreate() override;
  void OnTeardown() override;

 private:
  // Settings
  Ref<Canvas> _canvas;
  Ref<RectTransform> _loadingArea;
  Ref<CanvasScaler> _canvasScaler;

  Bounds _loadingTexturesAreaBounds;
  bool _isClosedBeforeShown = false;
  Shared<const std::vector<int>> _installedGames;
};

/// In the "MyGames" scene: opens the screen once the feature has prepared it, and until then shows a stand-in.
class MyGamesViewSpawner : public Component {
  ENGINE_TYPE(MyGamesViewSpawner);

 private:
  void OnStart() override;

  // Settings
  Ref<SceneObject> _tempCanvas;
};

}  // namespace mivo
