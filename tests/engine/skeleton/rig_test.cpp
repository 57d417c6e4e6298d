/*
 * Checks how the JSON of a rig turns into poses, pictures and errors. A test adds what it needs to
 * the base rig as a second file, sets an animation to an exact time, and compares bone places or
 * sprite names with numbers worked out from the base rig. Files that are meant to fail go through
 * Validate, whose message must give the file, the place and the reason.
 */
#include "engine/skeleton/doll_test.h"
#include "engine/skeleton/timeline.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::ThrowsMessage;

class RigTest : public DollTest {
 protected:
  // Clears the tracks first, so that the animation shown before has no share in the pose. Refresh
  // then poses without letting time pass, so the animation stands exactly at the given time.
  void PoseAt(std::string_view animation, float time) {
    Doll().ClearTracks();
    Doll().SetAnimation(0, animation)->SetTrackTime(time);
    Doll().Refresh();
  }
};

TEST_F(RigTest, ARestAngleTurnsTheBoneButNotWhatHangsOnIt) {
  EXPECT_THAT(PlaceOf("Hand_L"), IsNear({1.5, 1}));
  EXPECT_THAT(PlaceOf("Hand_R"), IsNear({-1.5, 1}));
  EXPECT_NEAR(Doll().FindBone("Arm_L")->GetRotation(), -30, 1e-3);
  EXPECT_NEAR(Doll().FindBone("Arm_R")->GetRotation(), -150, 1e-3);

  PoseAt("ArmUp", 0);
  // A turn by a pose, unlike a rest angle, carries the hand along: its offset of (1, 0) from the
  // arm at (0.5, 1) becomes (0, 1). The arm's own angle is -30 + 90 = 60.
  EXPECT_THAT(PlaceOf("Hand_L"), IsNear({0.5, 2}));
  EXPECT_NEAR(Doll().FindBone("Arm_L")->GetRotation(), 60, 1e-3);
}

TEST_F(RigTest, AnimationsBuildOnPosesAndOnEachOther) {
  AddToRig(R"({
    "poses": { "cheer": { "Arm_L": -90, "use": ["armUp", "armUp mirrored"] } },
    "animations": {
      "Cheer": { "pose": "cheer" },
      "Both": { "pose": { "Arm_*": 90, "Body": { "scaleY": 2 } } },
      "There and back": { "pose": { "Body": { "x": 10 } },
                          "keys": [[1, { "Body": { "x": 110 } }], [2, "hold"], [3, "rest", "step"]] },
      "Sway": { "length": 4, "waves": { "Body.x": { "by": 100, "during": [2, 4] }, "Body.y": { "by": 100, "shape": "hop" } } },
      "Other arm": { "from": "ArmUp mirrored" },
      "Slow fall": { "from": "Rise reversed", "length": 4, "pose": { "Body": { "y": 10 } } },
      "Bounce": { "length": 3, "with": ["Aside mirrored", { "play": "Rise", "times": 2, "during": [1, 2] }] }
    }
  })");
  // Cheer's own -90 holds over the 90 of the armUp that it uses. In Both, the raised hand is 1.5
  // above Body, doubled to 3, and 0.5 + 3 = 3.5. The "rest" in There and back is the animation's
  // own pose with x at 10, not the bare rig, and "step" holds 1.1 until 3 s. Sway's hop at 1 of 4
  // s is the sine of 45 degrees, 0.7071, above 0.5.
  const struct {
    const char* animation;
    float time;
    const char* bone;
    Vector2 place;
  } kCases[] = {
      {"Cheer", 0, "Hand_L", {0.5, 0}},
      {"Cheer", 0, "Hand_R", {-0.5, 2}},
      {"Both", 0, "Hand_R", {-0.5, 3.5}},
      {"There and back", 0, "Body", {0.1, 0.5}},
      {"There and back", 0.25, "Body", {0.2464, 0.5}},
      {"There and back", 2.9, "Body", {1.1, 0.5}},
      {"There and back", 3, "Body", {0.1, 0.5}},
      {"Sway", 1, "Body", {0, 1.2071}},
      {"Sway", 3.5, "Body", {-1, 0.8827}},
      {"Other arm", 0.5, "Hand_R", {-0.5, 2}},
      {"Other arm", 0.5, "Hand_L", {1.5, 1}},
      {"Slow fall", 1, "Body", {0, 1.35}},
      {"Slow fall", 9, "Body", {0, 0.6}},
      {"Bounce", 0.9, "Body", {-1, 0.5}},
      {"Bounce", 1.75, "Body", {-1, 1}},
  };
  // Slow fall at 1 s is Rise at 0.75 plus its own pose: 0.5 + 0.75 + 0.1 = 1.35. Bounce fits two
  // rounds of Rise into 1 s, so 1.75 is the middle of the second: 0.5 + 0.5 = 1.
  for (const auto& [animation, time, bone, place] : kCases) {
    PoseAt(animation, time);
    EXPECT_THAT(PlaceOf(bone), IsNear(place)) << animation << " at " << time;
  }

  std::vector<std::pair<float, std::string>> events;
  for (const AnimationEvent& event : Doll().FindAnimation("Slow fall")->GetEvents()) {
    events.emplace_back(event.time, event.name);
  }
  // Reversed and stretched to 4 s, an event at t comes at 4 * (1 - t), so Half moves from 0.5 to
  // 2.
  EXPECT_THAT(events, ElementsAre(Pair(0, "Top"), Pair(2, "Half"), Pair(4, "Go")));
}

