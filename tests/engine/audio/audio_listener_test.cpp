/*
 * Follows which listener counts as the current one while objects are spawned and switched off, and
 * when an extra one is reported.
 */
#include "engine/audio/audio_listener.h"

#include "support/app_test.h"

namespace {

using UiKitAudioListenerTest = AppTest;

TEST_F(UiKitAudioListenerTest, TheFirstEnabledListenerCountsAndASecondIsOneTooMany) {
  Spawn(R"({"name": "Hidden", "active": false, "components": {"AudioListener": {}}})");
  EXPECT_FALSE(AudioListener::Current()) << "one that was never active is not registered";
  SceneObject& screen = Spawn(R"({"name": "Screen", "components": {"AudioListener": {}}})");
  EXPECT_EQ(AudioListener::Current(), screen.GetComponent<AudioListener>());
  EXPECT_FALSE(WasLogged("one too many"));

  // The second listener is reported but stays registered, so it takes over as soon as the first
  // one's object is deactivated.
  SceneObject& overlay = Spawn(R"({"name": "Overlay", "components": {"AudioListener": {}}})");
  EXPECT_TRUE(WasLogged("There are 2 audio listeners: Overlay is one too many."));
  screen.SetActive(false);
  EXPECT_EQ(AudioListener::Current(), overlay.GetComponent<AudioListener>());
}

}  // namespace
