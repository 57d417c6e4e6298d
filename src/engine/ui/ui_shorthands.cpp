// What an object in a scene file can say in place of naming UI components. docs/engine/ui.md has the forms.

#include "engine/scene/scene_file.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_raycaster.h"

namespace engine {
namespace {

// Settings are registered under their member names, so "color" in the file reaches "_color".
void ReadSetting(Component& component, const std::string& name, const DataReader& value) {
  component.GetType().ReadSetting(component, "_" + name, value);
}

/// An object of the component's settings, named without their underscores.
void ReadSettings(Component& component, const DataReader& data) {
  data.ForEachMember([&](const std::string& name, const DataReader& value) { ReadSetting(component, name, value); });
}

void ReadCanvas(Component& canvas, const DataReader& data) {
  SceneObject& object = canvas.GetObject();
  // These are added even if the file gives the canvas no settings, and the scaler has to exist
  // before the loop can pass settings to it.
  object.GetOrAddComponent<RectTransform>();
  object.GetOrAddComponent<UiRaycaster>();
  auto& scaler = object.GetOrAddComponent<CanvasScaler>();
  data.ForEachMember([&](const std::string& name, const DataReader& value) {
    // Two of the names belong to the scaler, so that a file can write them in the canvas's own
    // object.
    const bool isScalers = name == "referenceSize" || name == "match";
    ReadSetting(isScalers ? scaler : canvas, name, value);
  });
}

void ReadImage(Component& image, const DataReader& data) {
  if (data.IsObject()) return ReadSettings(image, data);
  // A text such as "#ff8800" sets the colour, and one without the leading # names the sprite.
  ReadSetting(image, data.AsText().starts_with('#') ? "color" : "sprite", data);
}

void ReadText(Component& component, const DataReader& data) {
  if (!data.IsObject()) return ReadSetting(component, "text", data);
  // Holds because the table below pairs this reader with the Text type.
  auto& text = static_cast<Text&>(component);
  // The style is changed in a copy and set once at the end, so that SetStyle sees all the changes
  // together and drops the measurements if there are any.
  TextStyle style = text.GetStyle();
  data.ForEachMember([&](const std::string& name, const DataReader& value) {
    bool isStyle = false;
    // Compares the name with each member of the style. One that matches none, such as "color", is
    // read as a setting of the component.
    TextStyle::VisitMembers(style, [&](std::string_view member, auto& setting) {
      if (member != name) return;
      value.ReadInto(setting);
      isStyle = true;
    });
    if (!isStyle) ReadSetting(text, name, value);
  });
  text.SetStyle(style);
}

void ReadButton(Component& button, const DataReader& data) {
  // A bare list is taken as what the button does on a click.
  data.IsList() ? ReadSetting(button, "onClick", data) : ReadSettings(button, data);
}

// Each row holds the word in the scene file, the type of the component and the function that reads
// its value. Types without a short form of their own share ReadSettings.
const Shorthand kShorthands[] = {
    {"canvas", "Canvas", &ReadCanvas},
    {"image", "SpriteImage", &ReadImage},
    {"text", "Text", &ReadText},
    {"button", "Button", &ReadButton},
    {"scroll", "ScrollView", &ReadSettings},
    {"mask", "RectMask", &ReadSettings},
    {"row", "HorizontalLayout", &ReadSettings},
    {"column", "VerticalLayout", &ReadSettings},
    {"grid", "GridLayout", &ReadSettings},
    {"fit", "SizeFitter", &ReadSettings},
};

}  // namespace
}  // namespace engine
