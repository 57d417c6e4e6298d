#pragma once

#include "engine/core/math.h"
#include "features/end_session/data/cards_model.h"
#include "framework/mivo.h"

namespace engine {
class Text;
}

namespace mivo {

class EndSessionCard;
class EndSessionCardsDots;
class ListBox;
class ListPositionCtrl;

/// The cards of the end-of-session screen on their carousel: the suggested next game, the service's snapshot of
/// games, or a card that leads to the library. They slide in from below once they have content, and step on by
/// themselves while nobody holds one.
class EndSessionCardsController : public Component {
  ENGINE_TYPE(EndSessionCardsController);

 public:
  static constexpr std::string_view NEXT_GAME_KEY = "NextGame";
  static constexpr std::string_view SNAPSHOT_OPERATION = "getSnapshot";
  /// Over a single card, unless the app's texts have the snapshot's headline text in its language.
  static constexpr std::string_view DEFAULT_HEADLINE = "Explore Mivo";
  static constexpr float NEXT_GAME_WAIT_SECONDS = 3;
  static constexpr float NEXT_GAME_CHECK_SECONDS = 0.1f;
  static constexpr float SLIDE_IN_DELAY = 0.5f;
  static constexpr float SLIDE_IN_SECONDS = 1.2f;
  static constexpr float AFTER_SLIDE_IN_SECONDS = 0.20000005f;
  static constexpr float SECOND_MOVE_DELAY = 0.3f;
  static constexpr int PHONE_HEADLINE_SIZE = 60;

  /// Whether the cards may slide in yet.
  static inline PerRun<bool> AllowVisible{true};

  void InitWithNextGameData();
  void InitWithSimpleData();
  void InitDefault();
  void Init(const std::vector<CardsModel>& models);
  void ClearCards();
  void CreateCards(const CardsModel& model);
  Ref<EndSessionCard> InstantiateCard();
  void SetHeadlineText();
  void OnStop(Ref<ListBox> box);
  /// Takes the end-of-session screen away, and the scene is as it was.
  void Close();

 private:
  void OnCreate() override;
  void OnStart() override { StartRoutine(SlideIn()); }
  Routine SlideIn();
  Routine WaitForNextGameData();
  Routine StepAutomatically();
  void InitNextGame(const Json& data);
  void ShowSingleCard();
  void RestartCarousel();

  // Settings
  Ref<ListPositionCtrl> _listPositionCtrl;
  Ref<EndSessionCardsDots> _dots;
  Ref<EndSessionCard> _cardTemplate;
  Ref<Text> _headline;
  /// Where it waits, below its place, until it slides in.
  Vector2 _animateInOffset{0, -700};

  bool _isInited = false;
  bool _isInitedDefault = false;
  bool _threeLikeTwo = false;
  int _fourLikeTwoDotIndex = 1;
};

}  // namespace mivo
