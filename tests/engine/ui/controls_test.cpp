/*
 * Taps, presses and drags on a canvas of 1000 by 500, then checks which button was clicked and
 * what it changed. ClickedAt is the probe for the tests about who gets a touch: it listens to the
 * buttons under _canvas, taps once and returns the names that answered. The other tests drive a
 * single control through press, time and release. Positions are in screen units from the lower
 * left corner, so kMiddle is the centre, where a rect given just by its size is placed.
 */
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_raycaster.h"
#include "ui_test.h"

namespace {

class ControlsTest : public UiTest {
 protected:
  /// The names of the buttons that a tap there clicks.
  std::string ClickedAt(Vector2 point) {
    // Names are appended, so a tap that clicked two buttons would show both. The subscriptions
    // hold a reference to this string and must end with the listener; declared after the string,
    // it is destroyed first.
    std::string clicked;
    Object listener;
    for (const Ref<Button>& button : _canvas->GetComponentsInChildren<Button>()) {
      button->OnClick.Add(&listener, [&clicked, button] { clicked += button->GetName(); });
    }
    Tap(point);
    return clicked;
  }

  static constexpr Vector2 kMiddle{500, 250};
};

TEST_F(ControlsTest, AButtonDarkensWhilePressedAndCallsWhatItsDataBinds) {
  Add(R"({"name": "Ok", "rect": [100, 100], "image": "#fff",
          "button": [{"target": "Lamp", "call": "SceneObject.SetActive", "with": true}],
          "children": [{"name": "Lamp", "active": false}, {"name": "Label", "rect": [50, 50], "image": "#000"}]})");
  const auto image = Find<Graphic>("Ok");
  // The label has a graphic but no button of its own, so the press has to reach the button above
  // it.
  Press("Label");
  Advance(0.2s);
  EXPECT_LT(image->GetTint().r, 0.9f);
  // Let go outside the button's box of 450 to 550 by 200 to 300, the press is no click and the
  // lamp stays off.
  Move(Vector2(10, 10));
  Release();
  Advance(0.2s);
  EXPECT_EQ(image->GetTint(), Color::White());
  EXPECT_FALSE(Find("Lamp")->IsActiveSelf());

  Tap("Label");
  EXPECT_TRUE(Find("Lamp")->IsActiveSelf());
}

TEST_F(ControlsTest, AButtonHiddenWhilePressedComesBackUnpressed) {
  SceneObject& button = Add(R"({"name": "Ok", "rect": [100, 100], "image": "#fff", "button": {}})");
  Press("Ok");
  Advance(0.2s);
  button.SetActive(false);
  Release();
  button.SetActive(true);
  // No frame runs after the button is shown again, so the tint must have been reset at once and
  // not by a fade.
  EXPECT_EQ(button.GetComponent<Graphic>()->GetTint(), Color::White());
}

TEST_F(ControlsTest, WhatLiesInFrontDecidesWhoGetsATap) {
  Add(R"({"name": "Back", "rect": "stretch", "image": "#fff", "button": {}})");
  // An empty name means that the front button took the tap but did not click, which also keeps it
  // from the back one. A panel with alpha 0 still gets taps; one that blocks no raycasts lets them
  // through.
  const std::pair<std::function<void(SceneObject&)>, std::string> cases[] = {
      {[](SceneObject&) {}, "Front"},
      {[](SceneObject& panel) { panel.SetAsFirstSibling(); }, "Back"},
      {[](SceneObject& panel) { panel.SetLocalScale(0); }, "Back"},
      {[](SceneObject& panel) { panel.AddComponent<CanvasGroup>().SetAlpha(0); }, "Front"},
      {[](SceneObject& panel) { panel.AddComponent<CanvasGroup>().SetBlocksRaycasts(false); }, "Back"},
      {[](SceneObject& panel) { panel.AddComponent<CanvasGroup>().SetInteractable(false); }, ""},
      {[](SceneObject& panel) { panel.AddComponent<Canvas>().SetEnabled(false); }, "Back"},
      {[](SceneObject& panel) { panel.AddComponent(*Type::Find("RectMask")); }, "Back"},
      {[](SceneObject& panel) { panel.GetComponentInChildren<Graphic>()->SetRaycastTarget(false); }, "Back"},
      {[](SceneObject& panel) { panel.GetComponentInChildren<Button>()->SetInteractable(false); }, ""},
      {[](SceneObject& panel) {
         auto& canvas = panel.AddComponent<Canvas>();
         canvas.SetOverrideSorting(true);
         canvas.SetSortingOrder(-1);
       },
       "Back"},
  };
  for (int i = 0; const auto& [change, expected] : cases) {
    SceneObject& panel = Add(R"({"rect": [20, 20], "children": [
      {"name": "Front", "rect": [200, 200], "components": {"TouchArea": {}}, "button": {}}]})");
    change(panel);
    // The point (550, 250) lies inside the front button, which spans 400 to 600, but outside its
    // panel of 20 by 20. That is why a mask on the panel is enough to hand the tap to the back.
    EXPECT_EQ(ClickedAt(kMiddle + Vector2(50, 0)), expected) << "case " << i;
    // Hidden, the panel can't cover the next case's.
    panel.SetActive(false);
    ++i;
  }
}

