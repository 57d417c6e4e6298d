// Held items that a skin of the avatar draws while they are used.

#include "game/animations/handlers/held_item_handler.h"
#include "game/animations/level_ca_hiding_handlers.h"
#include "game/content/sport/level_bs_hoop.h"

namespace game {

using namespace CAEntries;
using SkinnedItemHandler = HeldItemHandler<LevelCAItemWithSkinHandlerBase>;

// The skin comes from an index set per handler, while the animations are the same for every
// controller.
class LevelCAGamingControllerItemHandler : public SkinnedItemHandler {
  ENGINE_TYPE(LevelCAGamingControllerItemHandler);

 public:
  // HeldItemHandler is the template base's own name as seen from inside a derived class, so it
  // means the same base as the SkinnedItemHandler alias.
  LevelCAGamingControllerItemHandler()
      : HeldItemHandler({.folder = "Gaming_Controller", .entries = {Loop("Play_With_Console_Remote_Control")}}) {}

  // Built anew on each call from the current index: 0 gives "Gaming_Controllers/controller_0".
  std::string GetSkinName() const override { return fmt::format("Gaming_Controllers/controller_{}", _skinIndex); }

 private:
  int _skinIndex = 0;
};

class LevelCAStressBallItemHandler : public SkinnedItemHandler {
  ENGINE_TYPE(LevelCAStressBallItemHandler);

 public:
  LevelCAStressBallItemHandler()
      : HeldItemHandler({.folder = "Stressball",
                         .hand = CharacterHandType::RightHand,
                         .entries = {Loop("Stressball_1"), Loop("Stressball_2"), Loop("Stressball_3")}}) {}

  // The index alone is the last part of the name, so 2 gives "Stressballs/2".
  std::string GetSkinName() const override { return fmt::format("Stressballs/{}", _skinIndex); }

 private:
  int _skinIndex = 0;
};

class LevelCAYogaBlockItemHandler : public SkinnedItemHandler {
  ENGINE_TYPE(LevelCAYogaBlockItemHandler);

 public:
  LevelCAYogaBlockItemHandler()
      : HeldItemHandler(
            {.folder = "Gym_Block", .entries = {Loop("Block_Unique_Loop_1"), Loop("Block_Unique_Loop_2")}}) {}

  std::string GetSkinName() const override { return "Blocks/1"; }
};

class LevelCAYogaGongItemHandler : public SkinnedItemHandler {
  ENGINE_TYPE(LevelCAYogaGongItemHandler);

 public:
  LevelCAYogaGongItemHandler()
      : HeldItemHandler({.folder = "Gong", .hand = CharacterHandType::LeftHand, .entries = {Once("Gong")}}) {}

  std::string GetSkinName() const override { return "Gong/gong_1"; }
};

/// Dribbles anywhere, and shoots only where there is a hoop to shoot at.
class LevelCABasketBallItemHandler : public LevelCAItemWithSkinHandlerBase {
  ENGINE_TYPE(LevelCABasketBallItemHandler);

 public:
  // The hoop list is read on each call, so the answer can change while the ball is held. A caller
  // that needs a list independent of the hoops has GetAllAnimations.
  LevelCAConfigs GetAnimations() override { return LevelBSHoop::List.empty() ? _dribbles : _dribblesAndShots; }
  LevelCAConfigs GetAllAnimations() override { return _dribblesAndShots; }
  std::string GetFolderName() const override { return "Basketball"; }
  std::string GetSkinName() const override { return _characterBallSkinName; }

 private:
  // Dribbles come first in both lists, so they keep places 0 to 2 with or without the shots, which
  // take 3 to 5. Adding a shot ahead of them would break that match.
  static LevelCAConfigs MakeEntries(bool withShots) {
    std::vector<LevelCAConfig> entries = {Loop("Ball_Dribbling_1"), Loop("Ball_Dribbling_2"), Loop("Ball_Dribbling_3")};
    if (withShots) {
      // A shot plays once, whereas the dribbles loop.
      for (const char* shot : {"Shoot_1", "Shoot_2", "Shoot_3"}) entries.push_back(Once(shot));
    }
    return Share(entries);
  }

  std::string _characterBallSkinName = "Basketballs/ball";

  // Made once, so that an entry handed out stays alive as long as the handler does.
  LevelCAConfigs _dribbles = MakeEntries(false);
  // Has its own entry objects, dribbles included, so a dribble from this list is not the same
  // object as its namesake in _dribbles. Compare entries by name, not by pointer, across the two.
  LevelCAConfigs _dribblesAndShots = MakeEntries(true);
};

// The parent named in these registrations is LevelCAItemWithSkinHandlerBase, even where the
// HeldItemHandler template stands between it and the class.
REGISTER_COMPONENT(LevelCABasketBallItemHandler, LevelCAItemWithSkinHandlerBase, _characterBallSkinName);
REGISTER_COMPONENT(LevelCAGamingControllerItemHandler, LevelCAItemWithSkinHandlerBase, _skinIndex);
REGISTER_COMPONENT(LevelCAStressBallItemHandler, LevelCAItemWithSkinHandlerBase, _skinIndex);
REGISTER_COMPONENT(LevelCAYogaBlockItemHandler, LevelCAItemWithSkinHandlerBase);
REGISTER_COMPONENT(LevelCAYogaGongItemHandler, LevelCAItemWithSkinHandlerBase);

}  // namespace game
