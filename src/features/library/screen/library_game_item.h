#pragma once

#include "cloud/analytics/analytics_context.h"
#include "features/library/data/library_game.h"
#include "framework/ui/button_base.h"

namespace mivo {

class LibraryTextureComponent;

/// A tappable game in a row of the library. It opens the game's page, or in a row of playable content the game itself
/// at that content.
class LibraryGameItem : public ButtonBase {
  ENGINE_TYPE(LibraryGameItem);

 public:
  virtual void Init(const Shared<LibraryGame>& game, LibraryGame::AppearanceType appearanceType, bool isContent,
                    int contentId, int sectionId);

  const Shared<LibraryGame>& GetGame() const { return _game; }
  int GetSectionId() const { return _sectionId; }
  const Context::Items& GetAnalyticsContext() const { return _analyticsContext; }
  Ref<LibraryTextureComponent> GetPicture() const { return _item; }

 protected:
  void OnClick() override;
  /// Opens the game at the content, with the item's analytics context current until that ends.
  void OpenContent(std::string_view context);
  bool TakePictureComponent();

  // Settings
  Ref<SceneObject> _shadow;
  Ref<LibraryTextureComponent> _item;

  Shared<LibraryGame> _game;
  int _sectionId = 0;
  const LibraryGame::Content* _content = nullptr;
  bool _isContent = false;
  Context::Items _analyticsContext;
};

/// An item of a row of playable content: the content's cover picture with its round picture on top.
class LibraryGameContentItem : public LibraryGameItem {
  ENGINE_TYPE(LibraryGameContentItem);

 public:
  void Init(const Shared<LibraryGame>& game, LibraryGame::AppearanceType appearanceType, bool isContent, int contentId,
            int sectionId) override;

 protected:
  void OnClick() override;

 private:
  // Settings
  Ref<LibraryTextureComponent> _subItem;
  Ref<SceneObject> _subItemBg;
};

}  // namespace mivo
