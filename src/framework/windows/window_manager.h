#pragma once

#include "framework/utils/screen_type.h"
#include "framework/windows/back_scene.h"

namespace mivo {

class AndroidDialog;
class ClickBlocker;
class Message;
class MivoNotification;
class ParentalGateDate;
class ParentalGateMath;
class Window;

/// The pop-up layer above every scene: windows, parental gates, the banner and the click blocker. It also decides what
/// the back key does.
class WindowManager : public Component {
  ENGINE_TYPE(WindowManager);

 public:
  static inline Ref<WindowManager> instance;
  /// Asked when the back key finds nothing to close. True from the last handler keeps the key from leaving the scene.
  static inline StaticHook<bool()> OnBackButtonAction;

  bool IsBackButtonEnable = true;

  // These give null when there is no such template, or when that window is open already.
  /// A template under "MivoCore/Windows/".
  Ref<Window> OpenWindow(std::string_view windowName, std::string_view suffix = {});
  Ref<Window> OpenWindowFromPath(std::string_view path, bool allowMultipleOfTheSameType = false);
  Ref<Window> OpenWindowFromPrefab(Ref<Window> prefab, bool allowMultipleOfTheSameType = false);

  // Behind the date gate, or else the multiplication gate. The context names the feature that is guarded.
  void OpenWindowWithPerentalControl(std::string windowName, bool useDate = true, std::string context = {});
  void OpenWindowWithPerentalControlFromPath(std::string path, bool useDate = true, std::string context = {});
  void OpenPerentalControlWithAction(Callback<> onRightAnswer, Callback<> onWrongAnswer = {}, bool useDate = true,
                                     std::string context = {});

  Ref<Message> ShowMessage(std::string title, std::string text, std::string buttonText, Callback<> onCtaClick = {},
                           bool showCloseButton = true, Callback<> onButtonClick = {}, bool showLogo = false);
  Ref<Message> ShowErrorMessage(std::string text, Callback<> onCtaClick = {});
  Ref<Message> ShowSuccessMessage(std::string text, Callback<> onCtaClick = {});
  void OpenNotification(std::string massage);
  void ShowAndroidDialog();

  /// It blocks at once, and is seen after that long.
  void ShowClickBlocker(float visibleAfterDuration = 0);
  void HideClickBlocker();

  /// What is on top: the banner, a gate or the newest window. Null when nothing is.
  Ref<Component> GetActiveWindow() const;
  bool AreThereAnyVisibleWindows() const { return !_openWindows.empty(); }
  void OnWindowDestroyed(Window& window);

  static void PlaySound(std::string_view soundName);
  void PlayHideSound() const { PlaySound(prentelControlHideSoundName); }

  ParentalGateDate& GetParentalGateDate();
  ParentalGateMath& GetParentalGateMath();
  SceneObject& GetParentalControlTransform();

  /// Makes the gates anew when the screen has changed its shape.
  void EnsureScreenType();
  void FitCanvasScalerToScreen();

  /// A scene that has an entry already keeps it.
  void AddNameBackScene(const Name_Back_Scene& entries);

 private:
  void OnCreate() override;
  void OnFrame() override;

  void BuildForScreen();
  bool IsOpen(const Window& prefab) const;
  static void CloseByBackKey(Ref<Component> top);
  void GoToBackScene();

  // Settings
  Name_Back_Scene nameBackScene;
  Ref<MivoNotification> notification;
  Ref<AndroidDialog> androidDialog;
  Ref<ClickBlocker> clickBlocker;
  std::string prentelControlPopUpSoundName;
  std::string prentelControlHideSoundName;

  std::vector<Ref<Window>> _openWindows;
  Ref<ParentalGateDate> _parentalGateDate;
  Ref<ParentalGateMath> _parentalGateMath;
  ScreenType _screenType = ScreenType::Wide;
};

namespace Utils {

/// Holds back taps and the back key while something loads.
void ShowAvalibleLoading();
void HideAvalibleLoading();

}  // namespace Utils

}  // namespace mivo
