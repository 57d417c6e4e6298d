/*
 * Drives tabs, a button, an animated toggle and a slider with simulated taps, presses and drags,
 * then reads back their state. The scenes are JSON that Add puts on a canvas of 1000 by 500
 * centred on (500, 250); Add also runs a frame, so the controls have had one before a test touches
 * them. Listeners write what they hear into local vectors, which lets a test check the order of
 * the reports as well as the end state.
 */
#include "engine/ui/controls/toggle.h"
#include "engine/input/event_system.h"
#include "engine/render/sprite.h"
#include "engine/tween/animator.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/sprite_image.h"
#include "ui_test.h"

namespace {

/// Three tabs side by side in a group, each with a check mark.
constexpr std::string_view kTabs = R"({"name": "Tabs", "rect": [300, 100], "components": {"ToggleGroup": {}},
  "children": [
    {"name": "A", "position": [-100, 0], "rect": [100, 100], "image": "#fff",
     "components": {"Toggle": {"_group": "..", "_mark": "Mark", "_isOn": true}},
     "children": [{"name": "Mark", "rect": [20, 20], "image": {"color": "#000", "raycastTarget": false}}]},
    {"name": "B", "position": [0, 0], "rect": [100, 100], "image": "#fff",
     "components": {"Toggle": {"_group": "..", "_mark": "Mark",
                               "_onValueChanged": [{"target": "../Lamp", "call": "SceneObject.SetActive"}]}},
     "children": [{"name": "Mark", "rect": [20, 20], "image": {"color": "#000", "raycastTarget": false}}]},
    {"name": "C", "position": [100, 0], "rect": [100, 100], "image": "#fff",
     "components": {"Toggle": {"_group": "..", "_mark": "Mark"}},
     "children": [{"name": "Mark", "rect": [20, 20], "image": {"color": "#000", "raycastTarget": false}}]},
    {"name": "Lamp", "active": false}]})";

class UiKitControlsTest : public UiTest {
 protected:
  /// Which of the tabs are on, as their names.
  static std::string On() {
    // The names are joined in the fixed order A, B, C, so an empty string means that none is on,
    // and two toggles on at once would show up as, say, "AC".
    std::string on;
    for (const char* name : {"A", "B", "C"}) {
      if (Find<Toggle>(fmt::format("Tabs/{}", name))->IsOn()) on += name;
    }
    return on;
  }
  static float MarkAlpha(std::string_view tab) { return Find<Graphic>(fmt::format("Tabs/{}/Mark", tab))->GetTint().a; }
};

TEST_F(UiKitControlsTest, AGroupKeepsOneToggleOnAndATapMovesIt) {
  Add(kTabs);
  std::vector<std::string> changes;
  for (const char* name : {"A", "B", "C"}) {
    // The listener takes name by value because it runs after the loop variable has moved on, and
    // changes by reference so that the three toggles write to one record.
    Find<Toggle>(fmt::format("Tabs/{}", name))->OnValueChanged.Add(TheRun(), [&changes, name](bool isOn) {
      changes.push_back(fmt::format("{}{}", name, isOn ? "+" : "-"));
    });
  }
  EXPECT_EQ(On(), "A");
  Tap("Tabs/B");
  Advance(0.2s);
  EXPECT_EQ(On(), "B");
  // The toggle that goes off reports before the one that comes on.
  EXPECT_THAT(changes, testing::ElementsAre("A-", "B+"));
  EXPECT_TRUE(Find("Tabs/Lamp")->IsActiveSelf()) << "its data binds the value";
  EXPECT_FLOAT_EQ(MarkAlpha("A"), 0);
  EXPECT_FLOAT_EQ(MarkAlpha("B"), 1);

  Tap("Tabs/B");
  EXPECT_EQ(On(), "B") << "the last one on stays on";

  // Once the group allows it, the same tap that changed nothing above turns B off and leaves the
  // group with none on.
  Find<ToggleGroup>("Tabs")->SetAllowSwitchOff(true);
  Tap("Tabs/B");
  EXPECT_EQ(On(), "");
  EXPECT_FALSE(Find("Tabs/Lamp")->IsActiveSelf());
  // If this call notified, the last entry would be "C+" and no longer B's.
  Find<Toggle>("Tabs/C")->SetIsOnWithoutNotify(true);
  EXPECT_EQ(changes.back(), "B-");
}

TEST_F(UiKitControlsTest, AGroupThatDataLeftWithTwoOnOrNoneMendsItAtTheStart) {
  std::string both(kTabs);
  constexpr std::string_view kMarkOfC = R"("_mark": "Mark"})";
  // The search starts at C's name so that the edit lands in C's toggle. A is already on in the
  // data, so the group loads with A and C on, and A is the one that stays.
  both.replace(both.find(kMarkOfC, both.find(R"("name": "C")")), kMarkOfC.size(), R"("_mark": "Mark", "_isOn": true})");
  Add(both);
  EXPECT_EQ(On(), "A");

  Find("Tabs")->Destroy();
  std::string none(kTabs);
  // 15 is the length of the text being cut, comma included; the two must change together or the
  // JSON breaks.
  none.replace(none.find(R"(, "_isOn": true)"), 15, "");
  Add(none);
  EXPECT_EQ(On(), "A");
}

