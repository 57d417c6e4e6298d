/*
 * Runs the scene that shows the parents' web pages and turns the pages' messages into actions of
 * the app. OpenScene turns the screen and loads the scene, while values kept for the whole run
 * carry the path and the previous scene's name across. The component then checks the connection,
 * creates a web view and loads an address with a signed token describing the device. When that
 * description changes while the app is away, the page is asked for its location and opened there
 * again with a new token. CloseScene is the regular way out and puts back the orientation and the
 * previous scene.
 */
#include "cloud/parents/for_parents_manager.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "cloud/client/cloud_settings.h"
#include "cloud/client/mivo_cloud_manager.h"
#include "cloud/client/user.h"
#include "cloud/parents/parents_settings.h"
#include "engine/core/strings.h"
#include "engine/device/device.h"
#include "engine/net/address.h"
#include "engine/net/http.h"
#include "engine/scene/app.h"
#include "engine/storage/stored_settings.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/web/web_view.h"
#include "features/hub/hub_canvas.h"
#include "features/library/data/library_data_manager.h"
#include "framework/app/app_lifecycle_listener.h"
#include "framework/app/game_settings.h"
#include "framework/app/settings_manager.h"
#include "framework/screens/screen_orientation_manager.h"
#include "framework/sound/background_music.h"
#include "framework/sound/sound_manager.h"
#include "framework/storage/keychain_manager.h"
#include "framework/utils/jwt_service.h"
#include "framework/utils/logging.h"
#include "framework/utils/platform.h"
#include "framework/utils/rating.h"
#include "framework/utils/timers.h"
#include "framework/windows/window_manager.h"

