/*
 * Tests the parental gate's keypad by tapping in birth years and reading three results: the slots
 * on show, the calls that reach a probe component, and the Passed or Failed records in the
 * analytics queue. The fixture spawns the shipped keypad with the probe on the same object and
 * wires the gate's event to it by name. Some tests call the buttons' static actions directly,
 * which reach the keypad without a tap on a key.
 */
#include "features/parental_gate/addressables_parental_gate_keypad.h"

#include <nlohmann/json.hpp>

#include "cloud/analytics/analytics_manager.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "support/game_test.h"

namespace {

using mivo::AddressablesParentalGateKeypad;
using testing::ElementsAre;
using testing::IsEmpty;

/// Notes when a screen's gate lets a grown-up through, and what the slots showed at that moment.
class GatePassProbe : public Component {
  ENGINE_TYPE(GatePassProbe);

 public:
  // Joins the texts of all slots, so shownOnPass stays empty only if the row was cleared before
  // the event ran. It adds up over passes, and one late clearing would show at the end.
  void Pass() {
    for (const Ref<Text>& text : GetObject().Find("Year")->GetComponentsInChildren<Text>()) {
      shownOnPass += text->GetText();
    }
    ++passes;
  }
  int passes = 0;
  std::string shownOnPass;
};

// Naming Pass here lets the spawned JSON refer to it as GatePassProbe.Pass.
REGISTER_COMPONENT(GatePassProbe, Component, Pass);

/// The shipped keypad on a canvas, whose gate calls the probe. The calendar shows 2026.
class ParentalGateKeypadTest : public testing_support::GameTest {
 protected:
  void OnLaunched() override {
    GameTest::OnLaunched();
    Spawn(R"({"components": {"EventSystem": {}}})");
    SceneObject& canvas = Spawn(R"({"name": "Canvas", "canvas": {}})");
    Spawn(R"({"name": "Keypad", "from": "MivoCore/Kit/ParentalGateKeypad", "components": {"GatePassProbe": {},
              "AddressablesParentalGateKeypad": {"_onDateValidEvent": [{"target": "/", "call": "GatePassProbe.Pass"}]}}})",
          {.parent = canvas});
    Step();
  }

  static GatePassProbe& Probe() { return *Find<GatePassProbe>("Keypad"); }
  // Taps the key objects by name, so the digit 7 goes to Key7. The fourth digit completes the year
  // and has it judged at once, with no confirming key.
  void Type(std::string_view digits) {
    for (const char digit : digits) Tap(fmt::format("Key{}", digit));
  }
  // An empty slot adds nothing to the text, so an empty result means that no digit is on show.
  static std::string Slots() {
    std::string shown;
    for (int i = 1; i <= 4; ++i) shown += Find<Text>(fmt::format("Keypad/Year/Digit{}/Label", i))->GetText();
    return shown;
  }
  /// The items of the gate's user-interaction records, in order.
  static std::vector<std::string> GateRecords() {
    std::vector<std::string> found;
    for (const mivo::QueueItem& item : mivo::AnalyticsManager::Instance->QueueManager.GetQueueItems()) {
      const nlohmann::ordered_json record = item.CreateObject();
      if (record.at("type") != static_cast<int>(mivo::EventType::UserInteraction)) continue;
      // The data is searched as text, which finds the gate's name wherever it stands in the
      // record.
      if (record.at("data").dump().find("Parental_Gate") != std::string::npos)
        found.push_back(record.at("data").dump());
    }
    return found;
  }
};

TEST_F(ParentalGateKeypadTest, OnlyAnAgeBetween18And120ByYearPasses) {
  // The years sit on both sides of each limit. In 2026, 2007 gives 19 and 1907 gives 119, which
  // pass; 2008 gives 18 and 1906 gives 120, which do not. Both limits are therefore outside the
  // range, and only the year counts, not the birthday.
  const std::pair<std::string_view, bool> cases[] = {
      {"2007", true}, {"1907", true}, {"2008", false}, {"1906", false}, {"0000", false}};
  for (const auto& [year, passes] : cases) {
    const int before = Probe().passes;
    const float restingX = Find("Keypad")->GetLocalPosition().x;
    Type(year);
    EXPECT_EQ(Probe().passes, before + (passes ? 1 : 0)) << year;
    EXPECT_EQ(Slots(), "") << year << ": the row starts over, whatever the result";
    if (!passes) {
      // Looks in the middle of the shake. A quarter of a second after the last digit the keypad
      // must be back exactly where it was, or the next year would start from a shifted place.
      Advance(0.05s);
      EXPECT_NE(Find("Keypad")->GetLocalPosition().x, restingX) << year << " shakes the keypad";
    }
    Advance(0.2s);
    EXPECT_FLOAT_EQ(Find("Keypad")->GetLocalPosition().x, restingX) << year;
  }
  EXPECT_EQ(Probe().shownOnPass, "") << "the slots are empty before the screen's event runs";
  // Each of the five years leaves one record, from 2007, which passes, to 0000, which fails.
  EXPECT_EQ(GateRecords().size(), 5u);
  EXPECT_EQ(GateRecords().front(), R"(["Parental_Gate","Passed"])");
  EXPECT_EQ(GateRecords().back(), R"(["Parental_Gate","Failed"])");
}

