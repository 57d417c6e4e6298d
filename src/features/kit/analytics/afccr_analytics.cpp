/*
 * Fills analytics parameters with values from a cloud reply and uses them for the context, for its
 * override values or for a single event. SubstituteCloudValues is the shared first step when
 * `_useCR` is set, and its false stops the caller from using unfilled text. The context setter and
 * the override values keep their first successful result for later calls. The event creator can
 * borrow a setter's context for one event.
 */
#include "features/kit/analytics/afccr_analytics.h"

#include "cloud/analytics/analytics_context.h"
#include "cloud/analytics/event_data_factory.h"
#include "features/kit/analytics/afc_analytics_event_helper.h"
#include "features/kit/cloud_requests/afccr_response_values.h"
#include "framework/utils/logging.h"
#include "framework/utils/platform.h"

namespace mivo {

namespace {

/// Replaces each parameter that is a placeholder of the paths by the value at its path. False without the reply.
bool SubstituteCloudValues(std::string_view cloudResponseKey, const std::vector<CloudResponsePath>& cloudPaths,
                           std::vector<std::string>& parameters) {
  const std::shared_ptr<const Json> data = AFCCRResponseValues::GetData(cloudResponseKey);
  // False leaves the parameters untouched. A path without a value is no failure: its placeholder
  // stays in the text and the result is still true.
  if (!data) return false;
  std::map<std::string, std::string, std::less<>> values;
  for (const CloudResponsePath& cloudPath : cloudPaths) {
    if (std::optional<std::string> value = AFCCRResponseValues::GetText(*data, cloudPath.path)) {
      // emplace doesn't overwrite, so when two paths share a key the first that has a value wins.
      values.emplace(cloudPath.key, std::move(*value));
    }
  }
  for (std::string& parameter : parameters) {
    // The whole parameter must match: with key "[level]" and value "3", "[level]" becomes "3" but
    // "at_[level]" stays.
    if (const auto found = values.find(parameter); found != values.end()) parameter = found->second;
  }
  return true;
}

}  // namespace

REGISTER_COMPONENT(AFCCRAnalyticsContextSetter, AFCMessageDrivenHandlerBase, _useCR, _cloudResponseKey,
                   _sendContextRemovedEventIfOtherContextExist, _resetContextForEverySetCall, _parameters, _cloudPaths,
                   SetContext, ResetContext);
REGISTER_COMPONENT(AFCCRAnalyticsContextOverrideValues, AFCMessageDrivenHandlerBase, _useCR, _cloudResponseKey, _pairs,
                   _cloudPaths, SetContextOverrideValues);
REGISTER_COMPONENT(AFCCRAnalyticsEventCreator, AFCMessageDrivenHandlerBase, _useCR, _context, _cloudResponseKey,
                   _parameters, _cloudPaths, CreateAnalyticsEvent);

void AFCCRAnalyticsContextSetter::PerformAction() {
  // Cleared before the new context is worked out, so a missing reply leaves no context rather than
  // the old one.
  Context::Clear(_sendContextRemovedEventIfOtherContextExist);
  // Without this, later calls set the first values again, their timestamp included.
  if (_resetContextForEverySetCall) _parametersToUse.reset();
  std::vector<std::string> context = GetContext();
  if (!context.empty()) Context::Set(std::make_shared<std::vector<std::string>>(std::move(context)));
}

void AFCCRAnalyticsContextSetter::ResetContext() {
  // Dropping the kept values makes the call below work out a new context and set it at once.
  _parametersToUse.reset();
  PerformAction();
}

std::vector<std::string> AFCCRAnalyticsContextSetter::GetContext() {
  if (_parametersToUse) return *_parametersToUse;
  std::vector<std::string> parameters = _parameters;
  // Without the reply the context is worked out again next time, rather than kept with its placeholders unfilled.
  if (_useCR && !SubstituteCloudValues(_cloudResponseKey, _cloudPaths, parameters)) return {};
  // Read once, so that all the timestamps in one context agree.
  const std::string now = fmt::format("{}", Utils::GetTimeNow());
  for (std::string& parameter : parameters) {
    if (parameter == TIMESTAMP) parameter = now;
  }
  // Comes after the cloud values, so a placeholder that a reply brings in is filled too.
  _parametersToUse = AFCAnalyticsEventHelper::ProcessParameters(parameters);
  return *_parametersToUse;
}

std::vector<std::string> AFCCRAnalyticsContextOverrideValues::GetPairs() {
  if (_pairsToUse) return *_pairsToUse;
  std::vector<std::string> pairs = _pairs;
  if (_useCR && !SubstituteCloudValues(_cloudResponseKey, _cloudPaths, pairs)) return {};
  _pairsToUse = std::move(pairs);
  return *_pairsToUse;
}

void AFCCRAnalyticsContextOverrideValues::PerformAction() {
  const std::vector<std::string> pairs = GetPairs();
  // Cleared even when GetPairs came back empty for want of a reply, so no earlier overrides stay
  // in force.
  Context::OverrideValues.clear();
  // A last key without a value is left out: {"a", "1", "b"} sets a to "1", and the length 3 is
  // then logged.
  for (size_t i = 0; i + 1 < pairs.size(); i += 2) (*Context::OverrideValues)[pairs[i]] = pairs[i + 1];
  if (pairs.size() % 2 != 0)
    Utils::SystemLogError(fmt::format("Bad pairs array length! pairs.Length[{}]", pairs.size()));
}

void AFCCRAnalyticsEventCreator::PerformAction() {
  // The first values that a reply gives stay in the parameters for later events.
  if (_useCR && !SubstituteCloudValues(_cloudResponseKey, _cloudPaths, _parameters)) return;
  std::vector<std::string> context = _context ? _context->GetContext() : std::vector<std::string>();
  // With no setter, or one whose reply is missing, the event goes out under whatever context is
  // current.
  if (context.empty()) {
    return EventDataFactory::CreateUserInteraction(AFCAnalyticsEventHelper::ProcessParameters(_parameters));
  }
  // Held before Set replaces it, so that the last line can put it back and the borrowed context
  // covers this event alone.
  const Context::Items remembered = *Context::Current;
  Context::Set(std::make_shared<std::vector<std::string>>(std::move(context)));
  EventDataFactory::CreateUserInteraction(AFCAnalyticsEventHelper::ProcessParameters(_parameters));
  Context::Set(remembered);
}

}  // namespace mivo