namespace mivo {

REGISTER_COMPONENT(ForParentsManager, Component, _loading, _canvasScaler, CloseScene, OpenLibrary, RateApp);

namespace {

constexpr std::string_view kSceneName = "ForParents";
constexpr std::string_view kLastModifiedKey = "mivocore_webview_last_modified";
// Marks where a path ends and its query begins, both in the paths handed in and in the addresses
// built here.
constexpr std::string_view kQuerySeparator = "/?";
constexpr std::string_view kNoInternet = "No internet connection";
constexpr Vector2 kLandscapeReferenceSize{1578, 789};
/// Older Android web views cannot run the area's pages.
constexpr int kLowestUnsupportedApiLevel = 20;
/// Makes the page say where it is, so that it can be opened there again with a new token. The old token stays out
/// of it: after a logout it still holds the access token.
constexpr std::string_view kReportLocationScript =
    "(() => { const query = new URLSearchParams(window.location.search); query.delete('jwt');"
    " const rest = query.toString();"
    " window.webkit.messageHandlers.app.postMessage('location?' + window.location.pathname + (rest ? '?' + rest : ''));"
    " })();";

bool IsDev() { return GetEnvironment() == EnvType::Dev; }

// One secret serves both directions: it signs the token sent to the page and verifies the token
// that a login sends back. Until a passphrase is stored, both use the default.
std::string PageSecret() {
  const std::string passphrase = User::GetJwtPassphrase();
  return passphrase.empty() ? CloudSettings::Get().defaultPassphrase : passphrase;
}

/// The scheme and the authority in lower case, as in "https://host:443". Empty for an address that names a user
/// before its host, which is a way of making one host's address look like another's.
std::string OriginOf(std::string_view address) {
  if (!IsWebAddress(address)) return "";
  // The check above has to come first, since the position of "://" is used without testing that it
  // was found.
  const size_t start = address.find("://") + 3;
  const size_t end = address.find_first_of("/?#\\", start);
  const std::string_view authority = address.substr(start, end == std::string_view::npos ? end : end - start);
  if (authority.find('@') != std::string_view::npos) return "";
  return ToLower(address.substr(0, start)) + ToLower(authority);
}

// Splits at the first mark only, so "location?/a/?b=1" gives "/a/?b=1" with its own query whole.
// Without a mark the result is empty.
std::string TextAfterFirstQuestionMark(std::string_view message) {
  const size_t mark = message.find('?');
  return mark == std::string_view::npos ? "" : std::string(message.substr(mark + 1));
}

}  // namespace

void ForParentsManager::OpenScene(std::string_view urlPathAddition) {
  if (*IsSceneOpen) {
    Utils::SystemLog("ForParents is already open!");
    return;
  }
  *IsSceneOpen = true;
  // The flag is already up while the screen turns, so a second call in that time is refused. The
  // path is copied because the view's text may be gone when the callback runs.
  ScreenOrientationManager::Instance->EnterPortrait(
      {TheRun(), [path = std::string(urlPathAddition)](bool hasTurned) { LoadSceneIfTurned(path, hasTurned); }});
}

void ForParentsManager::LoadSceneIfTurned(const std::string& urlPathAddition, bool hasTurned) {
  // Lowering the flag here lets the scene be opened again after a failed turn.
  if (!hasTurned) {
    *IsSceneOpen = false;
    Utils::SystemLogError("ForParents OpenScene: Screen Orientation Error!");
    return;
  }
  SoundManager::instance->Play("soundNotif");
  *_previousSceneName = Scenes::GetActive().GetName();
  *_urlPathAddition = urlPathAddition;
  // The name and the path have to be set before this: the new scene reads the path, and CloseScene
  // returns to the name.
  Scenes::Load(kSceneName);
}

// Dev and Staging share one address. An unknown environment gives "", which StartScene reports in
// the same way as a missing connection.
std::string ForParentsManager::GetBaseUrl() {
  const ParentsSettings& settings = ParentsSettings::Get();
  const EnvType env = GetEnvironment();
  switch (env) {
    case EnvType::LocalHost: return settings.localHostUrl;
    case EnvType::Dev:
    case EnvType::Staging: return settings.devUrl;
    case EnvType::Prod: return settings.prodUrl;
    default: Utils::SystemLogError(fmt::format("No case found for Env[{}]", env)); return "";
  }
}

void ForParentsManager::OnCreate() {
  Instance = *this;
  *_newSceneLoadedOpen = NewSceneLoadedOpen::None;
  // The back button takes the same way out as the page's own "close", so orientation and flag are
  // put back.
  WindowManager::OnBackButtonAction.Add(this, [this] {
    CloseScene();
    return true;
  });
  AppLifecycleListener::OnGameResumeAction.Add(this, &ForParentsManager::OnGameResume);
  if (BackgroundMusic::instance) BackgroundMusic::instance->SetMute(true);
  const Vector2 screen = Screen::GetSize();
  // Applies only while the screen is wider than tall; an upright or square one keeps the scaling
  // set in the scene.
  if (screen.x > screen.y && _canvasScaler) {
    _canvasScaler->SetMatch(1);
    _canvasScaler->SetReferenceSize(kLandscapeReferenceSize);
  }
}

void ForParentsManager::OnStart() { StartRoutine(StartScene()); }

// One HEAD request answers two questions: whether the host can be reached, and when the pages last
// changed. Other failures don't stop here; the web view is opened and its own error handlers
// report what goes wrong.
Routine ForParentsManager::StartScene() {
  const std::string base = GetBaseUrl();
  HttpCall head = Http::Head(base);
  co_await head;
  const HttpResponse& response = head.GetResponse();
  const bool isUnreachable =
      response.failure == ConnectionFailure::NameNotResolved || response.failure == ConnectionFailure::Unreachable;
  // A build that names no area has none to reach.
  if (base.empty() || isUnreachable) {
    ShowCloseMessage(std::string(kNoInternet));
    co_return;
  }
  // Without a successful answer the earlier value stays, and an empty one leaves the web view's
  // cache alone.
  if (response.Succeeded()) lastModified = response.GetHeader("Last-Modified");
  // On Android, level 20 is refused and 21 is the first to pass.
  if (!WebView::IsAvailable() ||
      (Utils::IsAndroid() && Device::Current().GetFacts().apiLevel <= kLowestUnsupportedApiLevel)) {
    ShowCloseMessage("Unsupported Device");
    co_return;
  }
  OpenWebView();
}

// For visits that can't go on: the callback given to the window closes the scene, so callers
// return right after this.
void ForParentsManager::ShowCloseMessage(std::string text) {
  HideLoading();
  WindowManager::instance->ShowErrorMessage(std::move(text), {this, [this] { CloseScene(); }});
}

// Runs at the start and again after each accepted location report, so the flags of the previous
// page are cleared first.
void ForParentsManager::OpenWebView() {
  _isLoaded = false;
  _isCalledError = false;
  _webView = WebView::Create({.onMessage = {this, [this](const std::string& message) { OnPageMessage(message); }},
                              .onError = {this, [this](const std::string& text) { OnPageError(text); }},
                              .onHttpError = {this, [this](const std::string& text) { OnPageHttpError(text); }},
                              .onLoaded = {this, [this] { OnPageLoaded(); }},
                              .onStarted = {this,
                                            [this] {
                                              // Not cleared when the view is made again: one
                                              // started page is enough proof for OnPageClosed that
                                              // this device can show pages.
                                              _hasPageStarted = true;
                                              if (IsDev()) Utils::SystemLog("ForParents: page started");
                                            }},
                              .onClosed = {this, [this] { OnPageClosed(); }}});
  if (!_webView) {
    ShowCloseMessage("Unsupported Device");
    return;
  }
  // The cache is cleared once for each new date. The date is stored at the same time, so a view
  // made again in the same visit keeps the cache.
  if (!lastModified.empty() && lastModified != StoredSettings::GetString(kLastModifiedKey)) {
    StoredSettings::SetString(kLastModifiedKey, lastModified);
    _webView->ClearCache();
  }
  // Stays hidden until OnPageLoaded, so that the loading indicator is seen instead of a half-built
  // page.
  _webView->Hide();
  std::string url = CreateUrlToLoad(*_urlPathAddition);
  // A path that leads to another host yields "", and the area's start page is opened instead.
  if (url.empty()) url = CreateUrlToLoad("");
  // Raised before the load, so that a resume or a location report in the meantime doesn't start
  // another one.
  _loadingInProgress = true;
  _webView->Load(url);
  _urlPathAddition.clear();
}

// Describes the device as it is now. OnGameResume compares a fresh token with the last one, so
// adding a member that differs on each call, such as a time, would reload the page on every
// resume.
std::string ForParentsManager::CreateJwt() const {
  const GameSettings& game = SettingsManager::MainSettings();
  Json data = Json::object();
  data["device_token"] = User::GetDeviceToken();
  data["mivocore_version"] = MivoCloudManager::MIVOCORE_VERSION;
  data["game_id"] = game.gameId;
  data["build_number"] = game.bundleVersionCode;
  data["cms_version"] = MivoCloudManager::CMS_VERSION;
  data["installed_games"] =
      LibraryDataManager::Instance ? Json(*LibraryDataManager::Instance->GetInstalledGames()) : Json::array();
  data["platform"] = static_cast<int>(Utils::GetPlatformTypeForCloud());
  data["is_web_view"] = true;
  // After a logout the member is left out, not sent empty.
  if (const std::string accessToken = User::GetAccessToken(); !accessToken.empty()) data["access_token"] = accessToken;
  return JWTService::GenerateToken(WriteJson(data), PageSecret());
}

// For "/a/?b=1" the separator is at 2, so the path is "/a", the extra query "b=1", and the address
// ends in "/a/?jwt=TOKEN&b=1". An empty path or "/" gives the start page. The current token is
// replaced even when the address is then refused.
std::string ForParentsManager::CreateUrlToLoad(std::string_view path) {
  std::string pathPart;
  std::string extraQuery;
  if (!path.empty() && path != "/") {
    const size_t separator = path.find(kQuerySeparator);
    pathPart = path.substr(0, separator);
    if (separator != std::string_view::npos) extraQuery = path.substr(separator + kQuerySeparator.size());
  }
  _currentJWT = CreateJwt();
  const std::string base = GetBaseUrl();
  const std::string url =
      ReplaceAll(base + pathPart + std::string(kQuerySeparator) + "jwt=" + _currentJWT + "&" + extraQuery, " ", "%20");
  // The address carries the device's tokens, so it must not lead to another host.
  if (OriginOf(url).empty() || OriginOf(url) != OriginOf(base)) {
    Utils::SystemLogError(fmt::format("ForParents: the path [{}] leads away from the area", path));
    return "";
  }
  return url;
}

std::string ForParentsManager::GetWebViewTextError(std::string_view text) {
  if (Trim(text).empty()) return "ERROR";
  const std::vector<std::string> pieces = Split(text, '\t');
  // Cuts the five characters of "net::" from the second piece, so "net::ERR_NAME_NOT_RESOLVED"
  // becomes the name that OnPageError compares with. The minimum of 6 leaves at least one
  // character.
  if (pieces.size() >= 2 && pieces[1].size() >= 6) return pieces[1].substr(5);
  const size_t http = text.find("http");
  if (http == std::string_view::npos) {
    if (IsDev())
      Utils::SystemLog(fmt::format("GetWebViewTextError: Failed! message: [{}] Exception: [no address in it]", text));
    return "ERROR";
  }
  // For a text without tabs, what stands before the address is the reason: "Not found http..."
  // gives "Not found".
  return std::string(Trim(text.substr(0, http)));
}

void ForParentsManager::OnPageLoaded() {
  // A failed page may still report that it loaded, and must not be shown then. Further loads
  // inside a shown page need nothing done.
  if (_isLoaded || _isCalledError) return;
  _isLoaded = true;
  _loadingInProgress = false;
  HideLoading();
  _webView->Show();
}

// Unlike an HTTP error, this ends the visit even when a page is already shown.
void ForParentsManager::OnPageError(const std::string& text) {
  _isCalledError = true;
  _loadingInProgress = false;
  HideLoading();
  _webView->Hide();
  const std::string reason = GetWebViewTextError(text);
  const bool isOffline =
      reason == "ERR_INTERNET_DISCONNECTED" || reason == "ERR_NAME_NOT_RESOLVED" || reason == "ERR_ADDRESS_UNREACHABLE";
  ShowCloseMessage(isOffline ? std::string(kNoInternet) : "Error in server\n(" + reason + ")");
}

void ForParentsManager::OnPageHttpError(const std::string& text) {
  // Once a page is up, a later HTTP error doesn't take it away from the parent.
  if (_isLoaded) return;
  _isCalledError = true;
  _loadingInProgress = false;
  _webView->Hide();
  ShowCloseMessage("Error in server\n(" + text + ")");
}

void ForParentsManager::OnPageClosed() {
  // What shows pages could not start at all: it is missing a part, or has no display to show them on.
  if (!_hasPageStarted) return ShowCloseMessage("Unsupported Device");
  CloseScene();
}

// The text before the first "?" is the command. Commands whose argument may hold a "?" itself,
// "location" and "url", get the whole message; "login" and "game" get the split parts.
void ForParentsManager::OnPageMessage(const std::string& message) {
  if (Trim(message).empty()) {
    Utils::SystemLog("msg is null or white space!");
    return;
  }
  const std::vector<std::string> parts = Split(message, '?');
  const std::string& command = parts[0];
  if (command == "location") {
    OnPageLocation(message);
  } else if (command == "logout") {
    User::DeleteUserData();
    // The page already knows of this change. Renewing the token here keeps the next resume from
    // seeing a difference and reloading the page for it.
    _currentJWT = CreateJwt();
  } else if (command == "login") {
    OnPageLogin(parts);
    _currentJWT = CreateJwt();
  } else if (command == "close") {
    CloseScene();
  } else if (command == "url") {
    OnPageUrl(message);
  } else if (command == "game") {
    OnPageGame(parts);
  } else if (command == "library") {
    OpenLibrary();
  } else if (IsDev()) {
    Utils::SystemLog(fmt::format("Not found case for massage CallFromJS[{}]", message));
  }
}

// Mostly the answer to the script that OnGameResume runs. The view is replaced by a new one, which
// opens the reported path with a new token; reports that come during a load are dropped.
void ForParentsManager::OnPageLocation(std::string_view message) {
  if (_loadingInProgress) return;
  _loadingInProgress = true;
  std::string path = TextAfterFirstQuestionMark(message);
  // CreateUrlToLoad adds "/?" itself, so "/a/" has to become "/a" or the slash would be doubled.
  if (path.ends_with('/')) path.pop_back();
  *_urlPathAddition = path;
  // Not from inside the page's own callback.
  Utils::ExecuteNextFrame(*this, [this] {
    _webView.reset();
    OpenWebView();
  });
}

// Stores the page's access token only after its signature, device token and game id have matched.
// A refusal at any step leaves the stored login as it was.
void ForParentsManager::OnPageLogin(const std::vector<std::string>& parts) {
  const auto fail = [](std::string_view reason) {
    Utils::SystemLogError(reason);
    Utils::SystemLogError("data is null!");
  };
  // Splitting at "?" can't cut the token, since a JWT consists of base64url characters and dots.
  if (parts.size() < 2) return fail("array.Length < 2");
  if (parts[1].empty()) return fail("jwt is null or empty!");
  const std::optional<std::string> json = JWTService::Decode(parts[1], PageSecret(), true);
  if (!json || json->empty()) return fail("json is null or empty!");
  // Turns the parser's exception into an empty value, so that nothing is thrown into the web
  // view's callback.
  const std::optional<DataDocument> document = [&]() -> std::optional<DataDocument> {
    try {
      return DataDocument::FromText(*json);
    } catch (const DataError& error) {
      Utils::SystemLogError(fmt::format("GetDataFromMessage: Exception: {}", error.what()));
      return std::nullopt;
    }
  }();
  if (!document || !document->GetRoot().IsObject()) return Utils::SystemLogError("data is null!");
  const DataReader data = document->GetRoot();
  // A member that is missing or isn't text reads as "", which the access token check below
  // refuses.
  const auto text = [&](std::string_view key) {
    const std::optional<DataReader> found = data.Find(key);
    return found && found->IsText() ? found->AsText() : std::string();
  };
  const std::optional<DataReader> gameId = data.Find("game_id");
  if (text("device_token") != User::GetDeviceToken()) return Utils::SystemLogError("deviceToken does not match!");
  if (!gameId || !gameId->IsNumber() || gameId->As<int>() != SettingsManager::MainSettings().gameId)
    return Utils::SystemLogError("gameId does not match!");
  const std::string accessToken = text("access_token");
  if (Trim(accessToken).empty()) return Utils::SystemLogError("accessToken is null or white space!");
  KeychainManager::SetString(User::ACCESS_TOKEN_KEY, accessToken);
}

void ForParentsManager::OnPageUrl(std::string_view message) {
  const std::string address = TextAfterFirstQuestionMark(message);
  // An address that names a user before its host shows one host and opens another.
  if (IsWebAddress(address) && OriginOf(address).empty()) {
    // Logs the scheme alone, as the rest of the address may hold private data.
    Utils::SystemLogError(fmt::format("ForParents: not opening a disguised address [{}]", SchemeOf(address)));
    return;
  }
  Device::Current().OpenAddress(address);
}

void ForParentsManager::OnPageGame(const std::vector<std::string>& parts) {
  if (parts.size() < 2) return;
  int gameId = 0;
  const auto [end, error] = std::from_chars(parts[1].data(), parts[1].data() + parts[1].size(), gameId);
  // The whole piece must be a number: "12" passes, while "12a" stops before its end and is
  // ignored, as is a number too large for an int.
  if (error != std::errc() || end != parts[1].data() + parts[1].size()) return;
  if (LibraryDataManager::Instance) LibraryDataManager::Instance->OpenGame(gameId, false, {}, {}, "ForParents_Game");
}

void ForParentsManager::OnGameResume() {
  if (!_webView || _loadingInProgress) return;
  // An unchanged token means that login, installed games and the rest are as the page last saw
  // them, so it stays as it is.
  if (CreateJwt() == _currentJWT) return;
  _isLoaded = false;
  _webView->Hide();
  ShowLoading();
  // _loadingInProgress is left down on purpose until the answer arrives, because OnPageLocation
  // ignores reports while it is up.
  _webView->RunScript(std::string(kReportLocationScript));
}

// Loads into the existing view, unlike a location report. The address is built first, so a refused
// path leaves the shown page untouched.
void ForParentsManager::ReturnToWebView(std::string_view path) {
  if (_loadingInProgress || !_webView) return;
  const std::string url = CreateUrlToLoad(path);
  if (url.empty()) return;
  ShowLoading();
  // Cleared, so that the next page's load is heard and takes the indicator down.
  _isLoaded = false;
  _loadingInProgress = true;
  _webView->Load(url);
}

void ForParentsManager::CloseScene() {
  // The callback belongs to the run and not to this component, which may be destroyed with its
  // scene before the turn ends. The open flag is lowered before the next scene loads, since
  // OnTeardown takes a raised flag as a sign that CloseScene was bypassed.
  ScreenOrientationManager::Instance->ReturnToGameOrientationIfNeeded(
      {TheRun(), [](bool hasTurned) {
         if (!hasTurned) Utils::SystemLogError("ForParents CloseScene: Screen Orientation Error!");
       }});
  *IsSceneOpen = false;
  SoundManager::instance->Play("Library_ButtonClick");
  std::string previous = *_previousSceneName;
  if (previous.empty()) {
    Utils::SystemLog("_previousSceneName is null or empty!");
    previous = "Home";
  }
  // A visit may have changed the login, so the client state is fetched again; nothing happens if a
  // chain already runs.
  User::InitIfNeeded();
  if (_webView) _webView->Hide();
  Scenes::Load(previous);
}

void ForParentsManager::OpenLibrary() {
  // A second tap before the next scene has loaded would otherwise add the listener and close the
  // scene twice.
  if (*_newSceneLoadedOpen != NewSceneLoadedOpen::None) return;
  *_newSceneLoadedOpen = NewSceneLoadedOpen::Library;
  // Added before CloseScene, so that the load it starts is heard, and tied to the run because this
  // component doesn't outlive its scene.
  Scenes::OnLoaded.Add(TheRun(), &ForParentsManager::OnNewSceneLoaded);
  CloseScene();
}

void ForParentsManager::OnNewSceneLoaded() {
  // Removed at once, so that only the first scene after the visit opens the library.
  Scenes::OnLoaded.Remove(TheRun(), &ForParentsManager::OnNewSceneLoaded);
  if (HubCanvas::Instance) HubCanvas::Instance->GoLibrary();
  *_newSceneLoadedOpen = NewSceneLoadedOpen::None;
}

void ForParentsManager::RateApp() {
  MivoCloudManager::Instance->TryPerformUserAction({this, [] { Utils::RateApp(false); }});
}

void ForParentsManager::ShowLoading() {
  if (_loading) _loading->SetActive(true);
}

void ForParentsManager::HideLoading() {
  if (_loading) _loading->SetActive(false);
}

// Covers a scene that was left without CloseScene: orientation and flag are put back here, or
// OpenScene would refuse every later visit. When the app quits, nothing needs restoring.
void ForParentsManager::OnTeardown() {
  if (App::IsQuitting()) return;
  if (*IsSceneOpen) {
    Utils::SystemLogError("Please use the method CloseScene to close the ForParents scene!");
    ScreenOrientationManager::Instance->ReturnToGameOrientationIfNeeded(
        {TheRun(), [](bool hasTurned) {
           if (!hasTurned) Utils::SystemLogError("ForParents CloseScene: Screen Orientation Error!");
         }});
    *IsSceneOpen = false;
  }
  // Another component may have taken the place already, so only its own entry is cleared.
  if (Instance.Get() == this) Instance = nullptr;
  // Undoes the mute set in OnCreate.
  if (BackgroundMusic::instance) BackgroundMusic::instance->SetMute(false);
}

}  // namespace mivo
