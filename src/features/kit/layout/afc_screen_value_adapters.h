#pragma once

#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/layout/line_layout.h"
#include "engine/ui/padding.h"
#include "engine/ui/text.h"
#include "features/kit/layout/afc_screen_handler_base.h"

// The adapters that set one property of their own object, or of the one they name, per shape of screen.
namespace mivo {

class ListPositionCtrl;

class AFCFontSizeToScreen : public AFCScreenValueHandler<int> {
  ENGINE_TYPE(AFCFontSizeToScreen);

 private:
  void SetValue(const int& size) override;
};

/// The layout-group adapters find their group as they are created, before they may act.
class AFCLayoutGroupPaddingToScreen : public AFCScreenValueHandler<Padding> {
  ENGINE_TYPE(AFCLayoutGroupPaddingToScreen);

 private:
  void OnCreate() override;
  void SetValue(const Padding& padding) override;

  Ref<LayoutGroup> _layoutGroup;
};

/// For a row or a column.
class AFCLayoutGroupSpacingToScreen : public AFCScreenValueHandler<float> {
  ENGINE_TYPE(AFCLayoutGroupSpacingToScreen);

 private:
  void OnCreate() override;
  void SetValue(const float& spacing) override;

  Ref<LineLayout> _layoutGroup;
};

/// The top and the bottom padding of its layout group.
class AFCLayoutGroupToScreen : public AFCScreenHandlerBase {
  ENGINE_TYPE(AFCLayoutGroupToScreen);

 private:
  void OnCreate() override;
  void HandleTablet() override { SetTopAndBottom(_topTablet, _bottomTablet); }
  void HandleLong() override { SetTopAndBottom(_topLong, _bottomLong); }
  void HandleVeryLong() override { SetTopAndBottom(_topVeryLong, _bottomVeryLong); }
  void SetTopAndBottom(int top, int bottom);

  // Settings
  int _topTablet = 0;
  int _topLong = 0;
  int _topVeryLong = 0;
  int _bottomTablet = 0;
  int _bottomLong = 0;
  int _bottomVeryLong = 0;

  Ref<LayoutGroup> _layoutGroup;
};

/// The anchored position of a rectangle, or else the local position.
class AFCPositionToScreen : public AFCScreenValueHandler<Vector2> {
  ENGINE_TYPE(AFCPositionToScreen);

 private:
  void SetValue(const Vector2& position) override;
};

/// Rectangles only.
class AFCSizeDeltaToScreen : public AFCScreenValueHandler<Vector2> {
  ENGINE_TYPE(AFCSizeDeltaToScreen);

 private:
  void SetValue(const Vector2& size) override;
};

/// The same on all three axes.
class AFCScaleToScreen : public AFCScreenValueHandler<float> {
  ENGINE_TYPE(AFCScaleToScreen);

 private:
  void SetValue(const float& scale) override;
};

/// How closely the carousel packs its boxes.
class AFCListPositionCtrlBoxDensityPerScreen : public AFCScreenValueHandler<float> {
  ENGINE_TYPE(AFCListPositionCtrlBoxDensityPerScreen);

 private:
  void SetValue(const float& density) override;

  // Settings
  Ref<ListPositionCtrl> _listPositionCtrl;
};

/// Scales a section of the library and its scroll view's viewport by a factor, keeping the viewport's top edge.
class AFCLibrarySectionScaleToScreen : public AFCScreenValueHandler<float> {
  ENGINE_TYPE(AFCLibrarySectionScaleToScreen);

 private:
  void SetValue(const float& factor) override;

  // Settings
  Ref<ScrollView> _scrollRect;
};

}  // namespace mivo