TEST_F(RigTest, ASwingThatPlaysForAWhileGrowsAndDiesAwayWithoutAJump) {
  AddToRig(R"({
    "animations": {
      "Swing": { "length": 1, "waves": { "Body.x": { "by": 100, "phase": 0.25 } } },
      "Swinging for a while": { "length": 3, "waves": { "Body.x": { "by": 100, "phase": 0.25, "during": [1, 2] } } },
      "Playing along for a while": { "length": 3, "with": [{ "play": "Swing", "during": [1, 2] }] }
    }
  })");
  constexpr float kFrame = 1.0f / 60;
  for (const char* animation : {"Swinging for a while", "Playing along for a while"}) {
    // With a phase of 0.25 a plain sine would begin at its peak, and Body would leap by 1 at the
    // edge.
    for (const float edge : {1.0f, 2.0f}) {
      PoseAt(animation, edge);
      EXPECT_NEAR(PlaceOf("Body").x, 0, 1e-3) << animation << " at " << edge;
      PoseAt(animation, edge + (edge == 1 ? kFrame : -kFrame));
      EXPECT_LT(std::abs(PlaceOf("Body").x), 0.1f) << animation << " a frame inside " << edge;
    }
    PoseAt(animation, 1.5f);
    // In the middle the wave has its full strength: 0.5 + 0.25 is three quarters of a round, where
    // the sine is -1.
    EXPECT_NEAR(PlaceOf("Body").x, -1, 1e-3) << animation;
  }
  // Over the whole of an animation, a swing keeps its phase, so that a loop runs on smoothly.
  PoseAt("Swing", 0);
  EXPECT_NEAR(PlaceOf("Body").x, 1, 1e-3);
}

TEST_F(RigTest, WhatAnAnimationItselfShowsHoldsOverWhatItPlaysAlong) {
  AddToRig(R"({ "animations": { "Hide": { "length": 2, "with": ["Blink"], "keys": [[1, { "Eyes": null }]] } } })");
  Doll().SetSkin("Eyes");
  PoseAt("Hide", 0.5);
  EXPECT_THAT(Pictures(), ElementsAre("doll/bare", "doll/open"));
  // This time lies between Blink's keys at 0.8 and 0.9. From 1 s on, Hide's own null for Eyes
  // holds instead.
  PoseAt("Hide", 0.85);
  EXPECT_THAT(Pictures(), ElementsAre("doll/bare", "doll/closed"));
  PoseAt("Hide", 1.85);
  EXPECT_THAT(Pictures(), ElementsAre("doll/bare"));
  EXPECT_THAT(Doll().FindAnimation("Hide")->GetTimelines().at(0)->GetAttachmentNames(), ElementsAre("closed"));
}

TEST_F(RigTest, ListsThePosedSpritesOfASetOfSkins) {
  AddToRig(R"({
    "slots": { "Cape": { "bone": "Body", "before": "Torso", "offset": [0, 20], "color": "#ff0" } },
    "skins": { "Hero": { "from": "Shirt/red", "Sleeve_L": null,
                         "Cape": { "sprite": "doll/cape", "rotate": 90, "scale": 2, "color": "#0ff" } } }
  })");
  const std::string skins[] = {"Hero", "Eyes"};
  const auto sprites = Figure::ListPosedSprites(Doll().GetRig(), skins, "Rise", 0.5f);
  // Gives where the point (1, 0) of each sprite lands, so that place, turn, scale and mirroring
  // show in one value. For the cape it becomes (0, 2) by scale and turn. The offset of 0.2 and
  // Body's height of 1, halfway through Rise, make that (0, 3.2). The right sleeve is mirrored and
  // points left: -0.5 - 1 = -1.5.
  const std::pair<std::string, Vector2> kWherePointsRight[] = {
      {"doll/cape", {0, 3.2}}, {"doll/red", {1, 1}}, {"doll/sleeve", {-1.5, 1.5}}, {"doll/open", {1, 2.5}}};
  ASSERT_EQ(sprites.size(), std::size(kWherePointsRight));
  for (size_t i = 0; i < sprites.size(); ++i) {
    EXPECT_EQ(sprites[i].attachment->spriteName, kWherePointsRight[i].first);
    EXPECT_THAT(sprites[i].matrix.TransformPoint(Vector2(1, 0)), IsNear(kWherePointsRight[i].second));
  }
  // The colors of slot and skin are multiplied: #ff0 times #0ff leaves only green.
  EXPECT_EQ(sprites[0].color, Color(0, 1, 0));
}

