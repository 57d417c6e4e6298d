#pragma once

#include "features/kit/core/afc_message_driven_handler_base.h"

namespace mivo {

/// A placeholder of analytics parameters, and the path of the value that takes its place in a stored cloud reply.
struct CloudResponsePath {
  std::string key;
  std::vector<std::string> path;

  ENGINE_RECORD(CloudResponsePath, key, path);
};

/// Sets the analytics context from the template's parameters, with placeholders filled from a stored cloud reply
/// when `_useCR` is set, "__TIMESTAMP__" replaced by the time now, and the helper's placeholders filled. The context is
/// worked out once, unless the template asks for a new one on every call.
class AFCCRAnalyticsContextSetter : public AFCMessageDrivenHandlerBase {
  ENGINE_TYPE(AFCCRAnalyticsContextSetter);

 public:
  static constexpr std::string_view TIMESTAMP = "__TIMESTAMP__";

  void PerformAction() override;
  void SetContext() { PerformAction(); }
  /// Works the context out afresh, and sets it.
  void ResetContext();
  /// Empty while the reply that it needs is not there.
  std::vector<std::string> GetContext();

 private:
  // Settings
  bool _useCR = false;
  std::string _cloudResponseKey;
  bool _sendContextRemovedEventIfOtherContextExist = false;
  bool _resetContextForEverySetCall = false;
  std::vector<std::string> _parameters;
  std::vector<CloudResponsePath> _cloudPaths;

  std::optional<std::vector<std::string>> _parametersToUse;
};

/// Sets the values that replace entries of every later analytics context, as pairs of key and value.
class AFCCRAnalyticsContextOverrideValues : public AFCMessageDrivenHandlerBase {
  ENGINE_TYPE(AFCCRAnalyticsContextOverrideValues);

 public:
  void PerformAction() override;
  void SetContextOverrideValues() { PerformAction(); }

 private:
  std::vector<std::string> GetPairs();

  // Settings
  bool _useCR = false;
  std::string _cloudResponseKey;
  std::vector<std::string> _pairs;
  std::vector<CloudResponsePath> _cloudPaths;

  std::optional<std::vector<std::string>> _pairsToUse;
};

/// Sends a user-interaction event whose parameters may come from a stored cloud reply, within a context of its own
/// when it is given a context setter.
class AFCCRAnalyticsEventCreator : public AFCMessageDrivenHandlerBase {
  ENGINE_TYPE(AFCCRAnalyticsEventCreator);

 public:
  void PerformAction() override;
  void CreateAnalyticsEvent() { PerformAction(); }

 private:
  // Settings
  bool _useCR = false;
  Ref<AFCCRAnalyticsContextSetter> _context;
  std::string _cloudResponseKey;
  std::vector<std::string> _parameters;
  std::vector<CloudResponsePath> _cloudPaths;
};

}  // namespace mivo
