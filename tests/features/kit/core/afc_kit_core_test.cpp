/*
 * Exercises the core that the kit's handlers share: when a call type acts, how a condition picks
 * its event, how groups combine members, how whole numbers compare, how global events reach
 * listeners, and what the template guards refuse. Most tests spawn JSON templates, move them
 * through their life with Step, SetActive and Destroy, then read counters on probe components or
 * the shared KitProbe::Hits list. Hits keeps the order of calls, so several expectations are about
 * order as well as content. Errors are part of the contract, and their number is checked through
 * ExpectError.
 */
#include <climits>

#include "features/kit/core/afc_condition_group_handler.h"
#include "features/kit/core/afc_global_events.h"
#include "features/kit/core/afc_int_condition_handler_base.h"
#include "features/kit/core/afc_template_guards.h"
#include "features/kit/kit_probe.h"

namespace mivo {

/// A whole-number condition whose value and test the test sets.
class KitIntCondition : public AFCIntConditionHandlerBase {
  ENGINE_TYPE(KitIntCondition);

 public:
  // RunTest judges the pair by the current _testType, so SetTest has to come first; with None it
  // logs an error and gives false.
  bool IsConditionMet() override { return RunTest(value, conditionValue); }
  void SetTest(TestType type) { _testType = type; }

  int value = 0;
  int conditionValue = 0;
};

REGISTER_COMPONENT(KitIntCondition, AFCIntConditionHandlerBase);

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class KitCoreTest : public AppTest {};

TEST_F(KitCoreTest, EachCallTypeActsAtItsOwnMoment) {
  SceneObject& screen = Spawn(R"({"name": "Screen", "children": [
    {"name": "None", "components": {"KitCountingHandler": {"_callType": 0}}},
    {"name": "Create", "components": {"KitCountingHandler": {"_callType": 1}}},
    {"name": "Activate", "components": {"KitCountingHandler": {"_callType": 2}}},
    {"name": "Start", "components": {"KitCountingHandler": {"_callType": 3}}},
    {"name": "Deactivate", "components": {"KitCountingHandler": {"_callType": 4}}},
    {"name": "Teardown", "components": {"KitCountingHandler": {"_callType": 5}}}]})");
  // The handlers are looked up once and held, as they are asked again after hiding and destroying;
  // a Ref turns false when its object is gone.
  std::map<std::string, Ref<KitCountingHandler>> handlers;
  for (const char* name : {"None", "Create", "Activate", "Start", "Deactivate", "Teardown"}) {
    handlers[name] = Find<KitCountingHandler>(fmt::format("Screen/{}", name));
  }
  const auto counts = [&] {
    std::vector<int> all;
    for (const char* name : {"None", "Create", "Activate", "Start", "Deactivate", "Teardown"}) {
      all.push_back(handlers[name]->actions);
    }
    return all;
  };
  Step();
  // One step brings creation, activation and start. None, Deactivate and Teardown have not had a
  // moment of their own yet.
  EXPECT_THAT(counts(), ElementsAre(0, 1, 1, 1, 0, 0));

  for (int shown = 0; shown < 2; ++shown) {
    screen.SetActive(false);
    screen.SetActive(true);
    Step();
  }
  EXPECT_THAT(counts(), ElementsAre(0, 1, 3, 1, 2, 0)) << "showing again acts again, but starts only once";

  handlers["Activate"]->SetEnabled(false);
  handlers["Activate"]->SetEnabled(true);
  EXPECT_EQ(handlers["Activate"]->actions, 4) << "enabling counts as activating";

  // The handler and its count go away together, so only the empty Ref is checked. The next test
  // sees the teardown action through a probe that outlives the screen.
  screen.Destroy();
  Step();
  EXPECT_FALSE(handlers["Teardown"]);
}

