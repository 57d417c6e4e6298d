/*
 * Carries out the call to action of a feed item. Execute wraps the caller's callback so that
 * success also raises the executed event, then branches on the item's type. Each branch sends its
 * analytics event first, so taps are counted whatever the outcome. Bundles and web addresses pass
 * through the gate here, while games are handed to the library, which is asked to show the gate
 * itself.
 */
#include "features/feed/feed_item_cta.h"

#include "engine/core/strings.h"
#include "engine/device/device.h"
#include "features/feed/feed_data.h"
#include "features/feed/feed_data_manager.h"
#include "features/hub/hub_canvas.h"
#include "features/library/data/library_data_manager.h"
#include "framework/app/settings_manager.h"
#include "framework/utils/logging.h"
#include "framework/windows/window_manager.h"

namespace mivo {

namespace {

constexpr std::string_view PARENTAL_GATE_CONTEXT = "Feed";
constexpr std::string_view GAME_CONTEXT = "FeedItemCTA_Game";
constexpr std::string_view GAME_CONTENT_CONTEXT = "FeedItemCTA_GameContent";

// Does nothing when there is no hub.
void GoHome() {
  if (const Ref<HubCanvas>& hub = HubCanvas::Instance) hub->GoHome();
}

}  // namespace

void FeedItemCTA::Execute(Callback<bool> callback) const {
  // The item may be replaced by a newer feed while a gate is open: the continuation keeps it.
  const std::shared_ptr<const FeedItemData> keep = _feedItemModel.shared_from_this();
  // On success the event is raised before the caller hears of it. Holding the item also holds this
  // object, which is a member of it.
  Callback<bool> report = {TheRun(), [keep, callback = std::move(callback)](bool success) {
                             if (success) keep->feedItemCTA.OnCTAExecuted();
                             callback(success);
                           }};
  switch (_feedItemModel.ctaType) {
    case CTAType::Game: return ExecuteGame(report);
    case CTAType::Bundle: return ExecuteBundle(report);
    case CTAType::GameContent: return ExecuteGameContent(report);
    case CTAType::CustomUrl: return ExecuteCustomUrl(report);
    case CTAType::None: return;
  }
  // Each case above returns, so this is reached only by a value outside the enum.
  Utils::LogNoCaseFound("type", _feedItemModel.ctaType);
  report(false);
}

// Without a window manager there is no gate to pass, so the action does not run and false is
// reported.
void FeedItemCTA::ExecuteWithParentalGate(std::function<bool()> action, Callback<bool> callback,
                                          bool reportOnPass) const {
  const Ref<WindowManager>& windows = WindowManager::instance;
  if (!windows) {
    Utils::SystemLogError("WindowManager is null!");
    return callback(false);
  }
  // Both outcomes need the callback, so each closure has its own copy. With reportOnPass off, the
  // action still runs after the gate but its answer is not passed on.
  windows->OpenPerentalControlWithAction({TheRun(),
                                          [action = std::move(action), callback, reportOnPass] {
                                            const bool success = action();
                                            if (reportOnPass) callback(success);
                                          }},
                                         {TheRun(), [callback] { callback(false); }}, /*useDate=*/true,
                                         std::string(PARENTAL_GATE_CONTEXT));
}

void FeedItemCTA::ExecuteGame(const Callback<bool>& callback) const {
  _feedItemModel.SendAnalyticsEvent("Game");
  const int gameId = _feedItemModel.ctaData.gameId;
  // This game is open already: the hub's home tab is where it is played.
  if (gameId == SettingsManager::MainSettings().gameId) {
    // No gate is shown on this path, since the player does not leave the game.
    GoHome();
    return callback(true);
  }
  const Ref<LibraryDataManager>& library = LibraryDataManager::Instance;
  if (!library) return callback(false);
  // The empty optional means no particular content is asked for; ExecuteGameContent passes the
  // item's content in its place.
  library->OpenGame(gameId, /*showParentalGate=*/true, std::nullopt, callback, std::string(GAME_CONTEXT));
}

void FeedItemCTA::ExecuteBundle(const Callback<bool>& callback) const {
  _feedItemModel.SendAnalyticsEvent("Bundle");
  // Copied out because the action runs later, once the gate has been answered.
  const int bundleId = _feedItemModel.ctaData.bundleId;
  ExecuteWithParentalGate(
      [bundleId] {
        // The library and its data are looked up after the gate, not at the tap, so the bundle
        // comes from the data held at that moment.
        const Ref<LibraryDataManager>& library = LibraryDataManager::Instance;
        const Shared<LibraryGame> bundle =
            library && library->CurrentLibraryData ? library->CurrentLibraryData->GetGame(bundleId) : nullptr;
        if (!bundle) {
          Utils::SystemLogError("gameBundle is null!");
          return false;
        }
        return bundle->OpenBundleAppStore();
      },
      callback, /*reportOnPass=*/true);
}

void FeedItemCTA::ExecuteGameContent(const Callback<bool>& callback) const {
  _feedItemModel.SendAnalyticsEvent("GameContent");
  const Ref<LibraryDataManager>& library = LibraryDataManager::Instance;
  if (!library) return callback(false);
  const int gameId = _feedItemModel.ctaData.gameId;
  // When content of the running game could not be opened, the player is at least taken to the
  // hub's home tab. The caller is told before that switch. A failure for another game leaves the
  // hub where it is.
  Callback<bool> onFinish = {TheRun(), [gameId, callback](bool success) {
                               callback(success);
                               if (!success && gameId == SettingsManager::MainSettings().gameId) GoHome();
                             }};
  library->OpenGame(gameId, /*showParentalGate=*/true, _feedItemModel.ctaData.appContentData, std::move(onFinish),
                    std::string(GAME_CONTENT_CONTEXT));
}

void FeedItemCTA::ExecuteCustomUrl(const Callback<bool>& callback) const {
  _feedItemModel.SendAnalyticsEvent("CustomUrl");
  // The closure owns its copy of the address, so it does not depend on the item while the gate is
  // open.
  const std::string url = _feedItemModel.ctaData.url;
  ExecuteWithParentalGate(
      [url] {
        // An address of spaces counts as empty: it is logged and reported as a failure without
        // being given to the device.
        if (Trim(url).empty()) {
          Utils::SystemLogError("data.url is null or empty!");
          return false;
        }
        return Device::Current().OpenAddress(url);
      },
      callback, /*reportOnPass=*/true);
}

}  // namespace mivo
