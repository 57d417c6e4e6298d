#include "features/feed/feed_item_cta.h"

#include "engine/core/strings.h"
#include "engine/device/device.h"
#include "features/feed/feed_data.h"
#include "features/feed/feed_data_manager.h"
#include "framework/utils/logging.h"
#include "framework/windows/window_manager.h"

namespace mivo {

namespace {

constexpr std::string_view PARENTAL_GATE_CONTEXT = "Feed";

}  // namespace

void FeedItemCTA::Execute(Callback<bool> callback) const {
  // The item may be replaced by a newer feed while a gate is open: the continuation keeps it.
  const std::shared_ptr<const FeedItemData> keep = _feedItemModel.shared_from_this();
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
  Utils::LogNoCaseFound("type", _feedItemModel.ctaType);
  report(false);
}

void FeedItemCTA::ExecuteWithParentalGate(std::function<bool()> action, Callback<bool> callback,
                                          bool reportOnPass) const {
  const Ref<WindowManager>& windows = WindowManager::instance;
  if (!windows) {
    Utils::SystemLogError("WindowManager is null!");
    return callback(false);
  }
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
  callback(false);
}

void FeedItemCTA::ExecuteBundle(const Callback<bool>& callback) const {
  _feedItemModel.SendAnalyticsEvent("Bundle");
  callback(false);
}

void FeedItemCTA::ExecuteGameContent(const Callback<bool>& callback) const {
  _feedItemModel.SendAnalyticsEvent("GameContent");
  callback(false);
}

void FeedItemCTA::ExecuteCustomUrl(const Callback<bool>& callback) const {
  _feedItemModel.SendAnalyticsEvent("CustomUrl");
  const std::string url = _feedItemModel.ctaData.url;
  ExecuteWithParentalGate(
      [url] {
        if (Trim(url).empty()) {
          Utils::SystemLogError("data.url is null or empty!");
          return false;
        }
        return Device::Current().OpenAddress(url);
      },
      callback, /*reportOnPass=*/true);
}

}  // namespace mivo
