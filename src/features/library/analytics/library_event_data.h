#pragma once

#include "cloud/analytics/event_data.h"

namespace mivo {

/// What a library record tells of. The number is what the record carries.
ENGINE_ENUM(LibraryEventType, None = 0, GamePageOpen = 1, GamePageCTAClick = 2, GamePageClose = 3,
            GameContentItemCTAClick = 4);

/// A moment on the library screen. Which game, row and place it concerns travels in the context made current meanwhile.
class LibraryEventData : public EventDataBase {
 public:
  LibraryEventType libraryEventType = LibraryEventType::None;

 protected:
  void AddData(std::vector<std::string>& data) const override;
  bool HasData() const override { return true; }
};

/// Where a game page was opened from, as the last entry of the library's context names it.
struct LibraryEventDataGamePage {
  ENGINE_NESTED_ENUM(SourceType, Section = 0, FeaturedGame = 1);
};

/// Makes the library's records and queues them.
namespace LibraryEventDataFactory {

void CreateGamePageOpen();
void CreateGamePageCTAClick();
void CreateGamePageClose();
void CreateGameContentItemCTAClick();

}  // namespace LibraryEventDataFactory

}  // namespace mivo
