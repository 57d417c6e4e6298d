#pragma once

#include "game/animations/handlers/ca_entries.h"
#include "game/animations/level_ca_parent_handler_base.h"

namespace game {

class GameSoundPlayer;

/// What sets one place's handler apart from the next.
struct PlaceTraits {
  std::string_view folder;
  /// Looped for as long as the character stays there, and between entries that play once.
  std::string_view lockedAnimation{};
  /// Whether a locked character may still take things into its hands.
  bool canHoldItems = false;
  std::vector<LevelCAConfig> entries{};
};

/// A place with a fixed list of entries: a drop area's, or a seat's.
template <std::derived_from<LevelCAParentHandlerBase> Base>
class PlaceHandler : public Base {
 public:
  LevelCAConfigs GetAnimations() override { return _animations; }
  std::string GetFolderName() const override { return std::string(_traits.folder); }
  std::string GetLockedAnimationName() const override { return std::string(_traits.lockedAnimation); }
  bool CanTargetHoldItemsWhileLockedToTarget() const override { return _traits.canHoldItems; }

 protected:
  explicit PlaceHandler(PlaceTraits traits)
      : _traits(std::move(traits)), _animations(CAEntries::Share(_traits.entries)) {}

 private:
  PlaceTraits _traits;
  LevelCAConfigs _animations;
};

using DropAreaHandler = PlaceHandler<LevelCADropAreaHandlerBase>;
using SitAreaHandler = PlaceHandler<LevelCAParentHandlerBase>;

// Drop areas: the character stands, or lies, on the area itself.

class LevelCABrouchureStandDropAreaHandler : public DropAreaHandler {
  ENGINE_TYPE(LevelCABrouchureStandDropAreaHandler);

 public:
  LevelCABrouchureStandDropAreaHandler();
};

class LevelCACashierDropAreaHandler : public DropAreaHandler {
  ENGINE_TYPE(LevelCACashierDropAreaHandler);

 public:
  LevelCACashierDropAreaHandler();
};

class LevelCAExaminationTableDropAreaHandler : public DropAreaHandler {
  ENGINE_TYPE(LevelCAExaminationTableDropAreaHandler);

 public:
  LevelCAExaminationTableDropAreaHandler();
};

class LevelCAMirrorDropAreaHandler : public DropAreaHandler {
  ENGINE_TYPE(LevelCAMirrorDropAreaHandler);

 public:
  LevelCAMirrorDropAreaHandler();
};

/// A low mirror, for looking at one's shoes.
class LevelCAShoesMirrorDropAreaHandler : public DropAreaHandler {
  ENGINE_TYPE(LevelCAShoesMirrorDropAreaHandler);

 public:
  LevelCAShoesMirrorDropAreaHandler();
};

/// A mat at a door.
class LevelCARugDropAreaHandler : public DropAreaHandler {
  ENGINE_TYPE(LevelCARugDropAreaHandler);

 public:
  LevelCARugDropAreaHandler();
};

class LevelCASchoolBoardDropAreaHandler : public DropAreaHandler {
  ENGINE_TYPE(LevelCASchoolBoardDropAreaHandler);

 public:
  LevelCASchoolBoardDropAreaHandler();
};

class LevelCAWeightHeightMeasureDropAreaHandler : public DropAreaHandler {
  ENGINE_TYPE(LevelCAWeightHeightMeasureDropAreaHandler);

 public:
  LevelCAWeightHeightMeasureDropAreaHandler();
};

/// A half ball to balance on.
class LevelCAYogaBouncingChairDropAreaHandler : public DropAreaHandler {
  ENGINE_TYPE(LevelCAYogaBouncingChairDropAreaHandler);

 public:
  LevelCAYogaBouncingChairDropAreaHandler();
};

class LevelCAYogaMatDropAreaHandler : public DropAreaHandler {
  ENGINE_TYPE(LevelCAYogaMatDropAreaHandler);

 public:
  LevelCAYogaMatDropAreaHandler();
};

// Seats: the character sits on the seat's area.

/// The piano sounds for as long as an entry plays.
class LevelCAPianoSitAreaHandler : public SitAreaHandler {
  ENGINE_TYPE(LevelCAPianoSitAreaHandler);

 public:
  LevelCAPianoSitAreaHandler();

  void OnAnimationBegin(ICATarget& target, const LevelCAConfig& config) override;
  void OnAnimationEnd(ICATarget& target) override;

 private:
  Ref<GameSoundPlayer> _soundPlayer;
};

class LevelCAStudentDeskSitAreaHandler : public SitAreaHandler {
  ENGINE_TYPE(LevelCAStudentDeskSitAreaHandler);

 public:
  LevelCAStudentDeskSitAreaHandler();
};

class LevelCAToiletSitAreaHandler : public SitAreaHandler {
  ENGINE_TYPE(LevelCAToiletSitAreaHandler);

 public:
  LevelCAToiletSitAreaHandler();
};

}  // namespace game
