#pragma once

#include "engine/input/pointer_handlers.h"

namespace testing_support {

/// Notes every pointer event that it gets, as "Object:kind".
class PointerProbe : public engine::Component,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IPointerClickHandler,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler,
                     public engine::IScrollHandler {
  ENGINE_TYPE(PointerProbe);

 public:
  /// What all probes have heard since the last call, separated by blanks. A run of drags counts as one.
  static std::string Take();
  /// The same, without forgetting it.
  static std::string Peek();
  static void Note(const engine::Component& hearer, std::string_view kind);

  engine::PointerEvent last;
  engine::Event<> OnDownAction;

  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override { Hear("up", event); }
  void OnPointerClick(const engine::PointerEvent& event) override { Hear("click", event); }
  void OnBeginDrag(const engine::PointerEvent& event) override { Hear("begin", event); }
  void OnDrag(const engine::PointerEvent& event) override { Hear("drag", event); }
  void OnEndDrag(const engine::PointerEvent& event) override { Hear("end", event); }
  void OnScroll(const engine::PointerEvent& event) override { Hear("scroll", event); }

 private:
  void Hear(std::string_view kind, const engine::PointerEvent& event);
};

}  // namespace testing_support
