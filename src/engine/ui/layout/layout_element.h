#pragma once

#include "engine/ui/layout/layout.h"
#include "engine/ui/ui_component.h"

namespace engine {

/// Says what size its object asks of a layout, over what its graphic would ask. A negative value says nothing.
class LayoutElement : public UiComponent, public ILayoutElement {
  ENGINE_TYPE(LayoutElement);

 public:
  /// The parent's layout leaves it alone.
  bool IgnoresLayout() const { return _ignoreLayout; }
  void SetIgnoreLayout(bool ignoreLayout) { SetLayoutSetting(_ignoreLayout, ignoreLayout); }

  float GetMinWidth() const { return _minWidth; }
  float GetMinHeight() const { return _minHeight; }
  float GetPreferredWidth() const { return _preferredWidth; }
  float GetPreferredHeight() const { return _preferredHeight; }
  void SetMinWidth(float width) { SetLayoutSetting(_minWidth, width); }
  void SetMinHeight(float height) { SetLayoutSetting(_minHeight, height); }
  void SetPreferredWidth(float width) { SetLayoutSetting(_preferredWidth, width); }
  void SetPreferredHeight(float height) { SetLayoutSetting(_preferredHeight, height); }

  LayoutSize GetLayoutSize(UiAxis axis) const override;
  int GetLayoutPriority() const override { return 1; }

 private:
  void OnActivate() override { InvalidateLayout(); }
  void OnDeactivate() override { InvalidateLayout(); }

  // Settings
  bool _ignoreLayout = false;
  float _minWidth = -1;
  float _minHeight = -1;
  float _preferredWidth = -1;
  float _preferredHeight = -1;
  float _flexibleWidth = -1;
  float _flexibleHeight = -1;
};

}  // namespace engine
