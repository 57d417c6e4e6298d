/*
 * Fills placeholders in analytics parameters just before they are used. ProcessParameters picks
 * the entries that open with a bracket, and Process fills them from the marks that
 * AFCAnalyticsActiveTimeMarker saved or from the current scene names.
 */
#include "features/kit/analytics/afc_analytics_event_helper.h"

#include "cloud/analytics/analytics_manager.h"
#include "engine/core/strings.h"
#include "features/kit/analytics/afc_analytics_markers.h"
#include "framework/utils/logging.h"

namespace mivo {

namespace {

constexpr std::string_view kActiveTime = "[atd]";
constexpr std::string_view kMivoSceneName = "[mivoSceneName]";
constexpr std::string_view kGameSceneName = "[gameSceneName]";

std::string Process(const std::string& parameter) {
  // The time placeholder claims the whole parameter, and the rest of the text is the key:
  // "[atd]level", marked at 12.5 and read at 20, becomes "7.5".
  if (parameter.starts_with(kActiveTime)) {
    const std::string key = ReplaceAll(parameter, kActiveTime, "");
    const auto saved = AFCAnalyticsActiveTimeMarker::SavedValues.find(key);
    if (saved == AFCAnalyticsActiveTimeMarker::SavedValues.end()) {
      Utils::SystemLogError(fmt::format("No value found for key[{}]", key));
      // Without a mark the parameter goes on with its placeholder still in it.
      return parameter;
    }
    return fmt::format("{}", AnalyticsManager::GetActiveTime() - saved->second);
  }
  std::string processed = parameter;
  if (ContainsText(processed, kMivoSceneName)) {
    const SceneName scene = AnalyticsManager::Instance ? AnalyticsManager::Instance->CurrentSceneName : SceneName::None;
    processed = ReplaceAll(processed, kMivoSceneName, fmt::format("{}", scene));
  }
  if (ContainsText(processed, kGameSceneName)) {
    processed = ReplaceAll(processed, kGameSceneName, Scenes::GetActive().GetName());
  }
  return processed;
}

}  // namespace

std::vector<std::string> AFCAnalyticsEventHelper::ProcessParameters(const std::vector<std::string>& parameters) {
  std::optional<std::vector<std::string>> processed;
  for (size_t i = 0; i < parameters.size(); ++i) {
    const std::string& parameter = parameters[i];
    // A placeholder further in doesn't count: "at_[gameSceneName]" is passed over, while
    // "[gameSceneName]_end" is filled.
    if (Trim(parameter).empty() || !parameter.starts_with('[')) continue;
    // Copied at the first entry that needs work, and once at most.
    if (!processed) processed = parameters;
    (*processed)[i] = Process(parameter);
  }
  return processed ? std::move(*processed) : parameters;
}

}  // namespace mivo
