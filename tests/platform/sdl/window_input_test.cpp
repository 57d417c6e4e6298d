/*
 * Feeds made-up SDL events to the window's input, steps a frame after each, and reads the result
 * from Input. Positions come out in pixels of the letterboxed screen, with y counted from the
 * bottom.
 */
#include "platform/sdl/window_input.h"

#include <SDL.h>

#include "engine/input/input.h"
#include "support/app_test.h"

namespace {

using platform::Letterbox;

class WindowInputTest : public AppTest {
 protected:
  void Finger(SDL_EventType type, int64_t id, Vector2 fraction) {
    Send({.tfinger = {.type = type, .touchId = 4, .fingerId = id, .x = fraction.x, .y = fraction.y}});
  }
  void MouseDown(int x, int y) {
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = x, .y = y}});
  }
  void Send(const SDL_Event& event) {
    _input.Handle(event);
    Step();
  }

  platform::WindowInput _input;
};

TEST_F(WindowInputTest, OnADenseLetterboxedWindowTheMouseLandsOnScreenPixelsAndTheBarsAreDead) {
  const Letterbox letterbox = Letterbox::Fit(1600, 800, true);
  EXPECT_EQ(letterbox, (Letterbox{600, 0, 400, 800}));
  _input.SetGeometry({800, 400}, {1600, 800}, letterbox);
  MouseDown(100, 100);
  EXPECT_FALSE(Input::PrimaryIsHeld());
  MouseDown(350, 100);
  // Two pixels per window unit: (350, 100) is pixel (700, 200), less the bar of 600 gives x = 100,
  // and 800 - 200 gives y = 600. The press at x = 100 was pixel 200, inside the bar.
  EXPECT_THAT(Input::PrimaryPosition(), IsNear({100, 600}));
}

TEST_F(WindowInputTest, AFingerKeepsTheLowestIdThatWasFreeWhenItCameDown) {
  _input.SetGeometry({100, 100}, {100, 100}, Letterbox::Fit(100, 100, false));
  Finger(SDL_FINGERDOWN, 9001, {0.1f, 0});
  Finger(SDL_FINGERDOWN, 9002, {0.2f, 0});
  Finger(SDL_FINGERUP, 9001, {0.1f, 0});
  Finger(SDL_FINGERMOTION, 9002, {0.3f, 0.25f});
  // Id 0 is free again since 9001 went up, so 9003 takes it while 9002 stays 1.
  Finger(SDL_FINGERDOWN, 9003, {0.4f, 1});
  EXPECT_EQ(Input::Pointers().size(), 2u);
  EXPECT_THAT(Input::PointerPosition(0), IsNear({40, 0}));
  EXPECT_THAT(Input::PointerPosition(1), IsNear({30, 75}));
}

}  // namespace
