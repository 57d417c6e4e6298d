#pragma once

#include "game/level/areas/drop/level_1d_drop_area.h"
#include "game/level/areas/drop/level_single_item_drop_area.h"

namespace game {

// Drop areas that take one kind of thing only, or that relax a rule of the plain area.

/// Stored as its number.
ENGINE_ENUM(LakeHangedItemType, None, Paddle, Paddleboard, Kayak);

/// Tells the lake's hangers what a thing is.
class LevelLakeHangedItemHandler : public Component {
  ENGINE_TYPE(LevelLakeHangedItemHandler);

 public:
  LakeHangedItemType CampsiteHangedItemType() const { return _campsiteHangedItemType; }

 private:
  // Settings
  LakeHangedItemType _campsiteHangedItemType = LakeHangedItemType::None;
};

/// A holder for one ice-cream cone.
class LevelConeConsumerArea : public LevelSingleItemDropArea {
  ENGINE_TYPE(LevelConeConsumerArea);

 public:
  bool CanConsumeItem(LevelItem& item) override;
};

/// The hook in a key box, for the underwater chest's key.
class LevelKeyBoxKeyArea : public LevelSingleCenteredItemDropArea {
  ENGINE_TYPE(LevelKeyBoxKeyArea);

 public:
  bool CanConsumeItem(LevelItem& item) override;
};

/// A bucket that holds a mop.
class LevelBucketDropArea : public LevelSingleItemDropArea {
  ENGINE_TYPE(LevelBucketDropArea);

 public:
  bool CanConsumeItem(LevelItem& item) override;
};

/// The tray of a toy machine, where its capsules come out.
class LevelGachaponMachineCapsuleDropArea : public Level1DDropArea {
  ENGINE_TYPE(LevelGachaponMachineCapsuleDropArea);

 public:
  bool CanConsumeItem(LevelItem& item) override;
};

/// A hanger by the lake for one paddle, paddleboard or kayak, whichever it is made for.
class LevelLakeHangerArea : public LevelSingleItemDropArea {
  ENGINE_TYPE(LevelLakeHangerArea);

 public:
  bool CanConsumeItem(LevelItem& item) override;

 private:
  // Settings
  LakeHangedItemType _campsiteHangedItemType = LakeHangedItemType::None;
};

/// The deck of a skateboard that lies about: one character may stand on it.
class LevelSkateboardArea : public LevelDropArea {
  ENGINE_TYPE(LevelSkateboardArea);

 public:
  bool CanConsumeItem(LevelItem& item) override;
  bool CanConsumeCharacters() const override { return true; }
};

/// A plain area on which things may overlap.
class LevelDropAllowOverlappingItemsArea : public LevelDropArea {
  ENGINE_TYPE(LevelDropAllowOverlappingItemsArea);

 public:
  bool ShouldAllowOverlappingItems() const override { return true; }
};

/// A serving dish's place for its lid.
class LevelSalverLidArea : public LevelSingleItemDropArea {
  ENGINE_TYPE(LevelSalverLidArea);

 public:
  bool CanConsumeItem(LevelItem& item) override;
};

}  // namespace game
