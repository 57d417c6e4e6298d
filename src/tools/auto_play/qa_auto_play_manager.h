#pragma once

#include "tools/auto_play/qa_auto_play_level.h"

namespace tools {

/// The bot that plays the game unattended, in every level that opens. Only `--auto-play` makes it; it lives for the
/// rest of the run.
class QAAutoPlayManager : public Component {
  ENGINE_TYPE(QAAutoPlayManager);

 public:
  static inline Ref<QAAutoPlayManager> Instance;
  /// While a bot plays. For other code: the bot plays the same way regardless.
  static inline PerRun<bool> IsAutoPlayOn{false};

  /// The driver of the levels, once one has opened.
  const QAAutoPlayLevel* GetLevel() const { return _qaLevel ? &*_qaLevel : nullptr; }

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnTeardown() override;

  std::optional<QAAutoPlayLevel> _qaLevel;
};

}  // namespace tools
