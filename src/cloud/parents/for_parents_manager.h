#pragma once

#include "framework/mivo.h"

namespace engine {
class CanvasScaler;
class WebView;
}  // namespace engine

namespace mivo {

/// The parents' area: the maker's web pages for grown-ups, shown full screen in a web view over the portrait scene
/// "ForParents". The page gets a signed token of who the device and the app are, and talks back through the web
/// view's messages: log in and out, open a game, the library or a link, reload where it is, close.
class ForParentsManager : public Component {
  ENGINE_TYPE(ForParentsManager);

 public:
  ENGINE_NESTED_ENUM(NewSceneLoadedOpen, None = 0, Library = 2);

  static inline Ref<ForParentsManager> Instance;
  /// From the call to `OpenScene` until the area has closed.
  static inline PerRun<bool> IsSceneOpen{false};

  /// Opens the area at a path of its pages; none is the start page.
  static void OpenScene(std::string_view urlPathAddition = {});
  /// Loads another of the area's pages into the open one.
  void ReturnToWebView(std::string_view path);
  void CloseScene();
  /// Leaves the area for the games library.
  void OpenLibrary();
  void RateApp();
  void ShowLoading();
  void HideLoading();

  /// The page's address for a path of the area, with a new token. Empty when the path would lead off the area.
  std::string CreateUrlToLoad(std::string_view path);
  /// What a page says when it fails, cut down to its reason.
  static std::string GetWebViewTextError(std::string_view text);
  /// The area's address in this environment; empty when the build names none.
  static std::string GetBaseUrl();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnTeardown() override;

  static void LoadSceneIfTurned(const std::string& urlPathAddition, bool hasTurned);
  Routine StartScene();
  void ShowCloseMessage(std::string text);
  void OpenWebView();
  std::string CreateJwt() const;
  void OnGameResume();

  // The page's callbacks
  void OnPageMessage(const std::string& message);
  void OnPageError(const std::string& text);
  void OnPageHttpError(const std::string& text);
  void OnPageLoaded();
  void OnPageLocation(std::string_view message);
  void OnPageLogin(const std::vector<std::string>& parts);
  void OnPageUrl(std::string_view message);
  void OnPageGame(const std::vector<std::string>& parts);

  // Settings
  Ref<SceneObject> _loading;
  Ref<CanvasScaler> _canvasScaler;

  std::unique_ptr<WebView> _webView;
  std::string _currentJWT;
  bool _isLoaded = false;
  bool _loadingInProgress = false;
  bool _isCalledError = false;
  std::string lastModified;

  static inline PerRun<std::string> _previousSceneName;
  static inline PerRun<std::string> _urlPathAddition;
  static inline PerRun<NewSceneLoadedOpen> _newSceneLoadedOpen{NewSceneLoadedOpen::None};
};

}  // namespace mivo
