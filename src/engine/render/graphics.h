#pragma once

#include <chrono>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/image.h"

namespace engine {

class Camera;
class SceneObject;
struct DrawKind;

/// Draws the frame: the cameras by depth, then the overlays.
namespace Graphics {

struct Statistics {
  int drawCalls = 0;
  int vertices = 0;
  /// What the triangles given to the device cover, as many pixels as they are drawn into, before anything is clipped
  /// or hidden: on a software renderer, the frame's time follows it.
  double pixels = 0;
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
/// Copies into the shared page, ahead of their first showing, the small sprites that the cameras would draw if they
/// looked everywhere, until the copies come to `mostTexels`. True once all are there that the page has room for.
/// Copies nothing while any of their pages is still being made, after `pageWait`, and prepares those that have not
/// been.
bool CopySpritesAhead(int mostTexels, std::chrono::milliseconds pageWait = {});
/// The kinds of drawing that the content needs anywhere, as draw-kinds.json lists them; none without that file.
std::vector<DrawKind> ListKindsNeeded();
/// Has the render device make ready, once a run, what the driver needs for each kind of drawing that the content
/// lists, so that no scene after it has that done in its frames, nor holds more for it after its first visit. Works for
/// about `most` a call, and at least one kind. True once all are ready, and without a render device.
bool WarmUpKindsNeeded(std::chrono::milliseconds most);
/// While the overlays of this object hide the whole screen, nothing else is drawn, so that nothing behind them waits
/// for its pictures. Null, or an object that is gone, draws everything again.
void SetCover(Ref<SceneObject> cover);
/// Of the last frame that was drawn or captured.
Statistics GetStatistics();

}  // namespace Graphics

}  // namespace engine
