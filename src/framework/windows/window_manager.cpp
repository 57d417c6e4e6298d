/*
 * Builds pop-ups from templates under one canvas and stacks them by sibling index: windows lowest,
 * the date gate over them, and the multiplication gate just under the click blocker. Each way of
 * opening a window ends in OpenWindowFromPrefab, which refuses a duplicate unless told otherwise
 * and lists the new window; its teardown takes it off the list through OnWindowDestroyed. The
 * gates belong to one shape of screen and are replaced when it changes. The back key goes to
 * whatever is on top, then to the hook, and last to the table of back scenes.
 */
#include "framework/windows/window_manager.h"

#include "cloud/parents/for_parents_manager.h"
#include "engine/input/input.h"
#include "engine/ui/canvas_scaler.h"
#include "features/library/screen/library_manager.h"
#include "framework/app/manager.h"
#include "framework/screens/screen_loader.h"
#include "framework/sound/sound_manager.h"
#include "framework/ui/widgets/click_blocker.h"
#include "framework/utils/logging.h"
#include "framework/utils/platform.h"
#include "framework/windows/android_dialog.h"
#include "framework/windows/gates/parental_gate_date.h"
#include "framework/windows/gates/parental_gate_math.h"
#include "framework/windows/message.h"
#include "framework/windows/mivo_notification.h"

