#pragma once

#include "game/level/tags/level_tags.h"

namespace game {

class LevelItem;

/// Narrows what the consumer area on its object accepts.
class LevelComsumerAreaConditionBase : public Component {
  ENGINE_TYPE(LevelComsumerAreaConditionBase);

 protected:
  void OnCreate() override;
  /// Asked only about items that nothing has refused yet.
  virtual bool CanConsumeItem(LevelItem& item) const = 0;
};

class LevelConsumerAreaLabelConditionHandler : public LevelComsumerAreaConditionBase {
  ENGINE_TYPE(LevelConsumerAreaLabelConditionHandler);

  bool CanConsumeItem(LevelItem& item) const override;

  // Settings
  std::string _label;
};

class LevelConsumerAreaTagConditionHandler : public LevelComsumerAreaConditionBase {
  ENGINE_TYPE(LevelConsumerAreaTagConditionHandler);

  bool CanConsumeItem(LevelItem& item) const override;

  // Settings
  LevelTagTestType _testType = LevelTagTestType::None;
  std::vector<LevelTagType> _tags;
};

/// Keeps characters and animals out, also of the areas of the items inside: nobody goes in the oven on a tray.
class LevelConsumerAreaNoLivingBeingHandler : public LevelComsumerAreaConditionBase {
  ENGINE_TYPE(LevelConsumerAreaNoLivingBeingHandler);

 public:
  static bool CarriesLivingBeing(LevelItem& item);

 private:
  bool CanConsumeItem(LevelItem& item) const override { return !CarriesLivingBeing(item); }
};

}  // namespace game
