#pragma once

#include "framework/mivo.h"

namespace engine {
class Sprite;
}

namespace mivo {

struct CardsModel;
class HubResumeGameBanner;

/// The row of resume banners on the hub. Once the hub stands it asks the server which of the maker's games to suggest,
/// and gives each banner one; with nothing usable, a single default banner shows a game of the library.
class HubResumeBannersController : public Component {
  ENGINE_TYPE(HubResumeBannersController);

 public:
  static constexpr std::string_view OP = "getSnapshot";

  /// Shows the default card on the banner at that index; for the first, it hides the others.
  void InitDefault(int index);
  /// Hides the slots of every banner but the one at that index.
  void ClearBanners(int indexToKeep);
  void Init(const std::vector<Shared<CardsModel>>& cards);
  void InitBanners(const Shared<CardsModel>& card, HubResumeGameBanner& banner, int index);

  const Shared<Sprite>& DownloadSprite() const { return _downloadSprite; }
  const Shared<Sprite>& PlaySprite() const { return _playSprite; }
  const std::vector<Ref<HubResumeGameBanner>>& GetBanners() const { return _banners; }

 protected:
  void OnStart() override;

 private:
  Routine RequestSnapshot();
  void OnSnapshotResponse(const std::string& text);

  // Settings
  std::vector<Ref<HubResumeGameBanner>> _banners;
  Shared<Sprite> _downloadSprite;
  Shared<Sprite> _playSprite;

  bool _isInitedDefault = false;
};

}  // namespace mivo
