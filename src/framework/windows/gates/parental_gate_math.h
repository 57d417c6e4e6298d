#pragma once

#include "engine/ui/text.h"
#include "framework/windows/gates/parental_gate.h"

namespace mivo {

class WindowWithCat;

/// Asks for a product and offers three answers. There is no second try.
class ParentalGateMath : public ParentalGate {
  ENGINE_TYPE(ParentalGateMath);

 public:
  static constexpr int kNoAnswer = -1;

  /// Whether it was passed.
  static inline StaticEvent<bool> OnCloseAction;

  /// Answers with that button.
  void Hide(int buttonIndex);
  void OnCloseButtonClick();

 private:
  void OnCreate() override;
  void SetTask() override;
  ParentalGateType GetGateType() const override { return ParentalGateType::Math; }
  void Finish(bool isPassed, bool isClosedAlready);

  // Settings
  Ref<WindowWithCat> _windowWithCat;
  Ref<Text> drill;
  std::vector<Ref<Text>> answersTexts;

  int _correctAnswerIndex = 0;
};

}  // namespace mivo