TEST_F(KitCoreTest, AMessageHandlerRunsItsEventAsItsScreenGoes) {
  // From Gone, the path ../.. leads past Screen to Probe. The probe has to sit outside Screen,
  // since it must still take the call while Screen is being destroyed.
  Spawn(R"({"name": "Probe", "components": {"KitProbe": {}}, "children": [{"name": "Screen", "children": [
    {"name": "Gone", "components": {"AFCMessageHandler": {"_callType": 5,
      "_onEvent": [{"target": "../..", "call": "KitProbe.Hit", "with": "gone"}]}}}]}]})");
  Step();
  Find("Probe/Screen")->Destroy();
  Step();
  EXPECT_THAT(*KitProbe::Hits, ElementsAre("gone"));
}

TEST_F(KitCoreTest, AConfiguredEventRunsAnyHandlerAndAConditionPicksItsEvent) {
  Spawn(R"({"name": "Screen", "components": {"KitProbe": {}}, "children": [
    {"name": "Check", "components": {"KitFixedCondition": {"_isMet": true,
       "_onConditionMetEvent": [{"target": "..", "call": "KitProbe.Hit", "with": "met"},
                                {"target": "../Counter", "call": "KitCountingHandler.PerformAction"}],
       "_onConditionNotMetEvent": [{"target": "..", "call": "KitProbe.Hit", "with": "not met"}]}}},
    {"name": "Counter", "components": {"KitCountingHandler": {}}}]})");
  Step();
  EXPECT_THAT(*KitProbe::Hits, IsEmpty()) << "call type None waits to be called";

  const Ref<KitFixedCondition> check = Find<KitFixedCondition>("Screen/Check");
  // PerformAction and CallEvents each evaluate once and run one of the two lists. The counter is
  // only in the met list, so it ends at 1 after both calls.
  check->PerformAction();
  check->_isMet = false;
  check->CallEvents();
  EXPECT_THAT(*KitProbe::Hits, ElementsAre("met", "not met"));
  EXPECT_EQ(check->evaluations, 2) << "once per evaluation";
  EXPECT_EQ(Find<KitCountingHandler>("Screen/Counter")->actions, 1);
}

/// A group of three members, each met or not as the test says.
class KitConditionGroupTest : public AppTest {
 protected:
  // The members text is the inside of a JSON array, with quoted paths relative to the group. The
  // text in more is pasted right after child C, so it must start with a comma. Only A has an event
  // of its own, which would show up in Hits if the group raised its members' events.
  Ref<AFCConditionGroupHandler> MakeGroup(int testType, std::string_view members, std::string_view more = "") {
    Spawn(fmt::format(R"({{"name": "Group",
      "components": {{"KitProbe": {{}}, "AFCConditionGroupHandler": {{"_testType": {}, "_conditionHandlers": [{}],
        "_onConditionMetEvent": [{{"call": "KitProbe.Hit", "with": "met"}}]}}}},
      "children": [
        {{"name": "A", "components": {{"KitFixedCondition": {{
          "_onConditionMetEvent": [{{"target": "..", "call": "KitProbe.Hit", "with": "A's own"}}]}}}}}},
        {{"name": "B", "components": {{"KitFixedCondition": {{}}}}}},
        {{"name": "C", "components": {{"KitFixedCondition": {{}}}}}}{}]}})",
                      testType, members, more));
    Step();
    return Find<AFCConditionGroupHandler>("Group");
  }
  /// Sets the members, and gives how often each was asked.
  static void Set(bool a, bool b, bool c) {
    Find<KitFixedCondition>("Group/A")->_isMet = a;
    Find<KitFixedCondition>("Group/B")->_isMet = b;
    Find<KitFixedCondition>("Group/C")->_isMet = c;
  }
  // The counts add up over a test and Set does not reset them, so the tests compare them after the
  // first question.
  static std::vector<int> Evaluations() {
    std::vector<int> all;
    for (const char* name : {"Group/A", "Group/B", "Group/C"}) {
      all.push_back(Find<KitFixedCondition>(name)->evaluations);
    }
    return all;
  }
};

TEST_F(KitConditionGroupTest, AndStopsAtTheFirstFalse) {
  const Ref<AFCConditionGroupHandler> group = MakeGroup(1, R"("A", "B", "C")");
  // A is true and B is false, which settles the answer, so C keeps 0 evaluations.
  Set(true, false, true);
  EXPECT_FALSE(group->IsConditionMet());
  EXPECT_THAT(Evaluations(), ElementsAre(1, 1, 0));
  Set(true, true, true);
  EXPECT_TRUE(group->IsConditionMet());
  // A is met and has its own event, yet only the group's label arrives: members are asked for
  // their answer and not told to act.
  group->CallEvents();
  EXPECT_THAT(*KitProbe::Hits, ElementsAre("met")) << "the members' own events stay quiet";
}

