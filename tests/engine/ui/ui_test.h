#pragma once

#include "engine/ui/canvas.h"
#include "support/app_test.h"

namespace testing_support {

/// A fixture with an overlay canvas of 1000 by 500, whose units are the screen's pixels.
template <class Base>
class WithCanvas : public Base {
 protected:
  WithCanvas() { this->_config.screenSize = {1000, 500}; }

  void OnLaunched() override {
    Base::OnLaunched();
    _canvas = this->Spawn(R"({"name": "Canvas", "canvas": {"referenceSize": [1000, 500]}})");
  }

  /// Puts an object on the canvas and runs a frame.
  SceneObject& Add(std::string_view json) {
    SceneObject& object = this->Spawn(json, {.parent = _canvas});
    this->Step();
    return object;
  }

  static RectTransform& RectOf(std::string_view path) { return *AppTest::Find<RectTransform>(path); }

  /// In the world, rounded to whole units.
  static Rect Box(std::string_view path) {
    const auto corners = RectOf(path).GetWorldCorners();
    const auto rounded = [](Vector2 point) { return Vector2(std::round(point.x), std::round(point.y)); };
    return Rect::FromMinMax(rounded(corners[0]), rounded(corners[2]));
  }

  Ref<SceneObject> _canvas;
};

using UiTest = WithCanvas<AppTest>;

}  // namespace testing_support

namespace engine {
inline void PrintTo(const Rect& rect, std::ostream* out) {
  *out << fmt::format("[{}, {}, {}, {}]", rect.x, rect.y, rect.width, rect.height);
}
}  // namespace engine
