/*
 * Checks the order in which components receive their hooks, and what becomes of the object tree
 * when a hook changes it midway. A HookProbe adds "Name.hook" to the global list of calls and then
 * runs the reaction stored under that same text, so a test scripts behaviour by name and compares
 * the sequence as one string. TakeCalls empties the list as it reads it, so an expectation covers
 * just what came since the last take. Both globals outlive a single test, which is why the
 * fixture's constructor clears them. The later tests use the same probes for scene loads, searches
 * and branch versions.
 */
#include "engine/core/strings.h"
#include "engine/scene/branch_version.h"
#include "support/app_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> calls;
// Keyed by the full text of a call, such as "A.frame". An entry serves once: it leaves the map as
// it runs.
std::map<std::string, std::function<void(Component&)>> reactions;

/// Notes each hook as "Name.hook", and does what the test has asked of it there.
class HookProbe : public Component {
  ENGINE_TYPE(HookProbe);

 private:
  void OnCreate() override { Note("create"); }
  void OnActivate() override { Note("activate"); }
  void OnStart() override { Note("start"); }
  void OnFrame() override { Note("frame"); }
  void OnLateFrame() override { Note("late"); }
  void OnDeactivate() override { Note("deactivate"); }
  void OnTeardown() override { Note("teardown"); }
  void OnAppPause(bool isPaused) override { Note(isPaused ? "pause" : "resume"); }
  void OnAppQuit() override { Note("quit"); }

  // The call is listed before its reaction runs, so whatever the reaction sets off comes after it,
  // and a hook that throws is still on record. Taking the entry out of the map first lets a
  // reaction store a new one under its own key while it is running.
  void Note(std::string_view hook) {
    const std::string call = fmt::format("{}.{}", GetName(), hook);
    calls.push_back(call);
    if (const auto reaction = reactions.extract(call)) reaction.mapped()(*this);
  }
};

REGISTER_COMPONENT(HookProbe, Component);

class LifecycleTest : public AppTest {
 protected:
  LifecycleTest() {
    calls.clear();
    reactions.clear();
  }

  // The first hooks run inside this call, so a reaction to create, activate or resume has to be
  // stored before it.
  static HookProbe& AddProbe(std::string name, Ref<SceneObject> parent = {}) {
    return SceneObject::Create(std::move(name), parent).AddComponent<HookProbe>();
  }
  static std::string TakeCalls() { return Join(std::exchange(calls, {}), " "); }
};

TEST_F(LifecycleTest, AComponentLivesThroughItsHooksInOrder) {
  const Ref<HookProbe> probe = AddProbe("A");
  // A new component hears a resume without any pause before it; start waits for the next step.
  EXPECT_EQ(TakeCalls(), "A.create A.activate A.resume");

  // Destroying twice counts once, and only marks the object: it still gets its start and a whole
  // frame in the coming step, and is torn down at the end of it.
  probe->GetObject().Destroy();
  probe->GetObject().Destroy();
  EXPECT_TRUE(probe);
  Step();
  EXPECT_EQ(TakeCalls(), "A.start A.frame A.late A.deactivate A.teardown");
  EXPECT_FALSE(probe);
}

TEST_F(LifecycleTest, NothingRunsWhileInactiveAndADisabledComponentIsOnlyCreated) {
  SceneObject& root = Spawn(R"({"name": "Root", "active": false, "children": [
    {"name": "Off", "components": {"HookProbe": {"_enabled": false}}},
    {"name": "Hidden", "active": false, "components": {"HookProbe": {}}}]})");
  Step();
  // Under an inactive root not even create is called.
  EXPECT_THAT(calls, IsEmpty());

  root.SetActive(true);
  Step();
  // Off is disabled, so it is created and told of the resume but not activated. Hidden is inactive
  // in its own right and stays uncreated, so it has no teardown further down either.
  EXPECT_EQ(TakeCalls(), "Off.create Off.resume");

  Find<HookProbe>("Off")->SetEnabled(true);
  root.Destroy();
  Step();
  EXPECT_EQ(TakeCalls(), "Off.activate Off.start Off.frame Off.late Off.deactivate Off.teardown");
}

