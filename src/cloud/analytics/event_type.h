#pragma once

#include "framework/windows/gates/parental_gate.h"

namespace mivo {

/// What an analytics record tells of. The number travels in every record, so a kind keeps its number for good.
ENGINE_ENUM(EventType, None, DeviceNew, DeviceModified, DownloadInstall, DownloadUpdate, GameResume, GamePause,
            SceneOpen, Alive, ParentalGateOpened, ParentalGateClosed, ParentalGateFailed, ParentalGateSucceeded,
            GameStart = 19, IdleStarted = 22, IdleEnded, Feature_GameUpdate, Library, RateUs, GameContent, Snapshot,
            UserInteraction, GameEvent, DailyActive, UseTimeStart, UseTimeEnd, DownloadReinstall);

namespace EventTypeExtensionMethods {
/// The record that ends a stretch of use must reach the last-event-time file before the app goes away.
inline bool ShouldUpdateLastEventTimeInMainThread(EventType type) { return type == EventType::UseTimeEnd; }
}  // namespace EventTypeExtensionMethods

ENGINE_ENUM(UseTimeEventType, None, GameStart, GameResume, GamePause, IdleStart, IdleEnd);
ENGINE_ENUM(RateUsEventType, None, WidgetClick, EmojiClick, CloseClick);
ENGINE_ENUM(SnapshotEventType, None, SaveScreenshotClick, BannerClick);
ENGINE_ENUM(GameUpdateEventType, None, PopupOpen, CloseButtonClick, CTAButtonClick);
ENGINE_ENUM(GameContentEventType, None, SelectionClick, GamePlayClick, PlayNextClick);

}  // namespace mivo
