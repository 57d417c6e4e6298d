#pragma once

#include "framework/mivo.h"

namespace mivo {

/// The page dots under the end-of-session cards. Each child is a dot, whose first child is its highlight.
class EndSessionCardsDots : public Component {
  ENGINE_TYPE(EndSessionCardsDots);

 public:
  /// Keeps the first dot as the pattern of the others.
  void Init(int count);
  void SetSelected(int index);
  void Show() { GetObject().SetActive(true); }
  void Hide() { GetObject().SetActive(false); }
};

}  // namespace mivo
