#include "features/library/screen/library_cta_button.h"

#include <algorithm>

#include "engine/ui/sprite_image.h"
#include "engine/ui/text.h"
#include "features/library/data/library_data.h"
#include "features/library/data/library_data_manager.h"
#include "features/library/screen/library_manager.h"
#include "framework/localization/localization_manager.h"
#include "framework/utils/layout.h"

namespace mivo {

namespace {

/// What a button grows by beyond its text's width. The text's box leaves the icon and the round ends more room than
/// that, so a text that grows the button is fitted into its box by the text's own best fit.
constexpr float BUTTON_TEXT_MARGIN = 100;
constexpr float BUTTON_MAX_WIDTH = 650;
/// Between the end of the text and the icon.
constexpr float ICON_GAP = 12;

bool IsReadFromTheRight() {
  const Ref<LocalizationManager>& localization = LocalizationManager::instance;
  return localization && localization->GetCurrentLanguage().isRTL;
}

/// Shifts the label's box, keeping its width, so that its middle is `shift` off the button's.
void ShiftLabel(RectTransform& label, float shift) {
  const float margins = label.GetOffsetMin().x - label.GetOffsetMax().x;
  const float left = std::clamp(margins / 2 + shift, 0.0f, margins);
  label.SetOffsets({left, label.GetOffsetMin().y}, {-(margins - left), label.GetOffsetMax().y});
}

}  // namespace

LibraryCTAButton::Look LibraryCTAButton::ForGame(const LibraryGame& game, std::string storeTextKey) {
  const Ref<LibraryDataManager>& data = LibraryDataManager::Instance;
  if (data && data->IsGameInstalled(game.id)) {
    const Shared<LibraryData> catalogue = LibraryManager::GetCatalogue();
    const LibraryRegularStructure* structure = catalogue ? catalogue->regularStructure.get() : nullptr;
    return {structure && structure->gameWindow ? structure->gameWindow->buttonPlayTextKey : "", true};
  }
  if (game.IsComingSoon()) return {"library_coming_soon_cta", false};
  return {std::move(storeTextKey), false};
}

void LibraryCTAButton::FitToText(SpriteImage* background, Text* text) {
  if (!background || !text) return;
  Utils::FitRectTransfromWidthToText(background->GetRectTransform(), *text, BUTTON_TEXT_MARGIN, BUTTON_MAX_WIDTH,
                                     false);
}

void LibraryCTAButton::PlaceIcon(RectTransform& icon, Text& label, float y) {
  const Ref<SceneObject> button = icon.GetObject().GetParent();
  if (!button || label.GetObject().GetParent() != button) return;
  const Ref<RectTransform> buttonRect = button->GetComponent<RectTransform>();
  if (!buttonRect) return;
  const bool rightToLeft = IsReadFromTheRight();
  const float iconWidth = icon.GetWidth();
  // The text, which stands in the middle of its box, and the icon together stand in the middle of the button.
  RectTransform& labelRect = label.GetRectTransform();
  const float room = ICON_GAP + iconWidth;
  ShiftLabel(labelRect, rightToLeft ? room / 2 : -room / 2);
  // The text as drawn, in the button's space, where the icon's place counts from the anchor at its middle.
  const Rect extent = label.GetLayout().GetExtent();
  const float shift = labelRect.GetRectIn(*button).x - labelRect.GetRect().x - buttonRect->GetRect().GetCenter().x;
  const float x = rightToLeft ? extent.x + shift - ICON_GAP - iconWidth / 2
                              : extent.x + extent.width + shift + ICON_GAP + iconWidth / 2;
  icon.SetAnchoredPosition({x, y});
}

}  // namespace mivo
