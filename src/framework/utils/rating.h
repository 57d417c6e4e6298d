#pragma once

#include "framework/mivo.h"

namespace mivo {

namespace Utils {

inline constexpr std::string_view HIDE_RATE_US_FOREVER_KEY = "mivocore_hide_rate_us_forever";

/// Opens the rating window, behind the multiplication gate if asked to.
void RateApp(bool withParentalGate, Callback<bool> onFinish = {});
/// The store's own rating sheet, or else the app's page in the store. It goes on whatever becomes of the caller.
void RateAppDirect();
/// Until the player gives a poor rating.
bool ShouldRateUsButtonBeVisible();
void OnGamePlaySessionEnded();

}  // namespace Utils

}  // namespace mivo