TEST_F(RigTest, AComposedSkinShowsItsChangesAndFallsBackOnTheDefault) {
  const auto outfit = MakeShared<Skin>("outfit");
  // Set while still empty, so that what is added later must show after a Refresh.
  Doll().SetSkin(outfit);
  outfit->Add(*Doll().FindSkin("Shirt/red"));
  outfit->Add(*Doll().FindSkin("Shirt/blue"));
  Doll().Refresh();
  EXPECT_THAT(Pictures(), ElementsAre("doll/blue", "doll/sleeve", "doll/sleeve"));

  // Removal goes by slot and not by picture: blue had taken the places of red, so its entries go
  // too, and the default's torso shows again.
  outfit->Remove(*Doll().FindSkin("Shirt/red"));
  Doll().Refresh();
  EXPECT_THAT(Pictures(), ElementsAre("doll/bare"));
}

TEST_F(RigTest, AVariantPlaysEachAnimationOfItsFileInAPose) {
  AddToRig(R"({ "variants": { "__Aside": { "Body": { "x": 100 } } },
                "animations": { "Lift": { "keys": [[1, "armUp"]], "events": [[0.5, "Half"]] } } })");
  Doll().SetAnimation(0, "Lift__Aside");
  Doll().Step(1);
  EXPECT_THAT(PlaceOf("Hand_L"), IsNear({1.5, 2}));
  EXPECT_EQ(Doll().FindAnimation("Lift__Aside")->GetEvents().size(), 1);
  // A variant covers only the animations of its own file, and ArmUp is in body.json.
  EXPECT_FALSE(Doll().FindAnimation("ArmUp__Aside"));
}

TEST_F(RigTest, AMistakeNamesItsFileAndPlace) {
  const struct {
    const char* json;
    const char* place;
    const char* reason;
  } kCases[] = {
      {R"({"bones": {"Body": {}}})", "bones.Body", "already defined in rigs/Doll/body.json"},
      {R"({"bones": {"A": {"parent": "B"}, "B": {"parent": "A"}}})", "bones.B.parent", "depends on itself"},
      {R"({"slots": {"Hat": "Head"}})", "slots.Hat", "no bone \"Head\""},
      {R"({"skins": {"Hat": {"Top": "doll/hat"}}})", "skins.Hat.Top", "no slot \"Top\""},
      {R"({"skins": {"Hat": {"Eyes": "lost/hat"}}})", "skins.Hat.Eyes", "no sprite \"lost/hat\""},
      {R"({"poses": {"unused": {"Body": {"turn": 3}}}})", "poses.unused.Body.turn", "no property \"turn\""},
      {R"({"animations": {"A": {"keys": [[1, "wafe"]]}}})", "animations.A.keys[0][1]", "no pose \"wafe\""},
      {R"({"animations": {"A": {"keys": [[2, "rest"], [1, "rest"]]}}})", "keys[1][0]", "between 2 and 2"},
      {R"({"animations": {"A": {"keys": [[1, "rest", "zippy"]]}}})", "keys[0][2]", "no ease \"zippy\""},
      {R"({"animations": {"A": {"waves": {"Body.x": 1}}}})", "animations.A", "needs a \"length\""},
      {R"({"animations": {"A": {"from": "A mirrored"}}})", "animations.A.from", "depends on itself"},
      {R"({"poses": {"wink": {"Eyes": "clsoed"}}})", "poses.wink.Eyes", "no skin has an attachment"},
      {R"({"animation": {}})", "extra.json", "animation"},
  };
  for (const auto& [json, place, reason] : kCases) {
    // Each round writes the same file anew, so a mistake does not carry over into the next.
    AddToRig(json);
    // The callback says which sprites exist, so "lost/hat" fails and no picture files are needed.
    // The message must name extra.json even where Body clashes with the one in body.json.
    EXPECT_THAT([] { Rig::Validate("Doll", [](const std::string& sprite) { return sprite.starts_with("doll/"); }); },
                ThrowsMessage<DataError>(AllOf(HasSubstr("more/extra.json"), HasSubstr(place), HasSubstr(reason))));
  }
}

}  // namespace