TEST_F(LifecycleTest, HooksMayCreateDeactivateAndDestroyFromInsideThemselves) {
  // B goes through its three hooks while A is still inside create, so A's own activate comes after
  // B's.
  reactions["A.create"] = [](Component& self) { AddProbe("B", self.GetObject()); };
  // Going inactive in the middle of a frame costs A its late call and B both its frame and its
  // late call.
  reactions["A.frame"] = [](Component& self) { self.GetObject().SetActive(false); };
  reactions["B.deactivate"] = [](Component& self) { self.GetObject().GetRoot().Destroy(); };
  // This destroys C's component and not its object, so the object can still be found at the end,
  // without a probe. C is torn down in the same step, although it was made during the teardown.
  reactions["B.teardown"] = [](Component&) { AddProbe("C").Destroy(); };
  AddProbe("A");
  EXPECT_EQ(TakeCalls(), "A.create B.create B.activate B.resume A.activate A.resume");

  Step();
  EXPECT_EQ(TakeCalls(),
            "A.start B.start A.frame A.deactivate B.deactivate A.teardown B.teardown "
            "C.create C.activate C.resume C.deactivate C.teardown");
  EXPECT_FALSE(Find("C")->HasComponent<HookProbe>());
}

TEST_F(LifecycleTest, AChildMovedOutWhileItsParentGoesToSleepSurvives) {
  HookProbe& tray = AddProbe("Tray");
  const Ref<HookProbe> cup = AddProbe("Cup", tray.GetObject());
  // Runs while the tray's branch is being put to sleep. The cup is a top-level object from here
  // on, so the rest of the tray's destruction must not reach it.
  reactions["Tray.deactivate"] = [&](Component&) { cup->GetObject().SetParent(nullptr); };
  tray.GetObject().Destroy();
  Step();
  ASSERT_TRUE(cup);
  EXPECT_TRUE(cup->IsActiveAndEnabled());
}

TEST_F(LifecycleTest, WhatATeardownPutsUnderADyingObjectIsTornDownToo) {
  const Ref<SceneObject> bin = AddProbe("Bin").GetObject();
  const Ref<SceneObject> cup = AddProbe("Cup").GetObject();
  const Ref<SceneObject> spoon = AddProbe("Spoon").GetObject();
  // Each teardown hangs one more living object under the dying bin: first the cup, then, from the
  // cup's own teardown, the spoon. A list of children taken once at the start would miss them.
  reactions["Bin.teardown"] = [&](Component&) { cup->SetParent(bin); };
  reactions["Cup.teardown"] = [&](Component&) { spoon->SetParent(bin); };
  bin->Destroy();
  Step();
  EXPECT_FALSE(spoon);
  EXPECT_THAT(calls, testing::Contains("Spoon.teardown"));
}

TEST_F(LifecycleTest, NothingOutlivesItsSceneByMovingToOneThatWasAlreadyEmptied) {
  for (const char* name : {"Room", "Overlay"}) AddScene(name, "{}");
  LoadScene("Room");
  Scenes::Load("Overlay", LoadMode::Additive);
  Step();
  AddProbe("Old");
  Ref<SceneObject> stray;
  // The stray is born while the load is clearing the old scenes, and moves to Overlay, which the
  // same load takes away.
  reactions["Old.teardown"] = [&](Component&) {
    stray = AddProbe("Stray").GetObject();
    stray->MoveToScene(*Scenes::FindLoaded("Overlay"));
  };
  LoadScene("Room");
  // A Ref keeps its id after its object has died. This shows that the stray was really made;
  // without it the next line would also pass for a Ref that was never set.
  EXPECT_NE(stray.GetId(), ObjectId::None);
  EXPECT_FALSE(stray);
}

TEST_F(LifecycleTest, AnObjectThatReplacesItselfAtTeardownHangsNeitherALoadNorTheQuit) {
  AddScene("Next", R"({"children": [{"name": "A", "components": {"HookProbe": {}}}]})");
  bool isKept = false;
  // Each teardown of a Weed plants the next one, without end, so the engine has to give up by
  // itself and report it. The reactions hold plant and isKept by reference, so the load and the
  // quit must happen within this test.
  std::function<void()> plant = [&] {
    reactions["Weed.teardown"] = [&](Component&) { plant(); };
    SceneObject& weed = AddProbe("Weed").GetObject();
    if (isKept) weed.KeepAcrossScenes();
  };
  plant();
  LoadScene("Next");
  EXPECT_FALSE(Scenes::FindObject("Weed", Include::Inactive));
  EXPECT_TRUE(Find<HookProbe>("A")->IsActiveAndEnabled());
  ExpectError("Weed keeps coming back");

  // A kept object is passed over by scene loads, so this round puts the same loop to the quit.
  isKept = true;
  plant();
  Quit();
  ExpectError("Weed keeps coming back");
}

