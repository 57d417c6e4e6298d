#pragma once

#include <chrono>

#include "engine/render/image.h"

namespace engine {

class Camera;

/// Draws the frame: the cameras by depth, then the overlays.
namespace Graphics {

struct Statistics {
  int drawCalls = 0;
  int vertices = 0;
};

/// Called by the frame loop, and for a window that is uncovered while the app is paused.
void DrawFrame();
/// The screen as it would be drawn now. Throws in a run without a render device.
Image CaptureScreen();
/// Draws one camera's view into its target now.
void DrawToTarget(const Camera& camera);
/// Has the render device make ready, away from the main thread, the atlas pages that the renderers of all active
/// objects draw from, and keep them while the scene lasts. The first drawing of a new active scene does this itself.
void PreparePages();
/// Prepares, and waits until all those pages can be drawn at once, or until the time runs out. False if it ran out.
bool AwaitPages(std::chrono::milliseconds most);
/// Without preparing again, hands the device the pages that are done, waiting at most `most` for more. True once all
/// that were prepared can be drawn. Called once a frame with a short time, it leaves the frame loop running.
bool UploadPreparedPages(std::chrono::milliseconds most);
/// Of the last frame that was drawn or captured.
Statistics GetStatistics();

}  // namespace Graphics

}  // namespace engine
