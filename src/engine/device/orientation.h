#pragma once

#include "engine/core/enum.h"

namespace engine {

// The four ways up have the same numbers in both.
ENGINE_ENUM(ScreenOrientation, Portrait = 1, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation);
ENGINE_ENUM(DeviceOrientation, Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown);

/// The ways up that the screen may take by itself when the device is turned.
struct AutoRotation {
  bool portrait = false;
  bool portraitUpsideDown = false;
  bool landscapeLeft = true;
  bool landscapeRight = true;
};

/// Which way up the screen is, and how the player holds the device.
namespace Orientation {

/// One of the four ways up, always in keeping with the screen's shape.
ScreenOrientation GetScreen();
/// Fixes the screen one way up, or lets it follow the device again. Its shape changes in a later frame.
void Request(ScreenOrientation orientation);

AutoRotation GetAutoRotation();
void SetAutoRotation(AutoRotation allowed);

DeviceOrientation GetDevice();

// For the platform.

void SetDevice(DeviceOrientation held);
/// While this holds, a wide window letterboxes the screen.
bool IsPortraitForced();
/// For a run without a window: the screen's width and height swap whenever it turns.
void TurnScreenWithoutWindow();

}  // namespace Orientation

}  // namespace engine
