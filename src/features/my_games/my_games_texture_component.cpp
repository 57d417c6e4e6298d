/*
 * Ties lazy pictures to the my-games view: without a view, the screen counts as closed and no
 * point is inside its loading area.
 */
#include "features/my_games/my_games_texture_component.h"

#include "features/my_games/my_games_view.h"
#include "framework/utils/logging.h"

namespace mivo {

REGISTER_COMPONENT(MyGamesTextureComponent, LazyTextureComponent);

// The flag is raised before the view exists, so both are tested.
bool MyGamesTextureComponent::IsScreenOpen() const { return MyGamesView::Instance && *MyGamesView::IsSceneOpen; }

bool MyGamesTextureComponent::IsPointInsideScreenLoadingArea(Vector2 point) const {
  return MyGamesView::Instance && MyGamesView::Instance->IsPointInsideLoadingTextureAreaBounds(point);
}

void MyGamesTextureComponent::LogEmptyUrl() {
  Utils::SystemLogError(fmt::format("textureUrl is null or empty! {}", _gameId), this);
}

}  // namespace mivo
