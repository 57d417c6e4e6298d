#pragma once

#include <string>
#include <vector>

#include "features/kit/core/afc_condition_handler_base.h"
#include "features/kit/core/afc_fallback_handler.h"
#include "support/app_test.h"

namespace mivo {

/// What configured events of a test template have called, in order: `{"call": "KitProbe.Hit", "with": "met"}`.
class KitProbe : public Component {
  ENGINE_TYPE(KitProbe);

 public:
  static inline PerRun<std::vector<std::string>> Hits;

  void Hit(std::string label) { Hits.push_back(std::move(label)); }
};

/// A kit component whose action only counts.
class KitCountingHandler : public AFCMessageDrivenHandlerBase {
  ENGINE_TYPE(KitCountingHandler);

 public:
  void PerformAction() override { ++actions; }

  int actions = 0;
};

/// A condition set by the test, which counts how often it was asked.
class KitFixedCondition : public AFCConditionHandlerBase {
  ENGINE_TYPE(KitFixedCondition);

 public:
  bool IsConditionMet() override {
    ++evaluations;
    return _isMet;
  }

  bool _isMet = false;
  int evaluations = 0;
};

/// Content that can come from the server or from the app.
class KitLocalContentProbe : public Component, public IAFCLocalContentUser {
  ENGINE_TYPE(KitLocalContentProbe);

 public:
  void UseLocalContent() override { usesLocalContent = true; }

  bool usesLocalContent = false;
};

}  // namespace mivo
