#pragma once

#include <functional>
#include <string>

namespace engine {

/// Work for threads of its own, such as writing and deleting files, so that a frame never waits for the disk.
/// Work under one key runs one at a time in the order given, so that the writes to one file stay in order; work
/// under different keys may run side by side. Everything given is done before the app shuts down.
namespace BackgroundWork {

/// `work` must not touch the scene: it hands its results back to the main thread itself.
void Run(std::string key, std::function<void()> work);
/// Blocks until everything given so far has been done. The app does it at quit.
void Join();
/// How many pieces of work are given and not yet done.
int GetPendingCount();

}  // namespace BackgroundWork

}  // namespace engine