TEST_F(ControlsTest, WithTheRootsRaycasterOffOnlyACanvasWithItsOwnIsTouchable) {
  SceneObject& hinted = Add(R"({"name": "Hinted", "rect": [100, 100], "image": "#fff", "button": {}})");
  Add(R"({"name": "Cover", "rect": "stretch", "image": "#0008", "button": {}})");
  _canvas->GetComponent<UiRaycaster>()->SetEnabled(false);
  // Cover is the later sibling and would take the tap at the middle, but it depends on the root's
  // raycaster, which is off.
  auto& canvas = hinted.AddComponent<Canvas>();
  auto& raycaster = hinted.AddComponent<UiRaycaster>();
  EXPECT_EQ(ClickedAt(kMiddle), "Hinted");
  EXPECT_EQ(ClickedAt({10, 10}), "");
  // A canvas of its own must neither move nor resize the object.
  EXPECT_EQ(Box("Hinted"), (Rect{450, 200, 100, 100}));

  _canvas->GetComponent<UiRaycaster>()->SetEnabled(true);
  canvas.Destroy();
  raycaster.Destroy();
  Find("Cover")->Destroy();
  Step();
  EXPECT_EQ(ClickedAt(kMiddle), "Hinted");
}

TEST_F(ControlsTest, ACanvasInTheWorldIsTouchedThroughTheCamera) {
  Spawn(R"({"position": [3, 0], "components": {"Camera": {}}})");
  // ClickedAt looks for buttons under _canvas, so the new canvas takes its place.
  _canvas = Spawn(R"({"canvas": {"mode": "World"}, "position": [3, 2.56], "scale": 0.01, "children": [
    {"name": "Sign", "rect": [100, 100], "image": "#fff", "button": {}}]})");
  // The default camera shows 10.24 units over 500 pixels, so 2.56 above its centre is 125 pixels
  // up: 250 + 125 = 375. At scale 0.01 the sign is 1 unit wide, about 49 pixels, and doesn't reach
  // the middle.
  EXPECT_EQ(ClickedAt({500, 375}), "Sign");
  EXPECT_EQ(ClickedAt(kMiddle), "");
}

TEST_F(ControlsTest, ADropdownOpensOnItsChoiceAndTakesAnother) {
  Add(R"({"name": "Choice", "rect": {"anchor": "top", "size": [200, 50], "margin": 0}, "image": "#fff",
    "components": {"Dropdown": {"_caption": "Caption", "_popup": "List", "_list": "List", "_row": "Row"}},
    "children": [
      {"name": "Caption", "rect": "stretch", "text": ""},
      {"name": "Row", "active": false, "rect": [200, 50], "text": "", "button": {}},
      {"name": "List", "active": false, "rect": {"anchor": "bottom", "pivot": "top", "size": [200, 150]},
       "image": "#fff", "mask": {}, "scroll": {"content": "Rows"},
       "children": [{"name": "Rows", "rect": "top-bar", "column": {}, "fit": {"height": "Preferred"}}]}]})");
  const auto dropdown = Find<Dropdown>("Choice");
  std::vector<int> changes;
  dropdown->OnValueChanged.Add(dropdown, [&](int index) { changes.push_back(index); });
  dropdown->SetOptions({"a", "b", "c", "d", "e", "f", "g"});
  // Setting the value from code is reported too, hence the 4 that comes before the tapped 5.
  dropdown->SetValue(4);

  Tap("Choice");
  // The list hangs below the 50 high control, from 450 down to 300, and shows three rows of 50.
  // Opened with row 4 in the middle it shows 3, 4 and 5, so 325 hits row 5, "f". Unscrolled, the
  // same tap would pick row 2.
  Tap(Vector2(500, 325));
  EXPECT_THAT(changes, testing::ElementsAre(4, 5));
  EXPECT_EQ(Find<Text>("Caption")->GetText(), "f");
  EXPECT_FALSE(Find("List")->IsActiveSelf());
}

}  // namespace
