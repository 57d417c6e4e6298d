/*
 * Builds the list of strings that tells where on the library screen a game was met, and runs an
 * action with such a list as the current analytics context. `CreateContext` takes the places from
 * the current library structure and the view's id from the view that the data manager holds.
 * `WithContext` puts a list in place around one call.
 */
#include "features/library/analytics/library_analytics_helper.h"

#include "features/addressables/addressables_manager.h"
#include "features/library/analytics/library_event_data.h"
#include "features/library/data/library_data.h"
#include "features/library/data/library_data_manager.h"
#include "features/library/screen/library_manager.h"
#include "features/library/screen/library_view.h"
#include "framework/utils/logging.h"

namespace mivo {

namespace {

// Stands for a place that does not apply or a view that is not there. A place that was looked for
// and not found is "0" instead.
constexpr std::string_view NONE = "-1";

std::string ViewContextId() {
  const Ref<LibraryDataManager>& manager = LibraryDataManager::Instance;
  const Ref<LibraryView> view = manager ? manager->CurrentView().As<LibraryView>() : nullptr;
  if (!view) {
    Utils::SystemLogError("view is null!");
    return std::string(NONE);
  }
  return view->AnalyticsContextId();
}

}  // namespace

Context::Items LibraryAnalyticsHelper::CreateContext(const Shared<LibraryGame>& game, int sectionId) {
  if (!game) {
    Utils::SystemLogError("game is null!");
    return std::make_shared<std::vector<std::string>>();
  }
  const Ref<LibraryDataManager>& manager = LibraryDataManager::Instance;
  const bool isInstalled = manager && manager->IsGameInstalled(game->id);
  // A negative section id marks the featured game, which is in no row, so both of its places stay
  // at "-1".
  const bool isFeatured = sectionId < 0;
  std::string gamePlace(NONE);
  std::string sectionPlace(NONE);
  std::string appearance = ToString(LibraryGame::AppearanceType::Regular);
  if (!isFeatured) {
    gamePlace = sectionPlace = "0";
    if (const LibraryStructureBase* structure = LibraryManager::GetCurrentStructure()) {
      for (size_t place = 0; place < structure->sections.size(); ++place) {
        const LibrarySection& section = structure->sections[place];
        if (section.id != sectionId) continue;
        const auto found = std::ranges::find(*section.games, game->id);
        // Places count from 1: a game at index 2 of the section at index 0 gives "3" and "1". If
        // the section lacks the game, the game's place is "0" but the section's place is still
        // filled in.
        gamePlace = found == section.games->end() ? "0" : std::to_string(found - section.games->begin() + 1);
        sectionPlace = std::to_string(place + 1);
        appearance = ToString(section.GetGamesAppearanceType());
        break;
      }
    }
  }
  const LibraryEventDataGamePage::SourceType source =
      isFeatured ? LibraryEventDataGamePage::SourceType::FeaturedGame : LibraryEventDataGamePage::SourceType::Section;
  // The strings carry no keys, so a reader can tell them apart only by position. A new value in
  // the middle would shift the meaning of those after it.
  return std::make_shared<std::vector<std::string>>(
      std::vector<std::string>{"Library", ViewContextId(), std::to_string(game->id), isInstalled ? "1" : "0",
                               std::to_string(sectionId), gamePlace, sectionPlace, appearance, ToString(source)});
}

void LibraryAnalyticsHelper::WithContext(const Context::Items& context, const std::function<void()>& action) {
  // Kept as a copy and not a reference, because `Set` changes what `Current` holds. Nested calls
  // thus each put back the context of the call around them.
  const Context::Items previous = *Context::Current;
  Context::Set(context);
  action();
  Context::Set(previous);
}

}  // namespace mivo