TEST_F(ParentalGateKeypadTest, EveryKeyStandsInsideTheKeypad) {
  const auto keypad = Find<RectTransform>("Keypad")->GetWorldCorners();
  for (const Ref<SceneObject>& key : Find("Keypad/Keys")->GetChildren()) {
    const auto corners = key->GetComponent<RectTransform>()->GetWorldCorners();
    // Corner 0 gives the lower edge and corner 2 the upper one; the hundredth allows for rounding.
    EXPECT_GE(corners[0].y, keypad[0].y - 0.01f) << key->GetName();
    EXPECT_LE(corners[2].y, keypad[2].y + 0.01f) << key->GetName();
  }
}

TEST_F(ParentalGateKeypadTest, AKeysNumberLightsUpWhileItIsHeld) {
  const Text& label = *Find<Text>("Key5/Label");
  // The colour is a copy while the label is a reference, so later reads of the label can be
  // compared with the colour at rest.
  const Color still = label.GetColor();
  Press("Key5");
  Step();
  EXPECT_NE(label.GetColor(), still);
  EXPECT_EQ(Find<Text>("Key6/Label")->GetColor(), still) << "only the key that is held";
  Release();
  Step();
  EXPECT_EQ(label.GetColor(), still);
  EXPECT_EQ(Slots(), "5");
}

TEST_F(ParentalGateKeypadTest, DeleteStepsBackOneSlotAndNeverBeforeTheFirst) {
  Type("19");
  Tap("Delete");
  EXPECT_EQ(Slots(), "1");
  Tap("Delete");
  // The row is empty by now, so this one must do nothing. If it moved the position further back,
  // the four digits of 1980 would no longer fill the row and pass.
  Tap("Delete");
  EXPECT_EQ(Slots(), "");
  Type("1980");
  EXPECT_EQ(Probe().passes, 1);
  EXPECT_THAT(GateRecords(), ElementsAre(R"(["Parental_Gate","Passed"])"));
}

TEST_F(ParentalGateKeypadTest, AKeypadThatIsNotActiveIgnoresTheButtons) {
  Type("20");
  Find("Keypad")->SetActive(false);
  mivo::AddressablesParentalGateKeypadNumberButton::OnKeypadNumberButtonClickAction(0);
  mivo::AddressablesParentalGateKeypadDeleteButton::OnKeypadDeleteButtonClickAction();
  Find("Keypad")->SetActive(true);
  EXPECT_EQ(Slots(), "20");
  Find<AddressablesParentalGateKeypad>("Keypad")->SetEnabled(false);
  // With 20 already in the row, these two digits would complete 2007, clear the slots and leave a
  // Passed record if the disabled keypad took them.
  Type("07");
  EXPECT_EQ(Slots(), "20");
  EXPECT_THAT(GateRecords(), IsEmpty());
}

TEST_F(ParentalGateKeypadTest, ASlotThatTheScreenLacksLeavesARowOfTheOthers) {
  // The static actions reach any keypad that is active, so the fixture's own is switched off to
  // leave the short one alone.
  Find("Keypad")->SetActive(false);
  Spawn(R"({"name": "Short", "from": "MivoCore/Kit/ParentalGateKeypad", "components": {
            "AddressablesParentalGateKeypad": {"_lines": ["Year/Digit1/Label", null, "Year/Digit3/Label"]}}})",
        {.parent = Find("Canvas")});
  Step();
  // The missing slot is passed over: 1 goes to Digit1 and 9 to Digit3, which fills the row. The
  // year 19 gives an age of 2007, so the gate fails and the row is cleared.
  for (const char digit : std::string_view("19")) {
    mivo::AddressablesParentalGateKeypadNumberButton::OnKeypadNumberButtonClickAction(digit - '0');
  }
  EXPECT_THAT(GateRecords(), ElementsAre(R"(["Parental_Gate","Failed"])")) << "two slots make the year 19";
  EXPECT_EQ(Find<Text>("Short/Year/Digit1/Label")->GetText(), "");
}

}  // namespace
