/*
 * Taps a projector through its slides and checks the picture in its light against the one on a
 * screen. A tap goes from off to the first slide, then through the rest, and the tap after the
 * last switches it off and rewinds. The screen keeps a separate picture for each projector, found
 * by passing that projector, and the tests also fold it, move it and reload the room.
 */
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/content/school/level_projector.h"
#include "game/content/school/level_projector_screen.h"
#include "support/level_test.h"

namespace game {
namespace {

class ProjectorTest : public LevelTest {
 protected:
  void EnterWithScreen(std::string_view extra = {}) {
    std::string objects = R"({"name": "Screen", "from": "School/ProjectorScreen", "position": [0, -2.6]},
        {"name": "Projector", "from": "School/Projector", "position": [0, -4.4]})";
    // The extra text is one or more JSON objects without a leading comma, which is added here.
    if (!extra.empty()) objects += fmt::format(", {}", extra);
    Enter(objects);
    Settle();
  }
  static Ref<LevelProjector> Projector(std::string_view path = "Projector") { return Find<LevelProjector>(path); }
  static Ref<LevelProjectorScreen> Screen() { return Find<LevelProjectorScreen>("Screen"); }
  /// The slide in the projector's light.
  static std::string Slide(std::string_view path = "Projector") {
    return Projector(path)->GetPicture().GetSprite()->GetName();
  }
  /// The slide on the screen, or nothing.
  static std::string OnScreen(std::string_view path = "Projector") {
    const Ref<SpriteRenderer> picture = Screen()->GetPicture(*Projector(path));
    // A missing picture, a disabled renderer and an inactive object all give the same empty name,
    // so a test that compares with "" accepts any of them.
    if (!picture || !picture->IsEnabled() || !picture->GetObject().IsActiveInHierarchy()) return {};
    return picture->GetSprite()->GetName();
  }
  void TapTimes(int taps, std::string_view path = "Projector") {
    for (int tap = 0; tap < taps; ++tap) {
      Tap(path);
      // Settling after each tap lets the projector or screen finish before the next one.
      Settle();
    }
  }
};

TEST_F(ProjectorTest, EachTapShowsTheNextSlideOnTheScreenAndTheTapAfterTheLastSwitchesOff) {
  EnterWithScreen();
  EXPECT_FALSE(Projector()->IsOn());
  const std::vector<std::string> slides = {"slide_planets", "slide_whale", "slide_volcano", "slide_flower"};
  for (const std::string& slide : slides) {
    TapTimes(1);
    EXPECT_TRUE(Projector()->IsOn());
    EXPECT_EQ(Slide(), slide);
    EXPECT_EQ(OnScreen(), slide);
  }
  // This is the fifth tap on four slides, so it switches off.
  TapTimes(1);
  EXPECT_FALSE(Projector()->IsOn());
  EXPECT_EQ(Slide(), "slide_planets");
  EXPECT_EQ(Screen()->GetPictureCount(), 0);
  // The picture count is the screen's own answer; the child count would also show a picture object
  // left behind under it.
  EXPECT_EQ(Find("Screen")->GetChildCount(), 1);
}

TEST_F(ProjectorTest, AProjectorWithOneSlideSwitchesOnAndOffAtEachTap) {
  // No screen stands in this room, so the projector has to switch without one.
  Enter(R"({"name": "Projector", "from": "School/Projector", "position": [0, -4.4],
      "components": {"LevelProjector": {"_sprites": ["places/classroom/slide_planets"]}}})");
  Settle();
  for (const bool isOn : {true, false, true, false}) {
    TapTimes(1);
    EXPECT_EQ(Projector()->IsOn(), isOn);
    EXPECT_EQ(Slide(), "slide_planets");
  }
}

TEST_F(ProjectorTest, TwoProjectorsGiveTwoPicturesThatTheRolledUpScreenHides) {
  EnterWithScreen(R"({"name": "Second", "from": "School/Projector", "position": [3, -4.4]})");
  TapTimes(1);
  // One tap against two leaves the projectors on different slides, so a mix-up between their
  // pictures would show.
  TapTimes(2, "Second");
  const Ref<SpriteRenderer> first = Screen()->GetPicture(*Projector());
  const Ref<SpriteRenderer> second = Screen()->GetPicture(*Projector("Second"));
  ASSERT_TRUE(first && second);
  EXPECT_NE(first->GetObject().GetName(), second->GetObject().GetName());
  EXPECT_TRUE(first->GetObject().GetName().starts_with("Picture_"));
  EXPECT_EQ(OnScreen("Second"), "slide_whale");

  TapTimes(1, "Screen");
  EXPECT_TRUE(Screen()->IsFolded());
  EXPECT_EQ(OnScreen(), "");
  EXPECT_EQ(OnScreen("Second"), "");
  // Unfolding brings both slides back without a tap on either projector.
  TapTimes(1, "Screen");
  EXPECT_EQ(OnScreen(), "slide_planets");
  EXPECT_EQ(OnScreen("Second"), "slide_whale");
}

TEST_F(ProjectorTest, TheSlideFollowsTheProjectorAndGoesWhenTheScreenStandsInFront) {
  EnterWithScreen();
  TapTimes(1);
  Drop("Projector", {-2, -4.6f});
  const Vector2 light = Projector()->GetPicture().GetObject().GetPosition();
  // The picture on the screen lies exactly where the projector's light falls, not at a fixed place
  // on the screen.
  EXPECT_EQ(Screen()->GetPicture(*Projector())->GetObject().GetPosition(), light);
  EXPECT_EQ(OnScreen(), "slide_planets");

  // Drawn at the same order, the screen now stands lower than what the projector stands on.
  Drop("Screen", {0, -5});
  EXPECT_EQ(OnScreen(), "");
}

TEST_F(ProjectorTest, ARestoredProjectorGoesOnFromTheSlideThatItShowed) {
  EnterWithScreen();
  TapTimes(3);
  ASSERT_EQ(Slide(), "slide_volcano");
  Revisit();
  EXPECT_TRUE(Projector()->IsOn());
  EXPECT_EQ(Slide(), "slide_volcano");
  EXPECT_EQ(OnScreen(), "slide_volcano");
  // The tap goes on to the fourth slide, which shows that the place in the list was restored and
  // not just the image.
  TapTimes(1);
  EXPECT_EQ(Slide(), "slide_flower");

  // Saved at the last slide, the next tap switches it off.
  Revisit();
  EXPECT_EQ(Slide(), "slide_flower");
  TapTimes(1);
  EXPECT_FALSE(Projector()->IsOn());

  Revisit();
  // Being off is kept too, and the next tap starts from the first slide.
  EXPECT_FALSE(Projector()->IsOn());
  EXPECT_EQ(Slide(), "slide_planets");
  TapTimes(1);
  EXPECT_TRUE(Projector()->IsOn());
  EXPECT_EQ(OnScreen(), "slide_planets");
}

}  // namespace
}  // namespace game
