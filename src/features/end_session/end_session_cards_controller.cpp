/*
 * Chooses the content of the end-of-session cards, lays it out and moves it. Next-game data is
 * waited for first, and a default card replaces it when it does not come in time; a snapshot
 * request is a separate way in. Each path ends by setting _isInited, which SlideIn waits for
 * before it brings the cards into view and, with several cards, starts the automatic steps. The
 * carousel holds its boxes in reverse order, so the dots and the steps both count backwards
 * through the list.
 */
#include "features/end_session/end_session_cards_controller.h"

#include <nlohmann/json.hpp>

#include "cloud/analytics/analytics_context.h"
#include "cloud/analytics/event_data_factory.h"
#include "cloud/client/mivo_cloud_manager.h"
#include "engine/core/strings.h"
#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "features/carousel/list_box.h"
#include "features/carousel/list_position_ctrl.h"
#include "features/end_session/data/end_session_data_manager.h"
#include "features/end_session/data/end_session_response.h"
#include "features/end_session/end_session_canvas.h"
#include "features/end_session/end_session_card.h"
#include "features/end_session/end_session_cards_dots.h"
#include "features/end_session/end_session_layout.h"
#include "features/kit/cloud_requests/afccr_cloud_request_handler.h"
#include "features/library/data/library_data_manager.h"
#include "framework/localization/localization_manager.h"
#include "framework/localization/rtl_utils.h"
#include "framework/utils/logging.h"
#include "framework/utils/platform.h"
#include "framework/utils/screen_type.h"
#include "framework/utils/timers.h"

