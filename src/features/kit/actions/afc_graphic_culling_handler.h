#pragma once

#include <optional>
#include <vector>

#include "engine/ui/graphic.h"
#include "framework/mivo.h"

namespace mivo {

/// Tells the template when all of `_graphics` have come into view, or all have left it, inside their masks: a row
/// that has been scrolled to, say.
class AFCGraphicCullingHandler : public Component {
  ENGINE_TYPE(AFCGraphicCullingHandler);

 public:
  void CallFullyVisibleEvent() { _onFullyVisibleEvent(); }
  void CallFullyHiddenEvent() { _onFullyHiddenEvent(); }

 private:
  void OnCreate() override;
  void OnActivate() override { _enabledFrame = Time::GetFrame(); }
  void OnCullingChanged();
  bool AreAllLive() const;
  /// Invokes the event when the state has just turned true, once ever unless `_canCallMultipleTimes`.
  void Follow(bool isNow, std::optional<bool>& was, bool& hasCalled, const CallList& event);

  // Settings
  std::vector<Ref<Graphic>> _graphics;
  CallList _onFullyVisibleEvent;
  CallList _onFullyHiddenEvent;
  bool _canCallMultipleTimes = false;
  bool _allowCallEventOnActivationFrame = false;

  int _enabledFrame = -1;
  std::optional<bool> _wasFullyVisible;
  std::optional<bool> _wasFullyHidden;
  bool _hasCalledVisible = false;
  bool _hasCalledHidden = false;
};

}  // namespace mivo
