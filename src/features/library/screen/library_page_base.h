#pragma once

#include <optional>
#include <string>

#include "cloud/analytics/analytics_context.h"
#include "framework/mivo.h"

namespace engine {
class SpriteImage;
class Text;
}  // namespace engine

namespace mivo {

class LibraryTextureComponent;
class LibraryVideoComponent;
struct LibraryGame;

/// A page that opens above the library for one store entry: its cover, replaced by its trailer once that plays, a
/// call-to-action button whose background follows its text, and the page's own analytics context.
class LibraryPageBase : public Component {
  ENGINE_TYPE(LibraryPageBase);

 public:
  virtual void OnCTAButtonClick() = 0;
  /// Records the close in the page's context, lets the screen play its featured trailer again, hides the page and
  /// stops the cover's fade.
  void Close();
  void PauseVideo();
  void PlayVideo();

  Ref<LibraryVideoComponent> VideoItem() const { return _videoItem; }
  const Context::Items& GetAnalyticsContext() const { return _analyticsContext; }

 protected:
  /// Shows a picture on the page again from the start: the old one goes, the new one loads now.
  static void ShowPicture(LibraryTextureComponent& picture, const std::string& url);
  /// Hides, detaches and destroys every object under `parent`.
  static void RemoveChildren(SceneObject& parent);

  /// On the first show, puts a copy of the background into the page as its first child; answers that copy, or none
  /// when the page had one already.
  Ref<SceneObject> AddBackgroundIfNeeded(const Ref<SceneObject>& bgPrefab);
  /// Shows the cover and plays the trailer over it once it is ready; the cover fades away and hides.
  void ShowCoverAndTrailer(const std::string& coverUrl, const std::string& videoUrl);
  /// Fits the button to its text and records the page's opening in a context of its own for that entry.
  void FinishShow(const Shared<LibraryGame>& entry, int referrerSectionId);
  /// Plays the click and records it in the page's context, which stays current. For the regular library answers the
  /// context to make current again when the button's work is done; for another kind restores it at once and logs.
  std::optional<Context::Items> BeginCTAClick();

  // Settings
  Ref<LibraryVideoComponent> _videoItem;
  Ref<LibraryTextureComponent> _textureItem;
  Ref<Text> _buttonText;
  Ref<SpriteImage> _ctaImage;

  Ref<SceneObject> _bg;
  Context::Items _analyticsContext;
};

}  // namespace mivo
