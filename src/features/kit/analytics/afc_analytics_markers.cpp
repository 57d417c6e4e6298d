/*
 * Sends analytics events from template components and keeps two shared stores that other code
 * reads. The trail of keys follows components as they are shown and hidden, and the saved times
 * are written by a marker and read when a "[atd]" parameter is filled.
 */
#include "features/kit/analytics/afc_analytics_markers.h"

#include <algorithm>

#include "cloud/analytics/analytics_context.h"
#include "cloud/analytics/analytics_manager.h"
#include "cloud/analytics/event_data_factory.h"
#include "engine/core/record.h"
#include "engine/core/strings.h"
#include "features/kit/analytics/afc_analytics_event_helper.h"
#include "features/library/data/library_data_manager.h"
#include "framework/utils/logging.h"

namespace mivo {

REGISTER_COMPONENT(AFCFeatureScreen, Component, _id);
REGISTER_COMPONENT(AFCBreadCrumbHandler, Component, _key);
REGISTER_COMPONENT(AFCAnalyticsActiveTimeMarker, AFCMessageDrivenHandlerBase, _key, _keepValueOnTeardown);
REGISTER_COMPONENT(AFCAnalyticsContextRemover, AFCMessageDrivenHandlerBase, _sendAnalyticsEvent);
REGISTER_COMPONENT(AFCAnalyticsEventCreator, AFCMessageDrivenHandlerBase, _parameters, CreateAnalyticsEvent);
REGISTER_COMPONENT(AFCAnalyticsNumberOfInstallGames, Component);

void AFCFeatureScreen::OnActivate() { EventDataFactory::CreateUserInteraction({"Screen_Enabled", _id}); }

void AFCBreadCrumbHandler::OnActivate() {
  // A key stands in the trail once; a second component with the same key is logged and adds
  // nothing.
  if (std::ranges::find(*Path, _key) != Path.end()) {
    return Utils::SystemLogError(fmt::format("Duplicated key key[{}]", _key));
  }
  Path.push_back(_key);
}

void AFCBreadCrumbHandler::OnDeactivate() {
  // Searched by key rather than taken from the end, as screens may close in any order: hiding A in
  // [A, B] leaves [B].
  if (const auto found = std::ranges::find(*Path, _key); found != Path.end()) Path.erase(found);
}

void AFCAnalyticsActiveTimeMarker::PerformAction() {
  // Marking again under the same key replaces the earlier time, so the count runs from the latest
  // mark.
  if (Trim(_key).empty()) return Utils::SystemLogError("_key is null or white space!");
  (*SavedValues)[_key] = AnalyticsManager::GetActiveTime();
}

void AFCAnalyticsActiveTimeMarker::OnTeardown() {
  AFCMessageDrivenHandlerBase::OnTeardown();
  // Once the mark is gone, a later "[atd]" parameter with this key stays unfilled.
  if (!_keepValueOnTeardown) {
    if (const auto found = SavedValues.find(_key); found != SavedValues.end()) SavedValues.erase(found);
  }
}

void AFCAnalyticsContextRemover::PerformAction() { Context::Clear(_sendAnalyticsEvent); }

void AFCAnalyticsEventCreator::PerformAction() {
  // Filled into a copy at the moment of sending, so `_parameters` keeps its placeholders and the
  // next event gets fresh values.
  EventDataFactory::CreateUserInteraction(AFCAnalyticsEventHelper::ProcessParameters(_parameters));
}

void AFCAnalyticsNumberOfInstallGames::OnStart() {
  if (!LibraryDataManager::Instance) return;
  const Shared<const std::vector<int>> games = LibraryDataManager::Instance->GetInstalledGames();
  // No list counts as no games, and the event still goes out with 0; without a library manager
  // none is sent.
  const std::vector<int> ids = games ? *games : std::vector<int>();
  EventDataFactory::CreateUserInteraction(
      {"Number_Of_Install_Games_On_Device", fmt::format("{}", ids.size()), "User_Games", ToJson(ids)});
}

}  // namespace mivo
