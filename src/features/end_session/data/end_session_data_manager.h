#pragma once

#include "features/end_session/data/end_session_response_data.h"
#include "framework/mivo.h"

namespace mivo {

struct CardsModel;

/// Keeps the last end-of-session data for the whole run, for the cards and the hub's resume banners.
class EndSessionDataManager : public Component {
  ENGINE_TYPE(EndSessionDataManager);

 public:
  static inline Ref<EndSessionDataManager> Instance;

  Shared<EndSessionResponseData> LastResponseData;
  Shared<EndSessionBaseData> CurrentBaseData;

 private:
  void OnCreate() override;
  void OnTeardown() override;
};

/// Cards made from a snapshot reply and the library's catalogue, in place of cards that the server would describe.
namespace EndSessionCardsLibraryAlternative {

/// One promotion card per game that the catalogue knows, in order, up to `cardsAmount`. None when there are none.
std::optional<std::vector<CardsModel>> Init(const std::vector<int>& gameIds, int64_t cardsInterval,
                                            const std::string& bottomTitleText, const std::string& topTitleText,
                                            int cardsAmount);

inline constexpr std::string_view BOTTOM_TITLE_KEY = "explore_mivo";
inline constexpr std::string_view TOP_TITLE_KEY = "play_next";

}  // namespace EndSessionCardsLibraryAlternative

}  // namespace mivo
