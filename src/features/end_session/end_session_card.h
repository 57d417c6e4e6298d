#pragma once

#include "features/end_session/data/cards_model.h"
#include "framework/ui/button_base.h"

namespace mivo {

class TextureComponent;

/// One card of the end-of-session screen: a game of the maker's from the service's snapshot, the suggested next
/// game, or the catalogue's featured game, which leads to the library.
class EndSessionCard : public ButtonBase {
  ENGINE_TYPE(EndSessionCard);

 public:
  static constexpr float FADE_SECONDS = 0.3f;
  static constexpr Vector2 VERY_TALL_SIZE{1018.49994f, 572.57446f};
  static constexpr Vector2 SIZE{970, 545.309f};

  std::vector<std::string> NextGameAnalyticsContext;

  void Init(const CardsModel& model, int localId, int scrollPosition);
  void InitNextGame(const std::string& coverUrl);
  void InitDefault();
  void OnClick() override;

  int LocalId() const { return _localId; }
  int ScrollPosition() const { return _scrollPosition; }

 private:
  void OnStart() override;
  void OpenSnapshotGame();

  // Settings
  Ref<TextureComponent> _textureComponent;

  std::optional<CardsModel> _cardsModel;
  int _localId = 0;
  int _scrollPosition = 0;
  bool _isDefaultCard = false;
  bool _isNextGameCard = false;
};

}  // namespace mivo
