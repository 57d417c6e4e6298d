/*
 * Fills a single game's page and handles its button. Show stores the game first, because the
 * helpers for button, badges and skills read it without a check, and it places the button's icon
 * last, when the text has its final width. The parts that depend on the game are set again on each
 * Show, so the page can be reused for another game. A click returns home if this game is already
 * running and otherwise asks the data manager to open it, and the analytics context is restored on
 * each of these paths.
 */
#include "features/library/screen/library_game_window.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/core/strings.h"
#include "engine/ui/sprite_image.h"
#include "engine/ui/text.h"
#include "features/library/data/library_data.h"
#include "features/library/data/library_data_manager.h"
#include "features/library/screen/library_cta_button.h"
#include "features/library/screen/library_manager.h"
#include "features/library/screen/library_texture_component.h"
#include "framework/localization/rtl_utils.h"
#include "framework/utils/logging.h"

namespace mivo {

REGISTER_COMPONENT(LibrarySkillItem, Component, _text);
REGISTER_COMPONENT(LibraryGameWindow, LibraryPageBase, _gameIcon, _newBadge, _newBadgeText, _top10Badge,
                   _top10BadgeText, _buttonIcon, _downloadIcon, _playIcon, _skillsParent, _skillItemPrefab,
                   _skillDotPrefab, _description);

namespace {

/// Over the button's middle; across, the icon follows the text.
constexpr float ICON_HEIGHT = 2.5f;

}  // namespace

// Puts "_" before each capital except the first letter, then lowers it: GrossMotor gives "gross",
// then "_m" and "otor". Two capitals in a row are split as well, so a name such as ABTest would
// become skill_a_b_test.
std::string LibrarySkillItem::GetTextKey(GameSkillType skill) {
  std::string key = "skill_";
  const std::string name = ToString(skill);
  for (size_t at = 0; at < name.size(); ++at) {
    const char letter = name[at];
    if (at > 0 && std::isupper(static_cast<unsigned char>(letter))) key += '_';
    key += static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  }
  return key;
}

void LibrarySkillItem::SetSkillType(GameSkillType skill) {
  if (_text) _text->SetText(LibraryManager::GetText(GetTextKey(skill)));
}

void LibraryGameWindow::Show(int gameId, int referrerSectionId, Ref<SceneObject> bgPrefab) {
  AddBackgroundIfNeeded(bgPrefab);
  GetObject().SetActive(true);
  const Shared<LibraryData> catalogue = LibraryManager::GetCatalogue();
  Shared<LibraryGame> game = catalogue ? catalogue->GetGame(gameId) : nullptr;
  // An unknown id ends here, and _game keeps the game of the last successful Show.
  if (!game) return Utils::SystemLogError("game is null for gameId[" + std::to_string(gameId) + "]", this);
  _game = std::move(game);
  SetButton();
  SetBadges();
  ShowCoverAndTrailer(_game->coverPhotoUrl, _game->videoUrl);
  SetSkills();
  // A description of nothing but white space is shown as empty. Any other text is set untrimmed,
  // with its own spaces and line breaks.
  if (_description) _description->SetText(Trim(_game->description).empty() ? "" : _game->description);
  FinishShow(_game, referrerSectionId);
  // Once the button has taken the width of its text.
  if (_buttonIcon && _buttonText)
    LibraryCTAButton::PlaceIcon(_buttonIcon->GetRectTransform(), *_buttonText, ICON_HEIGHT);
}

void LibraryGameWindow::SetButton() {
  const Shared<LibraryData> catalogue = LibraryManager::GetCatalogue();
  const LibraryRegularStructure* structure = catalogue ? catalogue->regularStructure.get() : nullptr;
  const LibraryRegularStructure::GameWindow* texts = structure ? structure->gameWindow.get() : nullptr;
  // The catalogue's key is the starting point, empty if the structure or its window texts are
  // missing. For the regular library ForGame receives it and returns the final key and icon
  // choice; for another type the error is logged and this look is used as it is.
  LibraryCTAButton::Look look{.textKey = texts ? texts->buttonTextKey : ""};
  if (*LibraryManager::CurrentLibraryType == LibraryType::Regular) {
    look = LibraryCTAButton::ForGame(*_game, std::move(look.textKey));
  } else {
    Utils::SystemLogError("No case found for LibraryType[" + ToString(*LibraryManager::CurrentLibraryType) + "]", this);
  }
  if (_buttonText) _buttonText->SetText(LibraryManager::GetText(look.textKey));
  if (_buttonIcon) _buttonIcon->SetSprite(look.isPlay ? _playIcon : _downloadIcon);
}

void LibraryGameWindow::SetBadges() {
  if (_gameIcon && !_game->roundUrl.empty()) ShowPicture(*_gameIcon, _game->roundUrl);
  if (_newBadge) {
    // Set both ways, not just switched on, because the page may still show the badge of the game
    // before.
    _newBadge->SetActive(_game->isNew);
    if (_game->isNew && _newBadgeText)
      RTLUtils::SetRTLText(ToUpper(LibraryManager::GetText("badge_new")), {.lines = false}, *_newBadgeText);
  }
  if (_top10Badge) {
    // The top-ten mark is not a flag of the game: it comes from the sections that the current
    // structure lists for its id. Without a structure the badge is hidden.
    const LibraryStructureBase* structure = LibraryManager::GetCurrentStructure();
    const bool isTop10 = structure && structure->GetGameSectionTypes(_game->id).contains(LibrarySection::Type::Top10);
    _top10Badge->SetActive(isTop10);
    if (isTop10 && _top10BadgeText) _top10BadgeText->SetText("TOP");
  }
}

void LibraryGameWindow::SetSkills() {
  if (!_skillsParent) return;
  // The skills of the game shown before are cleared even when there is no prefab to build new ones
  // from.
  RemoveChildren(*_skillsParent);
  if (!_skillItemPrefab) return;
  const std::vector<int>& skills = _game->skills;
  std::vector<Ref<Text>> labels;
  for (const int skill : skills) {
    LibrarySkillItem& item = Instantiate(*_skillItemPrefab, {.parent = _skillsParent});
    item.SetSkillType(static_cast<GameSkillType>(skill));
    if (item.GetText()) labels.push_back(item.GetText());
    // A skill equal to the last one gets no dot after it, so the list never ends with one.
    if (skill != skills.back() && _skillDotPrefab) Instantiate(*_skillDotPrefab, {.parent = _skillsParent});
  }
  // Each label would shrink on its own to fit its box; the row shows them all at the size of the smallest, so that no
  // skill looks less than the others.
  if (labels.empty()) return;
  // Starts at the largest int so that the first label always replaces it: sizes 30, 24 and 28 end
  // at 24. The sizes are all read before the first style changes, in a loop of their own.
  int size = std::numeric_limits<int>::max();
  for (const Ref<Text>& label : labels) size = std::min(size, label->GetLayout().GetFontSize());
  for (const Ref<Text>& label : labels) {
    TextStyle style = label->GetStyle();
    // With the automatic fit left on, a label could choose its own size again and ignore the
    // shared one.
    style.bestFit = false;
    style.fontSize = size;
    label->SetStyle(style);
  }
}

void LibraryGameWindow::OnCTAButtonClick() {
  if (!_game) return Utils::SystemLogError("_game is null!", this);
  // An empty result ends the click. Otherwise it holds the context to put back, which every path
  // below does.
  const std::optional<Context::Items> previous = BeginCTAClick();
  if (!previous) return;
  const Ref<LibraryDataManager>& data = LibraryDataManager::Instance;
  const Shared<LibraryGame> current = data ? data->GetCurrentGame() : nullptr;
  if (current && current->id == _game->id) {
    // This very game: there is nothing to open, so the player goes back to it.
    Context::Set(*previous);
    if (const Ref<LibraryManager>& screen = LibraryManager::Instance) screen->GoHome();
    return;
  }
  if (!data) return Context::Set(*previous);
  // Success and failure are treated alike here: the callback puts the earlier context back and
  // leaves the page as it is.
  data->OpenGame(_game->id, true, {}, {this, [previous = *previous](bool) { Context::Set(previous); }},
                 "LibraryGameWindow");
}

}  // namespace mivo
