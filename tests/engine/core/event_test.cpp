/*
 * Checks how objects refer to and notify each other: references that notice a death, events and
 * hooks that call subscribers on behalf of an owner, and static state that a relaunch resets.
 * Listener serves as both target and subscriber, and its list of heard values shows which handlers
 * ran and in what order.
 */
#include "support/app_test.h"

namespace {

using testing::ElementsAre;

// Not derived from Object, so a Ref to it has to work through an interface that knows nothing of
// lifetimes.
struct IChime {
  virtual ~IChime() = default;
  virtual int GetPitch() const = 0;
};

struct Listener : Object, IChime {
  int GetPitch() const override { return 440; }
  void Hear(int value) { heard.push_back(value); }
  void HearNothing() { heard.push_back(0); }

  std::vector<int> heard;
};

TEST(RefTest, ADeadRefTestsFalseThrowsAndKeepsItsIdentity) {
  auto listener = std::make_unique<Listener>();
  const Ref<Listener> ref = *listener;
  const Ref<IChime> chime = static_cast<IChime*>(listener.get());
  std::vector<Ref<IChime>> chimes{nullptr, chime};
  EXPECT_EQ(chime->GetPitch(), 440);
  EXPECT_EQ(chime.As<Listener>().Get(), listener.get());

  listener.reset();
  // Made right after the death, so that it may take over what the dead object freed; the old
  // reference must not match it.
  Listener successorInTheSameSlot;

  EXPECT_FALSE(ref);
  EXPECT_FALSE(ref == &successorInTheSameSlot);
  EXPECT_THROW(chime->GetPitch(), std::logic_error);
  EXPECT_THROW(Ref<Listener>()->GetPitch(), std::logic_error);
  // Index 1 and not 0: a dead reference still equals others to the same object and is not the same
  // as a null one.
  EXPECT_EQ(IndexOf(chimes, ref), 1);
}

using EventTest = AppTest;

TEST_F(EventTest, ARaiseRunsASnapshotAndSkipsOwnersThatDiedMeanwhile) {
  Event<int> event;
  Listener first, removed, added;
  auto doomed = std::make_unique<Listener>();
  // These changes come in the middle of the first raise. The subscribers removed still get 1 and
  // the one added gets nothing until 2, but the handler of the destroyed owner is skipped at once.
  event.Add(&first, [&] {
    event.Remove(&removed, &Listener::Hear);
    event.Remove(&first);
    event.Add(&added, &Listener::Hear);
    doomed.reset();
  });
  event.Add(&removed, &Listener::Hear);
  event.Add(&removed, &Listener::HearNothing);
  event.Add(doomed.get(), [] { FAIL() << "its owner is dead"; });

  event(1);
  event(2);

  EXPECT_THAT(removed.heard, ElementsAre(1, 0, 0));
  EXPECT_THAT(added.heard, ElementsAre(2));
  EXPECT_EQ(event.List().size(), 2u);
}

TEST_F(EventTest, AHandlerMayThrowOrDestroyTheEventAndTheRestStillRun) {
  auto event = std::make_unique<Event<bool&>>();
  event->Add(TheRun(), [] { throw std::runtime_error("broken"); });
  // The event is gone while its own raise goes on, yet the third handler must still run and set
  // the caller's variable through the reference.
  event->Add(TheRun(), [&] { event.reset(); });
  event->Add(TheRun(), [](bool& flag) { flag = true; });

  bool flag = false;
  (*event)(flag);

  EXPECT_TRUE(flag);
  ExpectError("broken");
}

TEST_F(EventTest, AHookRunsEverySubscriberAndAnswersWithTheLast) {
  Hook<int(int)> hook;
  EXPECT_EQ(hook(1), std::nullopt);

  int calls = 0;
  // A subscriber may leave out the arguments. Its answer of 1 is dropped in favour of the last
  // one's 40.
  hook.Add(TheRun(), [&] { return ++calls; });
  hook.Add(TheRun(), [](int value) { return value * 10; });

  EXPECT_EQ(hook(4), 40);
  EXPECT_EQ(calls, 1);
}

TEST_F(EventTest, StaticStateLastsOneRun) {
  // Function statics outlive a run, so only their wrappers can bring back the 7 and empty the list
  // and the event.
  static PerRun<int> count{7};
  static PerRun<std::vector<int>> list;
  static StaticEvent<> event;
  count = 8;
  list.push_back(1);
  event.Add(TheRun(), [] {});
  const Owner run = TheRun();

  Relaunch();

  EXPECT_EQ(*count, 7);
  EXPECT_TRUE(list.empty());
  EXPECT_FALSE(event);
  EXPECT_FALSE(run);
}

}  // namespace