TEST_F(KitConditionGroupTest, OrStopsAtTheFirstTrue) {
  const Ref<AFCConditionGroupHandler> group = MakeGroup(2, R"("A", "B", "C")");
  Set(false, true, false);
  EXPECT_TRUE(group->IsConditionMet());
  EXPECT_THAT(Evaluations(), ElementsAre(1, 1, 0));
  Set(false, false, false);
  EXPECT_FALSE(group->IsConditionMet());
}

TEST_F(KitConditionGroupTest, AGroupWithoutMembersIsNeverMet) { EXPECT_FALSE(MakeGroup(2, "")->IsConditionMet()); }

TEST_F(KitConditionGroupTest, AnUnknownTestIsLoggedAndNotMet) {
  const Ref<AFCConditionGroupHandler> group = MakeGroup(0, R"("A")");
  // All members are true, so the false answer can come only from test type 0, which is refused
  // before a member is asked.
  Set(true, true, true);
  EXPECT_FALSE(group->IsConditionMet());
  EXPECT_EQ(ExpectError("No case found for testType[None]"), 1);
  EXPECT_THAT(Evaluations(), ElementsAre(0, 0, 0));
}

TEST_F(KitConditionGroupTest, GroupsNest) {
  // (A or B) and C
  const Ref<AFCConditionGroupHandler> outer = MakeGroup(1, R"("Inner", "C")", R"(,
    {"name": "Inner", "components": {"AFCConditionGroupHandler": {"_testType": 2, "_conditionHandlers": ["../A", "../B"]}}})");
  Set(false, true, true);
  EXPECT_TRUE(outer->IsConditionMet());
  Set(false, false, true);
  EXPECT_FALSE(outer->IsConditionMet());
}

TEST_F(KitConditionGroupTest, AGroupThatListsItselfIsNotMet) {
  // The dot is the path of the group itself. B comes first and is false, so the walk reaches the
  // group again, which logs once and counts as false instead of recursing without end.
  const Ref<AFCConditionGroupHandler> group = MakeGroup(2, R"("B", ".")");
  Set(false, false, false);
  EXPECT_FALSE(group->IsConditionMet());
  EXPECT_EQ(ExpectError("conditionHandlers lead back to this group!"), 1);
  // B now settles the answer before the dot is reached. If the earlier round had left the group
  // marked as busy, this would be false.
  Find<KitFixedCondition>("Group/B")->_isMet = true;
  EXPECT_TRUE(group->IsConditionMet()) << "and it is asked again afterwards";
}

TEST_F(KitCoreTest, IntegerTests) {
  using Test = AFCIntConditionHandlerBase::TestType;
  const Ref<KitIntCondition> condition =
      Spawn(R"({"name": "Int", "components": {"KitIntCondition": {}}})").GetComponent<KitIntCondition>();
  struct Case {
    Test test;
    int value;
    int conditionValue;
    bool isMet;
  };
  // DivisibleBy is false for a divisor of 0 and also for a value of 0, although 0 % 3 is 0.
  // INT_MIN with -1 must be met, but INT_MIN % -1 is undefined in C++ because the quotient does
  // not fit in an int, so a plain remainder cannot serve that row.
  const Case cases[] = {
      {Test::Equal, 3, 3, true},
      {Test::Equal, 3, 4, false},
      {Test::NotEqual, 3, 4, true},
      {Test::NotEqual, 4, 4, false},
      {Test::GEqual, 4, 4, true},
      {Test::GEqual, 3, 4, false},
      {Test::LEqual, 4, 4, true},
      {Test::LEqual, 5, 4, false},
      {Test::Greater, 5, 4, true},
      {Test::Greater, 4, 4, false},
      {Test::Less, 3, 4, true},
      {Test::Less, 4, 4, false},
      {Test::DivisibleBy, 6, 3, true},
      {Test::DivisibleBy, 7, 3, false},
      {Test::DivisibleBy, -6, 3, true},
      {Test::DivisibleBy, 6, 0, false},
      {Test::DivisibleBy, 0, 3, false},
      {Test::DivisibleBy, 0, 0, false},
      {Test::DivisibleBy, INT_MIN, -1, true},
      {Test::DivisibleBy, INT_MIN, INT_MIN, true},
      {Test::DivisibleBy, INT_MAX, -1, true},
  };
  for (const Case& c : cases) {
    condition->SetTest(c.test);
    EXPECT_EQ(condition->RunTest(c.value, c.conditionValue), c.isMet)
        << fmt::format("{} {} {}", c.value, c.test, c.conditionValue);
  }
  // None and the out-of-range 42 are both refused, even for the equal pair 1 and 1. Each logs one
  // error, and the shared start of the text counts both.
  condition->SetTest(Test::None);
  EXPECT_FALSE(condition->RunTest(1, 1));
  condition->SetTest(static_cast<Test>(42));
  EXPECT_FALSE(condition->RunTest(1, 1));
  EXPECT_EQ(ExpectError("No case found for testType["), 2);
}