TEST_F(LifecycleTest, AThrowingHookCostsOneCallback) {
  // Using an empty Ref throws. A loses only the rest of its frame hook: its late call and B's
  // hooks still come. The parent is there to show that the error gives the path, "Room/A".
  reactions["A.frame"] = [](Component&) { Ref<SceneObject>()->Destroy(); };
  AddProbe("A", SceneObject::Create("Room"));
  AddProbe("B");
  TakeCalls();
  Step();
  EXPECT_EQ(TakeCalls(), "A.start B.start A.frame B.frame A.late B.late");
  ExpectError("Room/A (HookProbe) threw: used a null reference");
}

TEST_F(LifecycleTest, QuittingDeliversPauseThenQuitThenTeardown) {
  AddProbe("A").GetObject().KeepAcrossScenes();
  TakeCalls();
  Quit();
  EXPECT_EQ(TakeCalls(), "A.pause A.quit A.deactivate A.teardown");
}

TEST_F(LifecycleTest, TheOldSceneIsGoneBeforeTheNewOneWakes) {
  AddScene("Next", R"({"children": [{"name": "A", "components": {"HookProbe": {}}},
                                    {"name": "B", "components": {"HookProbe": {}}}]})");
  AddProbe("Old");
  const Ref<SceneObject> kept = SceneObject::Create("Kept");
  kept->KeepAcrossScenes();
  // Written into the same list as the hooks, so that its place among them shows: after the last
  // resume and before the first start.
  Scenes::OnLoaded.Add(TheRun(), [] { calls.push_back("loaded"); });
  TakeCalls();

  // A load is only queued here. The next step clears the old scene, wakes the new one object by
  // object and gives it its first frame.
  const SceneOperation load = Scenes::Load("Next");
  EXPECT_FALSE(load.IsDone());
  EXPECT_THAT(calls, IsEmpty());
  Step();

  EXPECT_EQ(TakeCalls(),
            "Old.deactivate Old.teardown A.create A.activate A.resume B.create B.activate B.resume "
            "loaded A.start B.start A.frame B.frame A.late B.late");
  EXPECT_TRUE(load.IsDone());
  EXPECT_TRUE(kept);
}

TEST_F(LifecycleTest, AnAdditiveSceneComesAndGoesAndABrokenOneChangesNothing) {
  AddScene("Room", R"({"children": [{"name": "Bed"}]})");
  AddScene("Overlay", R"({"children": [{"name": "Menu"}]})");
  AddScene("Broken", R"({"children": [{"name": "X", "components": {"Nonsense": {}}}]})");
  LoadScene("Room");
  Scenes::Load("Overlay", LoadMode::Additive);
  // Neither of these loads is additive, so each would replace Room. They fail before anything is
  // cleared, which is why Menu and Bed are still there below.
  LoadScene("Broken");
  LoadScene("Missing");
  const Ref<SceneObject> menu = Find("Menu");

  Scenes::Unload("Overlay");
  Step();

  EXPECT_FALSE(menu);
  EXPECT_EQ(Find("Bed")->GetScene(), Ref(&Scenes::GetActive()));
  ExpectError("unknown component");
  ExpectError("no scene named \"Missing\"");
}

