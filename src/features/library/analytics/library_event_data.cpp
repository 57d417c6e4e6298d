/*
 * Queues one analytics event for each of four library actions. The factory methods differ only in
 * the type they pass to `Queue`, which fills a record, has the base data added and puts it in the
 * batch.
 */
#include "features/library/analytics/library_event_data.h"

#include "cloud/analytics/analytics_manager.h"
#include "cloud/analytics/event_data_factory.h"

namespace mivo {

// The type goes out as its number in text form, so renumbering `LibraryEventType` would change
// what the events say.
void LibraryEventData::AddData(std::vector<std::string>& data) const {
  data.push_back(std::to_string(static_cast<int>(libraryEventType)));
}

namespace {

void Queue(LibraryEventType libraryEventType) {
  LibraryEventData record;
  record.type = EventType::Library;
  record.libraryEventType = libraryEventType;
  EventDataFactory::AddBaseData(record);
  AnalyticsManager::AddEventToBatch(record);
}

}  // namespace

void LibraryEventDataFactory::CreateGamePageOpen() { Queue(LibraryEventType::GamePageOpen); }

void LibraryEventDataFactory::CreateGamePageCTAClick() { Queue(LibraryEventType::GamePageCTAClick); }

void LibraryEventDataFactory::CreateGamePageClose() { Queue(LibraryEventType::GamePageClose); }

void LibraryEventDataFactory::CreateGameContentItemCTAClick() { Queue(LibraryEventType::GameContentItemCTAClick); }

}  // namespace mivo