/// Listeners of one name in two screens, one of them hidden.
class KitGlobalEventsTest : public AppTest {
 protected:
  // Argument 0 is both the object's name and the label it reports, so Hits tells which listener
  // ran. Argument 1 is whether it starts active, argument 2 the event name. The text is a fmt
  // pattern, so its JSON braces are doubled.
  static constexpr std::string_view kListener = R"({{"name": "{0}", "active": {1},
    "components": {{"KitProbe": {{}}, "AFCGlobalEventListener": {{"_eventName": "{2}",
      "_onEventCall": [{{"call": "KitProbe.Hit", "with": "{0}"}}]}}}}}})";

  SceneObject& AddListener(std::string_view name, std::string_view eventName = "OpenNextGamePopup") {
    return Spawn(fmt::format(kListener, name, true, eventName));
  }
};

TEST_F(KitGlobalEventsTest, ACallerRaisesTheListenersInTheOrderTheyCame) {
  EXPECT_FALSE(AFCGlobalEventCaller::TryCallEvent("OpenNextGamePopup")) << "nobody listens yet";
  AddListener("First");
  AddListener("Second");
  AddListener("Other", "OtherEvent");
  // Call type 3 acts at start, so the event is raised during the Step below, when both listeners
  // are registered. Other listens to a different name and stays out of Hits.
  Spawn(R"({"name": "Caller", "components": {"AFCGlobalEventCaller": {"_eventName": "OpenNextGamePopup",
    "_callType": 3}}})");
  Step();
  EXPECT_THAT(*KitProbe::Hits, ElementsAre("First", "Second"));
}

TEST_F(KitGlobalEventsTest, AHiddenListenerKeepsItsNameButDoesNothing) {
  SceneObject& listener = AddListener("Hidden");
  Step();
  listener.SetActive(false);
  // True means that the name has a listener, not that anything ran: hiding keeps the registration
  // and only mutes the event.
  EXPECT_TRUE(AFCGlobalEventCaller::TryCallEvent("OpenNextGamePopup"));
  EXPECT_THAT(*KitProbe::Hits, IsEmpty());
  listener.SetActive(true);
  EXPECT_TRUE(AFCGlobalEventCaller::TryCallEvent("OpenNextGamePopup"));
  EXPECT_THAT(*KitProbe::Hits, ElementsAre("Hidden"));
}

TEST_F(KitGlobalEventsTest, AListenerThatWasNeverShownIsNotYetRegistered) {
  // A listener registers as it is created, and an object spawned inactive is not created until it
  // is first shown, so the name stays unknown.
  Spawn(fmt::format(kListener, "Unseen", false, "OpenNextGamePopup"));
  Step();
  EXPECT_FALSE(AFCGlobalEventCaller::TryCallEvent("OpenNextGamePopup"));
}

