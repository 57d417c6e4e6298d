#include "features/library/screen/library_cta_button.h"

#include "engine/ui/sprite_image.h"
#include "engine/ui/text.h"
#include "features/library/data/library_data.h"
#include "features/library/data/library_data_manager.h"
#include "features/library/screen/library_manager.h"
#include "framework/utils/layout.h"

namespace mivo {

namespace {

constexpr float BUTTON_TEXT_MARGIN = 100;
constexpr float BUTTON_MAX_WIDTH = 650;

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

}  // namespace mivo
