#pragma once

#include "engine/ui/controls/selectable.h"

namespace engine {

class Button;
class ScrollView;
class Text;

/// Shows one of several texts, and opens a scrolling list of them all when it is clicked.
class Dropdown : public Selectable, public IPointerClickHandler {
  ENGINE_TYPE(Dropdown);

 public:
  /// With the index that was chosen, by a click or by `SetValue`.
  Event<int> OnValueChanged;

  const std::vector<std::string>& GetOptions() const { return _options; }
  /// Nothing is chosen afterwards.
  void SetOptions(std::vector<std::string> options);

  /// -1 while nothing is chosen, which is also what an index out of range gives.
  int GetValue() const { return _value; }
  void SetValue(int index);
  /// The chosen option, or an empty text.
  std::string GetCaption() const;

  void Open();
  void Close();

  void OnPointerClick(const PointerEvent& event) override;

 private:
  void OnCreate() override;
  void AddRow();

  // Settings
  std::vector<std::string> _options;
  int _value = -1;
  Ref<Text> _caption;
  /// Active while the list is open.
  Ref<SceneObject> _popup;
  Ref<ScrollView> _list;
  /// An inactive button with a text on or below it, copied into the list for each option.
  Ref<Button> _row;

  std::vector<Ref<Button>> _rows;
};

}  // namespace engine