TEST_F(KitGlobalEventsTest, TheNameLeavesWithItsLastListener) {
  SceneObject& first = AddListener("First");
  SceneObject& second = AddListener("Second");
  Step();
  first.Destroy();
  Step();
  EXPECT_TRUE(AFCGlobalEventCaller::TryCallEvent("OpenNextGamePopup"));
  EXPECT_THAT(*KitProbe::Hits, ElementsAre("Second"));
  second.Destroy();
  Step();
  // The entry itself has to go with the last listener; an empty list left under the name would
  // still be found here.
  EXPECT_FALSE(AFCGlobalEvents::Events.contains("OpenNextGamePopup"));
  EXPECT_FALSE(AFCGlobalEventCaller::TryCallEvent("OpenNextGamePopup"));
}

TEST_F(KitGlobalEventsTest, ListenersThatComeDuringARaiseWaitForTheNextOne) {
  // The first listener shows a hidden screen whose listener of the same name registers as it is created.
  Spawn(R"({"name": "Screens", "children": [
    {"name": "Opener", "components": {"KitProbe": {}, "AFCGlobalEventListener": {"_eventName": "Open",
      "_onEventCall": [{"call": "KitProbe.Hit", "with": "Opener"},
                       {"target": "../Late", "call": "SceneObject.SetActive", "with": true}]}}},
    )" + fmt::format(kListener, "Late", false, "Open") +
        "]}");
  Step();
  // Opener's second call activates Late, which registers in the middle of this raise. The raise
  // keeps to the listeners it began with, so Late first runs in the second one.
  EXPECT_TRUE(AFCGlobalEventCaller::TryCallEvent("Open"));
  EXPECT_THAT(*KitProbe::Hits, ElementsAre("Opener"));
  EXPECT_TRUE(AFCGlobalEventCaller::TryCallEvent("Open"));
  EXPECT_THAT(*KitProbe::Hits, ElementsAre("Opener", "Opener", "Late"));
}

TEST_F(KitGlobalEventsTest, ABlankNameIsLoggedAndRegistersNothing) {
  AddListener("Blank", "  ");
  Step();
  EXPECT_EQ(ExpectError("_eventName is null or white space!"), 1);
  EXPECT_FALSE(AFCGlobalEvents::Events.contains("  "));
}

TEST_F(KitCoreTest, TheFallbackMarkReachesHiddenContent) {
  Spawn(R"({"name": "Screen", "components": {"AFCFallbackHandler": {}}, "children": [
    {"name": "Hidden", "active": false, "children": [{"name": "Voice", "components": {"KitLocalContentProbe": {}}}]}]})");
  // Voice sits under an inactive object and no Step has run, so the mark must be passed down
  // during Spawn and include inactive children.
  EXPECT_TRUE(Find<KitLocalContentProbe>("Screen/Hidden/Voice")->usesLocalContent);
}

TEST_F(KitCoreTest, TemplatesReachOnlyWhatIsTheirs) {
  EXPECT_EQ(AFCTemplateGuards::GetStoredSettingKey("seen_banner"), "afc_seen_banner");

  for (const char* inside : {"Library/Popup", "Popup", "a.b/c"}) {
    EXPECT_TRUE(AFCTemplateGuards::IsPathInsideFolder(inside)) << inside;
  }
  int refused = 0;
  // Refused are the empty text, empty segments, segments of one or two dots, a leading slash, a
  // drive prefix and backslashes; a dot inside a name, as in a.b/c above, is accepted. The count
  // checks that each refusal logs exactly one error.
  for (const char* outside : {"", "../Core/Loader", "Library/../../x", "/etc/passwd", "Library//Popup", "./Popup",
                              "Library/", "C:/x", "Library\\..\\x", ".."}) {
    EXPECT_FALSE(AFCTemplateGuards::IsPathInsideFolder(outside)) << outside;
    ++refused;
  }
  EXPECT_EQ(ExpectError("leaves its folder"), refused);

  EXPECT_FALSE(AFCTemplateGuards::IsCloudOperationAllowed("deleteAccount")) << "without settings nothing is listed";
  EXPECT_EQ(ExpectError("op[deleteAccount] is not allowed"), 1);
}

}  // namespace
}  // namespace mivo