TEST_F(LifecycleTest, SearchesGoDepthFirstAndSkipInactiveObjectsUnlessAsked) {
  SceneObject& root = Spawn(R"({"name": "Root", "children": [
    {"name": "A", "children": [{"name": "Deep", "components": {"HookProbe": {}}}]},
    {"name": "Hidden", "active": false, "components": {"HookProbe": {}}},
    {"name": "B", "components": {"HookProbe": {}}}]})");
  const auto namesOf = [](const std::vector<Ref<Component>>& found) {
    std::vector<std::string> names;
    for (const auto& component : found) names.push_back(component->GetName());
    return names;
  };
  // Deep comes before B because A's branch is searched to its end first.
  EXPECT_THAT(namesOf(root.GetComponentsInChildren<Component>()), ElementsAre("Deep", "B"));
  Find("B")->SetAsFirstSibling();
  EXPECT_THAT(namesOf(root.GetComponentsInChildren<Component>(Include::Inactive)), ElementsAre("B", "Deep", "Hidden"));
  // Deep is a grandchild, so the search of immediate children leaves it out.
  EXPECT_THAT(namesOf(root.GetComponentsInImmediateChildren<Component>()), ElementsAre("B"));
  EXPECT_THAT(namesOf(root.GetComponentsInImmediateChildren<Component>(Include::Inactive)), ElementsAre("B", "Hidden"));
  root.SetActive(false);
  // The children are active themselves, but an inactive parent makes them count as inactive.
  EXPECT_THAT(namesOf(root.GetComponentsInImmediateChildren<Component>()), IsEmpty());
  root.SetActive(true);
  // Deep is below root, so this move would close a loop.
  EXPECT_THROW(root.SetParent(Find("Deep")), std::logic_error);
}

}  // namespace

// Builds Left > LeftChild > (Leaf > Probe, Second) and Right > (RightChild, Other), then makes one
// change at a time on the left. Versions of different objects are compared with the mark taken
// from Left, so they must be ordered across objects, not just within one.
TEST_F(LifecycleTest, AChangeMovesTheBranchVersionsAboveItAndNoOthers) {
  SceneObject& left = SceneObject::Create("Left");
  SceneObject& leftChild = SceneObject::Create("LeftChild", left);
  SceneObject& leaf = SceneObject::Create("Leaf", leftChild);
  SceneObject& right = SceneObject::Create("Right");
  SceneObject& rightChild = SceneObject::Create("RightChild", right);
  SceneObject::Create("Other", right);
  SceneObject::Create("Second", leftChild);
  HookProbe& probe = AddProbe("Probe", leaf);
  // Kept because the object outlives its component: after "destroy a component" the probe
  // reference may no longer be used.
  SceneObject& probed = probe.GetObject();
  Step();

  // The order matters, as each change starts from what the last one left. Second gives Leaf a
  // sibling to be reordered with; after that Second is child 0, so "destroy" takes it and leaves
  // Leaf for the move below.
  const std::pair<std::string_view, std::function<void()>> changes[] = {
      {"deactivate", [&] { leaf.SetActive(false); }},
      {"activate", [&] { leaf.SetActive(true); }},
      {"disable", [&] { probe.SetEnabled(false); }},
      {"add a component", [&] { leaf.AddComponent<HookProbe>(); }},
      {"destroy a component",
       [&] {
         probe.Destroy();
         Step();
       }},
      {"reorder", [&] { leaf.SetAsLastSibling(); }},
      {"destroy",
       [&] {
         leftChild.GetChild(0).Destroy();
         Step();
       }},
  };
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    const uint64_t leftBefore = GetBranchVersion(left);
    const uint64_t rightBefore = GetBranchVersion(right);
    change();
    EXPECT_GT(GetBranchVersion(left), leftBefore);
    EXPECT_GT(GetBranchVersion(leftChild), leftBefore);
    EXPECT_EQ(GetBranchVersion(right), rightBefore);
  }

  // What goes to sleep with its parent counts for its own branch too.
  const uint64_t probedBefore = GetBranchVersion(probed);
  leaf.SetActive(false);
  EXPECT_GT(GetBranchVersion(probed), probedBefore);

  // Both ends of a move: the branch it leaves and the one it joins.
  const uint64_t leftBefore = GetBranchVersion(left);
  // Child 1 is Other: a sibling of the branch that Leaf joins, and so not above the change.
  const uint64_t otherBefore = GetBranchVersion(right.GetChild(1));
  leaf.SetParent(rightChild);
  EXPECT_GT(GetBranchVersion(left), leftBefore);
  EXPECT_GT(GetBranchVersion(right), leftBefore);
  EXPECT_GT(GetBranchVersion(rightChild), leftBefore);
  EXPECT_EQ(GetBranchVersion(right.GetChild(1)), otherBefore);
}