namespace mivo {

namespace {

/// The headline's size on a tablet, by the language of the snapshot's texts.
constexpr std::pair<std::string_view, int> kTabletHeadlineSizes[] = {{"se", 80}, {"es", 75}, {"it", 75}, {"tr", 80},
                                                                     {"ru", 80}, {"fr", 70}, {"de", 75}, {"jp", 80},
                                                                     {"pt", 80}, {"dk", 80}, {"nl", 80}, {"no", 80}};

// Follows the keys one level at a time and gives null as soon as a key is missing or a level is
// not an object, so callers can test a deep path once.
const Json* At(const Json& data, std::initializer_list<std::string_view> path) {
  const Json* node = &data;
  for (const std::string_view key : path) {
    if (!node->is_object()) return nullptr;
    const auto found = node->find(key);
    if (found == node->end()) return nullptr;
    node = &*found;
  }
  return node;
}

}  // namespace

REGISTER_COMPONENT(EndSessionCardsController, Component, _listPositionCtrl, _dots, _cardTemplate, _headline,
                   _animateInOffset, Close);

void EndSessionCardsController::OnCreate() {
  // SlideIn subtracts the same offset again. With the default offset, a controller placed at y 0
  // waits at -700 and ends at 0.
  GetObject().SetLocalPosition(GetObject().GetLocalPosition() + _animateInOffset);
  _listPositionCtrl->OnInstanceStopAction.Add(this, &EndSessionCardsController::OnStop);
}

Routine EndSessionCardsController::SlideIn() {
  // Content comes first, then the short delay, then permission to show. The shade starts only
  // after all three, so it never darkens the scene while the cards are still being waited for.
  co_await Until([this] { return _isInited; });
  co_await Seconds(SLIDE_IN_DELAY);
  co_await Until([] { return *AllowVisible; });
  if (const Ref<EndSessionCanvas> canvas = GetComponentInParent<EndSessionCanvas>())
    canvas->ShowShade(SLIDE_IN_SECONDS);
  Tween::MoveLocal(GetObject(), GetObject().GetLocalPosition() - _animateInOffset, SLIDE_IN_SECONDS);
  co_await NextFrame();
  co_await Seconds(AFTER_SLIDE_IN_SECONDS);
  const std::vector<Ref<ListBox>>& boxes = _listPositionCtrl->GetListBoxes();
  // A single card never enters the carousel's list, which ClearCards has emptied, so there is
  // nothing to step through.
  if (!boxes.empty() && _listPositionCtrl->GetCenteredBox() && boxes.size() > 1) StartRoutine(StepAutomatically());
}

// Checks for the data repeatedly until it arrives or the wait runs out, 3 seconds with the present
// constants, and then falls back to the default card.
void EndSessionCardsController::InitWithNextGameData() {
  Utils::ExecuteOnCondition(
      *this,
      [] {
        AFCCRCloudRequestHandler::ResponseData data;
        return AFCCRCloudRequestHandler::TryGetResponseData(NEXT_GAME_KEY, data);
      },
      [this] {
        AFCCRCloudRequestHandler::ResponseData data;
        // Fetched again because the condition above filled only a local variable of its own.
        AFCCRCloudRequestHandler::TryGetResponseData(NEXT_GAME_KEY, data);
        InitNextGame(*data);
      },
      NEXT_GAME_CHECK_SECONDS, NEXT_GAME_WAIT_SECONDS, [this] { InitDefault(); });
}

void EndSessionCardsController::InitNextGame(const Json& data) {
  const Json* cover = At(data, {"nextGame", "libraryPage", "coverPhotoUrl"});
  const std::string coverUrl = cover && cover->is_string() ? cover->get<std::string>() : "";
  // A blank cover would leave an empty card, so the default card is used instead. This comes
  // before any card is cleared or created.
  if (Trim(coverUrl).empty()) return InitDefault();
  ClearCards();
  const Json* id = At(data, {"nextGame", "gameId"});
  // A missing id does not stop the card from being shown; it is written as 0 in the analytics
  // context.
  const int gameId = id && id->is_number_integer() ? id->get<int>() : 0;
  const std::vector<std::string> context = {std::string(NEXT_GAME_KEY), "1", std::to_string(Utils::GetTimeNow()),
                                            std::to_string(gameId), "Snapshot"};
  const Ref<EndSessionCard> card = InstantiateCard();
  card->InitNextGame(coverUrl);
  card->NextGameAnalyticsContext = context;
  ShowSingleCard();

  // The context is swapped only for this one impression and then restored. The card holds its own
  // copy for a later tap.
  const Context::Items previous = *Context::Current;
  Context::Set(std::make_shared<std::vector<std::string>>(context));
  EventDataFactory::CreateUserInteraction({std::string(NEXT_GAME_KEY), "WidgetImpression"});
  Context::Set(previous);
  _isInited = true;
}

// Sends the ids of the installed games, or an empty list when they are not available, and builds
// cards from the reply. A failed reply and a reply that yields no models both end in the default
// card.
void EndSessionCardsController::InitWithSimpleData() {
  Json parameters = Json::object();
  const Shared<const std::vector<int>> installed =
      LibraryDataManager::Instance ? LibraryDataManager::Instance->GetInstalledGames() : nullptr;
  parameters["installed_games"] = installed ? *installed : std::vector<int>{};
  MivoCloudManager::Instance->SendOperation(
      std::string(SNAPSHOT_OPERATION), &parameters,
      {this, [this](const std::string& text) {
         const EndSessionResponse response(text);
         response.Log(SNAPSHOT_OPERATION);
         if (!response.IsResultOk()) return InitDefault();
         const std::optional<std::vector<CardsModel>> models =
             EndSessionCardsLibraryAlternative::Init(response.gameIds, response.cardsInterval, response.bottomTitleText,
                                                     response.topTitleText, response.cardsAmount);
         models && !models->empty() ? Init(*models) : InitDefault();
       }});
}

void EndSessionCardsController::InitDefault() {
  // A repeated call keeps the default card that is already there. Init clears the flag, so a later
  // fallback can replace snapshot cards.
  if (_isInitedDefault) return;
  ClearCards();
  InstantiateCard()->InitDefault();
  ShowSingleCard();
  _isInited = true;
  _isInitedDefault = true;
}

// Shared by the next-game and default cards: one card needs neither scrolling nor dots, and its
// headline comes from the app's texts, not from the snapshot's.
void EndSessionCardsController::ShowSingleCard() {
  _listPositionCtrl->SetEnabled(false);
  _dots->Hide();
  const Ref<LocalizationManager>& localization = LocalizationManager::instance;
  const std::string key(EndSessionCardsLibraryAlternative::BOTTOM_TITLE_KEY);
  const bool isTranslated = localization && localization->GetLocalizedTextDic().Find(key);
  // Hebrew and Arabic are put into the order in which they are drawn; other languages stay as they are.
  RTLUtils::SetRTLText(isTranslated ? localization->GetLocalizedSentence(key).sentence : std::string(DEFAULT_HEADLINE),
                       {.lines = false}, *_headline);
}

void EndSessionCardsController::Init(const std::vector<CardsModel>& models) {
  ClearCards();
  for (const CardsModel& model : models) CreateCards(model);

  std::vector<Ref<ListBox>> boxes;
  // Collected from the children and not from the models, since one model can create several cards
  // or none.
  for (const Ref<SceneObject>& child : _listPositionCtrl->GetObject().GetChildren()) {
    if (const Ref<ListBox> box = child->GetComponent<ListBox>()) boxes.push_back(box);
  }
  // Two cards are doubled to four boxes: A and B become A, B, A, B. The dots still show two, which
  // is why OnStop treats this case separately.
  if (boxes.size() == 2) {
    _threeLikeTwo = true;
    for (size_t i = 0; i < 2; ++i) {
      const Ref<EndSessionCard> original = boxes[i]->GetComponent<EndSessionCard>();
      SceneObject& copy = Instantiate(boxes[i]->GetObject(), {.parent = _listPositionCtrl->GetObject()});
      // A copy takes only the settings, so the original tells which game it shows.
      if (const Ref<EndSessionCard> card = copy.GetComponent<EndSessionCard>(); card && original) {
        // The index is clamped because both games may come from one model: for the second copy, i
        // is 1 and the only model is at 0.
        card->Init(models.at(std::min(i, models.size() - 1)), original->LocalId(), original->ScrollPosition());
      }
      boxes.push_back(copy.GetComponent<ListBox>());
    }
  }
  const int count = static_cast<int>(boxes.size());
  _listPositionCtrl->SetListBoxes(boxes);
  const bool isEnabled = count > 1;
  _listPositionCtrl->SetEnabled(isEnabled);
  if (isEnabled) {
    // Reversed, so the first card has the highest index: A, B, C become C, B, A, and moving to
    // index 2 centres A.
    std::ranges::reverse(boxes);
    _listPositionCtrl->SetListBoxes(boxes);
    _listPositionCtrl->Init();
    _listPositionCtrl->MoveToListBoxIndex(count - 1);
    if (count > 4) {
      Utils::SetTimer(*this, SECOND_MOVE_DELAY, [this, count] { _listPositionCtrl->MoveToListBoxIndex(count - 1); });
    }
    _dots->Init(_threeLikeTwo ? 2 : count);
    _dots->SetSelected(_threeLikeTwo ? _fourLikeTwoDotIndex : count - 1);
    _dots->Show();
  } else {
    _dots->Hide();
  }
  SetHeadlineText();
  _isInited = true;
  _isInitedDefault = false;
}

void EndSessionCardsController::ClearCards() {
  for (const Ref<SceneObject>& child : _listPositionCtrl->GetObject().GetChildren()) {
    child->SetActive(false);
    // Detached as well as destroyed, so that Init, which reads these children soon afterwards,
    // cannot count an old card among the new ones.
    child->SetParent(nullptr);
    child->Destroy();
  }
  _listPositionCtrl->SetListBoxes({});
}

void EndSessionCardsController::CreateCards(const CardsModel& model) {
  const std::optional<std::vector<CrossPromotionData::Game>> games = model.GetGamesToShow(this);
  if (!games) return;
  for (size_t i = 0; i < games->size(); ++i) {
    // Positions start at 1 and are counted within each model; the card reports its position when
    // it is tapped.
    InstantiateCard()->Init(model, (*games)[i].localId, static_cast<int>(i) + 1);
  }
}

Ref<EndSessionCard> EndSessionCardsController::InstantiateCard() {
  return Instantiate(*_cardTemplate, {.parent = _listPositionCtrl->GetObject()});
}

void EndSessionCardsController::SetHeadlineText() {
  const Ref<EndSessionDataManager> data = EndSessionDataManager::Instance;
  // Without the stored session data the headline keeps the text and size it has.
  if (!data || !data->CurrentBaseData || !data->LastResponseData) return;
  _headline->SetText(data->CurrentBaseData->GetLocalizationText(data->LastResponseData->snapshotBottomSectionTitleKey));
  if (!ScreenTypeExtensionMethods::IsTablet(Utils::GetScreenType())) return _headline->SetFontSize(PHONE_HEADLINE_SIZE);
  // On a tablet the size depends on the language of the texts, so "fr" gets 70. A language that is
  // not in the table leaves the size unchanged.
  for (const auto& [code, size] : kTabletHeadlineSizes) {
    if (data->CurrentBaseData->languageCode == code) return _headline->SetFontSize(size);
  }
}

void EndSessionCardsController::OnStop(Ref<ListBox> box) {
  if (_threeLikeTwo) {
    // With doubled cards the box's index does not name a dot, so each stop flips between the two:
    // from the initial 1 to 0, then back to 1.
    _fourLikeTwoDotIndex = (_fourLikeTwoDotIndex + 1) % 2;
    return _dots->SetSelected(_fourLikeTwoDotIndex);
  }
  const std::vector<Ref<ListBox>>& boxes = _listPositionCtrl->GetListBoxes();
  const auto found = std::ranges::find(boxes, box);
  if (found == boxes.end()) return;
  // Undoes the reversal made in Init: of three boxes, the one at index 2 is the first card and
  // selects dot 0.
  _dots->SetSelected(static_cast<int>(boxes.size()) - 1 - static_cast<int>(found - boxes.begin()));
}

void EndSessionCardsController::Close() {
  // The layout, when there is one, removes the whole screen; otherwise only this controller is
  // destroyed.
  if (EndSessionLayout::Instance) return EndSessionLayout::Instance->HideAndDestroy();
  GetObject().Destroy();
}

Routine EndSessionCardsController::StepAutomatically() {
  const Ref<EndSessionDataManager> data = EndSessionDataManager::Instance;
  if (!data || !data->LastResponseData) {
    Utils::SystemLogError("LastResponseData is null!", this);
    co_return;
  }
  // Cast before dividing, so fractions of a second survive: 3500 milliseconds become 3.5 seconds.
  const float interval = static_cast<float>(data->LastResponseData->snapshotCardsInterval) / 1000;
  if (interval <= 0) {
    Utils::SystemLogError("interval <= 0f", this);
    co_return;
  }
  float timer = 0;
  while (true) {
    co_await NextFrame();
    if (timer < interval) {
      const Ref<EventSystem> events = EventSystem::Current();
      const Ref<SceneObject> selected = events ? events->GetSelectedObject() : nullptr;
      const bool isHeld = Input::PrimaryIsHeld() && selected && selected->GetComponent<EndSessionCard>();
      // Holding a card sets the time back to zero instead of pausing it, so a full interval passes
      // after release before the next step.
      timer = isHeld ? 0 : timer + Time::GetDelta();
      if (timer < interval) continue;
    }
    timer = 0;
    const std::vector<Ref<ListBox>>& boxes = _listPositionCtrl->GetListBoxes();
    const Ref<ListBox> centred = _listPositionCtrl->GetCenteredBox();
    // The timer has already been reset, so when no box is centred the next attempt comes a full
    // interval later.
    if (!centred) continue;
    const int index = static_cast<int>(std::ranges::find(boxes, centred) - boxes.begin());
    // Going down the reversed list moves forward through the cards. With three boxes the index
    // runs 2, 1, 0 and then wraps to 2.
    _listPositionCtrl->MoveToListBoxIndex(index - 1 < 0 ? static_cast<int>(boxes.size()) - 1 : index - 1);
  }
}

}  // namespace mivo
