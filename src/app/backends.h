#pragma once

namespace app {

struct Options;

/// Gives a newly made app the services that every launch has. Throws, with one line for the player, when the profile
/// cannot be used.
void ProvideBackends(const Options& options);

/// Without this, or without a sound device, the game plays silently.
void ProvideSoundOutput();

}  // namespace app