TEST_F(UiKitControlsTest, APressSelectsAControlAndAPressElsewhereDeselectsIt) {
  Add(R"({"name": "Icon", "position": [-200, 0], "rect": [100, 100], "image": "#fff",
          "components": {"Button": {"_transition": "SpriteSwap", "_selectedSprite": "ui/sound-on"}}})");
  // Back has an image to catch the tap but no control of its own, so a tap on it leaves nothing
  // selected.
  Add(R"({"name": "Back", "position": [200, 0], "rect": [100, 100], "image": "#fff"})");
  const auto icon = Find<Button>("Icon");
  Tap("Icon");
  const auto system = EventSystem::Current();
  ASSERT_TRUE(system);
  EXPECT_EQ(system->GetSelectedObject(), Find("Icon"));
  EXPECT_EQ(icon->GetState(), Selectable::State::Selected);
  EXPECT_EQ(Find<SpriteImage>("Icon")->GetOverrideSprite(), icon->GetSprite(Selectable::State::Selected));
  // Without this check the comparison above would also pass if both sprites were null.
  EXPECT_TRUE(icon->GetSprite(Selectable::State::Selected));

  Tap("Back");
  EXPECT_FALSE(system->GetSelectedObject());
  EXPECT_EQ(icon->GetState(), Selectable::State::Normal);
  EXPECT_FALSE(Find<SpriteImage>("Icon")->GetOverrideSprite());
}

TEST_F(UiKitControlsTest, AnAnimationTransitionSetsTheTriggerOfItsState) {
  Add(R"({"name": "Tab", "rect": [100, 100], "image": "#fff", "components": {
    "Animator": {"_states": [{"name": "Normal"}, {"name": "Pressed"}, {"name": "Selected"}, {"name": "Disabled"}],
                 "_transitions": [{"trigger": "Normal", "to": "Normal"}, {"trigger": "Pressed", "to": "Pressed"},
                                  {"trigger": "Selected", "to": "Selected"}, {"trigger": "Disabled", "to": "Disabled"}]},
    "Toggle": {"_transition": "Animation", "_pressedTrigger": "Pressed"}}})");
  const auto animator = Find<Animator>("Tab");
  Press("Tab");
  Step(2);
  EXPECT_EQ(animator->GetCurrentState(), "Pressed");
  Release();
  Step(2);
  // The press also selected the toggle, so letting go leads to Selected and not back to Normal.
  EXPECT_EQ(animator->GetCurrentState(), "Selected");
  Find<Toggle>("Tab")->SetInteractable(false);
  Step(2);
  EXPECT_EQ(animator->GetCurrentState(), "Disabled");
  EXPECT_EQ(Find<Toggle>("Tab")->GetTrigger(Selectable::State::Selected), "Selected");
}

TEST_F(UiKitControlsTest, ASliderFollowsThePointerInWholeStepsAndFillsToItsValue) {
  Add(R"({"name": "Stars", "rect": [500, 40], "image": "#fff", "components": {"Slider": {
      "_fill": "Fill", "_handle": "Knob", "_maxValue": 5, "_wholeNumbers": true, "_value": 2}}, "children": [
    {"name": "Fill", "rect": {"anchor": "stretch"}, "image": {"color": "#f80", "raycastTarget": false}},
    {"name": "Knob", "rect": {"anchor": "stretch-y", "width": 20}, "image": {"color": "#000", "raycastTarget": false}}]})");
  const auto slider = Find<Slider>("Stars");
  // The bar is 500 wide and spans x from 250 to 750, so the value 2 of 5 fills 2 / 5 * 500 = 200
  // units from its left edge.
  EXPECT_EQ(Box("Stars/Fill"), (Rect{250, 230, 200, 40}));

  std::vector<float> values;
  slider->OnValueChanged.Add(TheRun(), [&](float value) { values.push_back(value); });
  // (640 - 250) / 500 * 5 is 3.9, which whole steps round to 4; press and release together report
  // it once.
  Tap(Vector2(640, 250));
  EXPECT_THAT(values, testing::ElementsAre(4));
  Drag(Vector2(640, 250), Vector2(100, 250));
  EXPECT_FLOAT_EQ(slider->GetValue(), 0);
  Step();
  // At 0 the knob, 20 wide, is centred on the bar's left edge: 250 - 10 = 240.
  EXPECT_EQ(Box("Stars/Knob"), (Rect{240, 230, 20, 40}));

  // Values beyond either end must be brought into the range. NaN fails both comparisons below, so
  // it must not be stored either.
  for (const float odd : {7.0f, -1.0f, std::nanf("")}) {
    slider->SetValue(odd);
    EXPECT_GE(slider->GetValue(), 0);
    EXPECT_LE(slider->GetValue(), 5);
  }
  slider->SetInteractable(false);
  // A slider that listened would go to 5 here, as (740 - 250) / 100 is 4.9.
  Tap(Vector2(740, 250));
  EXPECT_FLOAT_EQ(slider->GetValue(), 0);
}

}  // namespace
