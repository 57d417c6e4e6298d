#pragma once

#include "game/game.h"

namespace game {

/// The cells of a menu whose pages differ in length. They are made when first needed and then reused.
template <class Cell>
class CellPool {
 public:
  explicit CellPool(std::string_view templatePath) : _templatePath(templatePath) {}

  /// Leaves that many active.
  void Show(int count, SceneObject& parent) {
    while (Count(_cells) < count) {
      _cells.emplace_back(Instantiate(*Templates::Load<Cell>(_templatePath), {.parent = parent}));
    }
    for (int i = 0; i < Count(_cells); ++i) _cells[i]->GetObject().SetActive(i < count);
    _shownCount = count;
  }

  std::span<const Ref<Cell>> GetShown() const { return std::span(_cells).first(_shownCount); }
  Cell& operator[](int index) const { return *_cells.at(index); }

 private:
  std::string _templatePath;
  std::vector<Ref<Cell>> _cells;
  int _shownCount = 0;
};

}  // namespace game
