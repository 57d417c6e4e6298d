/*
 * Gives the skeleton tests a small rig with round numbers and short ways to ask where a bone is
 * and which sprites show. Files must be added before the first call that reaches Doll(), as that
 * loads the rig and keeps the skeleton for the rest of the test.
 */
#pragma once

#include "engine/skeleton/skeleton.h"
#include "support/app_test.h"

/// Provides the rig "Doll": a body with two arms, to which a test may add a file before it is first used.
class DollTest : public AppTest {
 protected:
  DollTest() {
    // A "*" stands for both L and R, with R mirrored, and 100 in the file is 1 in the scene:
    // Hand_* at [150, 100] puts Hand_L at (1.5, 1) and Hand_R at (-1.5, 1).
    AddFile("rigs/Doll/body.json", R"({
      "mix": 0.2,
      "bones": {
        "Hand_*": { "parent": "Arm_*", "at": [150, 100] },
        "Arm_*": { "parent": "Body", "at": [50, 100], "angle": -30 },
        "Body": { "at": [0, 50], "angle": 90 }
      },
      "slots": { "Torso": "Body", "Sleeve_*": "Arm_*", "Eyes": { "bone": "Body", "at": [0, 200] } },
      "skins": {
        "default": { "Torso": "doll/bare", "Eyes:closed": "doll/closed" },
        "Eyes": { "Eyes": "doll/open" },
        "Shirt/{}": { "each": ["red", "blue"], "Torso": "doll/{}", "Sleeve_*": "doll/sleeve" }
      },
      "poses": { "armUp": { "Arm_L": 90 } },
      "animations": {
        "Rise": { "keys": [[1, { "Body": { "y": 100 } }, "linear"]], "events": [[0, "Go"], [0.5, "Half", 2], [1, "Top"]] },
        "Aside": { "length": 1, "pose": { "Body": { "x": 100 } } },
        "ArmUp": { "length": 1, "pose": "armUp" },
        "Blink": { "length": 1, "keys": [[0.8, { "Eyes": "closed" }], [0.9, "rest"]] }
      }
    })");
  }

  void AddToRig(std::string json) { AddFile("rigs/Doll/more/extra.json", std::move(json)); }

  Skeleton& Doll() {
    if (!_doll) _doll.emplace(Resources::LoadOrThrow<Rig>("Doll"));
    return *_doll;
  }

  Vector2 PlaceOf(std::string_view bone) { return Doll().FindBone(bone)->GetPosition(); }

  // A sprite shown in two slots is named twice, as the sleeve is.
  std::vector<std::string> Pictures() {
    std::vector<std::string> names;
    for (const PosedSprite& posed : Doll().ListPosedSprites()) names.push_back(posed.attachment->spriteName);
    return names;
  }

 private:
  std::optional<Skeleton> _doll;
};