namespace mivo {

namespace {

constexpr std::string_view kExitDialog = "AndroidDialog";
constexpr float kBackSlideSeconds = 0.5f;
constexpr Vector2 kLandscapeSize{2048, 1024};
constexpr Vector2 kPortraitSize{1024, 2048};

/// It stays asleep until its first use, by when the texts that it shows are loaded.
template <class Gate>
Gate& MakeGate(std::string_view name, ScreenType screenType, SceneObject& canvas) {
  const bool isPortrait = ScreenTypeExtensionMethods::IsPortrait(screenType);
  const std::string path = fmt::format("MivoCore/Windows/{}_{}", name, isPortrait ? "Portrait" : "Landscape");
  return Instantiate(*Templates::Require(path).GetComponent<Gate>(), {.parent = canvas, .active = false});
}

// The moved object takes the other's index, which pushes the other up by one: with windows at 0
// and 1 and the gate at 2, a new window gets 2 and the gate 3. This counts on the moved one being
// the later sibling, as a newly added child is.
void PlaceBelow(const Component& moved, const Component& above) {
  moved.GetObject().SetSiblingIndex(above.GetObject().GetSiblingIndex());
}

// A gate that has not been made yet is an empty reference and counts as hidden.
bool IsShown(Ref<Component> component) { return component && component->GetObject().IsActiveSelf(); }

}  // namespace

REGISTER_COMPONENT(WindowManager, Component, nameBackScene, notification, androidDialog, clickBlocker,
                   prentelControlPopUpSoundName, prentelControlHideSoundName);

void WindowManager::OnCreate() {
  if (BecomeTheInstance(*this, instance)) BuildForScreen();
}

void WindowManager::EnsureScreenType() {
  if (Utils::GetScreenType() != _screenType) BuildForScreen();
}

void WindowManager::BuildForScreen() {
  _screenType = Utils::GetScreenType();
  // Emptied along with the destruction, as the getters make a gate only when its reference is
  // empty.
  if (const Ref<Component> gate = std::exchange(_parentalGateDate, {})) gate->GetObject().Destroy();
  if (const Ref<Component> gate = std::exchange(_parentalGateMath, {})) gate->GetObject().Destroy();
  FitCanvasScalerToScreen();
  // Only the date gate is made at once, because new windows take their place from it; the other
  // waits for its first use.
  GetParentalGateDate();
}

void WindowManager::FitCanvasScalerToScreen() {
  CanvasScaler& scaler = *GetComponent<CanvasScaler>();
  scaler.SetReferenceSize(Utils::IsLandscape() ? kLandscapeSize : kPortraitSize);
  scaler.SetMatch(Utils::IsLandscape() ? 1 : 0);
}

ParentalGateDate& WindowManager::GetParentalGateDate() {
  if (!_parentalGateDate) {
    _parentalGateDate = MakeGate<ParentalGateDate>("ParentalGateDate", _screenType, GetObject());
    // The windows are the first children, and the gate must cover those that are open.
    _parentalGateDate->GetObject().SetSiblingIndex(Count(_openWindows));
  }
  return *_parentalGateDate;
}

ParentalGateMath& WindowManager::GetParentalGateMath() {
  if (!_parentalGateMath) {
    _parentalGateMath =
        MakeGate<ParentalGateMath>("ParentalGateMath/ParentalGateMath", Utils::GetScreenType(), GetObject());
    // Just under the blocker, so that a blocker on show also covers this gate.
    PlaceBelow(*_parentalGateMath, *clickBlocker);
  }
  return *_parentalGateMath;
}

SceneObject& WindowManager::GetParentalControlTransform() { return GetParentalGateDate().GetObject(); }

Ref<Window> WindowManager::OpenWindow(std::string_view windowName, std::string_view suffix) {
  return OpenWindowFromPath(fmt::format("MivoCore/Windows/{}{}", windowName, suffix));
}

Ref<Window> WindowManager::OpenWindowFromPath(std::string_view path, bool allowMultipleOfTheSameType) {
  const Ref<Window> prefab = Templates::Load<Window>(path);
  if (!prefab) {
    Utils::SystemLogError(fmt::format("Window is null for path[{}]", path));
    return nullptr;
  }
  return OpenWindowFromPrefab(prefab, allowMultipleOfTheSameType);
}

Ref<Window> WindowManager::OpenWindowFromPrefab(Ref<Window> prefab, bool allowMultipleOfTheSameType) {
  if (!prefab) {
    Utils::SystemLogError("prefab is null!");
    return nullptr;
  }
  // Comes before the placing, as a changed screen replaces the gate that the window goes under.
  EnsureScreenType();
  if (!allowMultipleOfTheSameType && IsOpen(*prefab)) return nullptr;

  Window& window = Instantiate(*prefab, {.parent = GetObject()});
  // IsOpen compares names, so the copy must bear exactly its template's name.
  window.GetObject().SetName(prefab->GetName());
  PlaceBelow(window, GetParentalGateDate());
  window.OnWindowOpen();
  // Listed after the opening event, so during that event the list does not hold it yet.
  _openWindows.emplace_back(window);
  return window;
}

/// One that has just closed does not count, so that a message's button can show the next message.
bool WindowManager::IsOpen(const Window& prefab) const {
  return std::ranges::any_of(GetObject().GetChildren(), [&](Ref<SceneObject> child) {
    return child->GetName() == prefab.GetName() && !child->IsBeingDestroyed();
  });
}

void WindowManager::OnWindowDestroyed(Window& window) { RemoveFirst(_openWindows, &window); }

void WindowManager::OpenWindowWithPerentalControl(std::string windowName, bool useDate, std::string context) {
  // The name is copied, since the answer comes after this call has returned. A wrong answer does
  // nothing further.
  OpenPerentalControlWithAction({this, [this, windowName] { OpenWindow(windowName); }}, {}, useDate,
                                std::move(context));
}

void WindowManager::OpenWindowWithPerentalControlFromPath(std::string path, bool useDate, std::string context) {
  OpenPerentalControlWithAction({this, [this, path] { OpenWindowFromPath(path); }}, {}, useDate, std::move(context));
}

void WindowManager::OpenPerentalControlWithAction(Callback<> onRightAnswer, Callback<> onWrongAnswer, bool useDate,
                                                  std::string context) {
  EnsureScreenType();
  PlaySound(prentelControlPopUpSoundName);
  ParentalGate& gate = useDate ? static_cast<ParentalGate&>(GetParentalGateDate()) : GetParentalGateMath();
  gate.Init(std::move(onRightAnswer), std::move(onWrongAnswer), std::move(context));
}

Ref<Message> WindowManager::ShowMessage(std::string title, std::string text, std::string buttonText,
                                        Callback<> onCtaClick, bool showCloseButton, Callback<> onButtonClick,
                                        bool showLogo) {
  const Ref<Message> message = OpenWindow("Message", showLogo ? "" : "NoLogo").As<Message>();
  if (!message) {
    Utils::SystemLogError("messageWindow is null!");
    return nullptr;
  }
  // The window is already open, so handlers of the opening event run before these texts are set.
  message->SetMessage(std::move(title), std::move(text), std::move(buttonText), std::move(onCtaClick), showCloseButton,
                      std::move(onButtonClick));
  return message;
}

Ref<Message> WindowManager::ShowErrorMessage(std::string text, Callback<> onCtaClick) {
  return ShowMessage("Error", std::move(text), "OK", std::move(onCtaClick), false);
}

Ref<Message> WindowManager::ShowSuccessMessage(std::string text, Callback<> onCtaClick) {
  return ShowMessage("Success", std::move(text), "OK", std::move(onCtaClick), false);
}

void WindowManager::OpenNotification(std::string massage) {
  EnsureScreenType();
  PlaySound(prentelControlPopUpSoundName);
  notification->Show(std::move(massage));
}

void WindowManager::ShowAndroidDialog() { androidDialog->ShowDialog(); }

void WindowManager::ShowClickBlocker(float visibleAfterDuration) { clickBlocker->Show(visibleAfterDuration); }

void WindowManager::HideClickBlocker() { clickBlocker->Hide(); }

void WindowManager::PlaySound(std::string_view soundName) {
  // An empty name is silence, so a sound setting may be left blank.
  if (soundName.empty()) return;
  // Over the library its own sounds hold the ordinary channel.
  const int channel = LibraryManager::IsSceneOpen ? std::numeric_limits<int32_t>::max() : 0;
  SoundManager::instance->Play(soundName, {.volume = 1, .pitch = 1, .channel = channel});
}

Ref<Component> WindowManager::GetActiveWindow() const {
  if (IsShown(notification)) return notification;
  if (IsShown(_parentalGateDate)) return _parentalGateDate;
  if (IsShown(_parentalGateMath)) return _parentalGateMath;
  // Searched from the back, since windows are appended as they open; inactive ones are passed
  // over.
  const auto newest = std::find_if(_openWindows.rbegin(), _openWindows.rend(), IsShown);
  return newest == _openWindows.rend() ? Ref<Window>() : *newest;
}

void WindowManager::AddNameBackScene(const Name_Back_Scene& entries) {
  for (const auto& [scene, config] : entries) nameBackScene.Add(scene, config);
}

void WindowManager::OnFrame() {
  if (!Input::BackWentDown() || !IsBackButtonEnable || ScreenLoader::instance->IsLoadingScreen()) return;
  // Whatever is on top takes the key even if it does not close, as a message does not; the scene
  // then stays.
  if (const Ref<Component> top = GetActiveWindow()) return CloseByBackKey(top);
  // With no handler there is no value, which counts as false, so the key goes on to the back
  // scene.
  if (!OnBackButtonAction().value_or(false)) GoToBackScene();
}

void WindowManager::CloseByBackKey(Ref<Component> top) {
  // Tested before Window, since a message is one and would be closed by the next line.
  if (top.Is<Message>()) return;
  if (const auto window = top.As<Window>()) return window->CloseWindow();
  if (const auto gate = top.As<ParentalGateDate>()) return gate->OnTapClose();
  if (const auto gate = top.As<ParentalGateMath>()) return gate->Hide(ParentalGateMath::kNoAnswer);
  // GetActiveWindow gives nothing but these kinds, so what is left must be the banner.
  top.As<MivoNotification>()->CloseWindow();
}

void WindowManager::GoToBackScene() {
  const BackSceneLoadConfig* config = nameBackScene.Find(Scenes::GetActive().GetName());
  // A scene without an entry ignores the key.
  if (!config) return;
  if (config->backScene == kExitDialog) {
    // On other platforms this entry does nothing.
    if (Utils::IsAndroid()) ShowAndroidDialog();
  } else if (config->withAnimation) {
    ScreenLoader::instance->MoveToScene(config->backScene, ScreenTransitionDirection::Left, kBackSlideSeconds,
                                        ScreenTransition::Slide);
  } else {
    Scenes::Load(config->backScene);
  }
}

void Utils::ShowAvalibleLoading() {
  // A flag, not a count: one hide gives the key back, however many times loading was shown.
  WindowManager::instance->IsBackButtonEnable = false;
  // The parents' area has a loading indicator of its own.
  if (ForParentsManager::Instance)
    ForParentsManager::Instance->ShowLoading();
  else
    WindowManager::instance->ShowClickBlocker();
}

void Utils::HideAvalibleLoading() {
  WindowManager::instance->IsBackButtonEnable = true;
  if (ForParentsManager::Instance) ForParentsManager::Instance->HideLoading();
  // Done in either case, as the parents' area may have appeared or gone since the loading was
  // shown.
  WindowManager::instance->HideClickBlocker();
}

}  // namespace mivo
