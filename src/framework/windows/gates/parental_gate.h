#pragma once

#include "framework/mivo.h"

namespace mivo {

ENGINE_ENUM(ParentalGateType, None, Date, Math);

/// A small task that a young child cannot solve. Its object is inactive between uses.
class ParentalGate : public Component {
  ENGINE_TYPE(ParentalGate);

 public:
  /// Shows it for a new use. The second action also runs when the gate is closed unanswered.
  void Init(Callback<> onRightAnswer, Callback<> onWrongAnswer = {}, std::string context = {});
  /// Names the feature that it guards now.
  const std::string& GetContext() const { return _context; }

 protected:
  Callback<> _onRightAnswer;
  Callback<> _onWrongAnswer;

 private:
  virtual void SetTask() = 0;
  virtual ParentalGateType GetGateType() const = 0;

  std::string _context;
};

}  // namespace mivo
