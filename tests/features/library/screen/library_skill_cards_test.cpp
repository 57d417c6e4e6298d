#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "features/library/data/library_data.h"
#include "features/library/data/library_data_manager.h"
#include "features/library/data/library_game.h"
#include "features/library/screen/library_game_window.h"
#include "features/library/screen/library_manager.h"
#include "support/game_test.h"

namespace mivo {
namespace {

using LibrarySkillCardsTest = testing_support::GameTest;

struct ScreenCase {
  Vector2Int size;
  /// Of the smallest letters on any game's page, on screen.
  float smallestPixels;
};

// The catalogue that the game ships, on the pages of all its games: the skills read from arm's length, and their cards
// keep clear of the game's own card beside them, on the narrowest screen as on the widest.
TEST_F(LibrarySkillCardsTest, EveryGamesSkillsAreReadableAndStayBesideItsCard) {
  for (const ScreenCase screen : {ScreenCase{{1024, 768}, 18}, {{1280, 720}, 24}, {{2400, 1080}, 34}}) {
    Screen::SetSize(screen.size);
    LibraryManager::OpenScene();
    WaitUntil([] { return LibraryManager::Instance && LibraryManager::Instance->FeaturedSection(); });
    Step(2);
    const std::string where = fmt::format("{}x{}", screen.size.x, screen.size.y);
    int pages = 0;
    for (const Shared<LibraryGame>& game : LibraryDataManager::Instance->CurrentLibraryData->games) {
      if (game->skills.empty()) continue;
      LibraryManager::Instance->ShowGameWindow(game->id, 0);
      Step(2);
      const LibraryGameWindow& window = *LibraryManager::Instance->GameWindow();
      const Bounds card = window.GetObject().Find("Info")->GetComponent<RectTransform>()->GetWorldBounds();
      for (const Ref<LibrarySkillItem>& skill : window.GetComponentsInChildren<LibrarySkillItem>()) {
        const Ref<Text>& label = skill->GetText();
        const float scale = label->GetComponentInParent<Canvas>()->GetScaleFactor();
        EXPECT_GE(float(label->GetLayout().GetFontSize()) * scale, screen.smallestPixels)
            << where << ", game " << game->id << ": " << label->GetText();
        const Bounds box = skill->GetComponent<RectTransform>()->GetWorldBounds();
        EXPECT_LT(box.GetMax().x, card.GetMin().x) << where << ", game " << game->id;
        EXPECT_GT(box.GetMin().x, 0) << where << ", game " << game->id;
      }
      ++pages;
    }
    EXPECT_GT(pages, 0) << where;
    LibraryManager::Instance->CloseScene();
    WaitUntil([] { return !LibraryManager::Instance; });
  }
  Screen::SetSize({1280, 720});
}

}  // namespace
}  // namespace mivo
