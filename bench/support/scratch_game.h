#pragma once

#include <time.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "engine/render/render_device.h"
#include "engine/render/surface.h"

namespace bench {

/// The calling thread's own processor time, which other work on the machine hardly changes.
inline std::chrono::duration<double, std::milli> ThreadTime() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

/// Takes the finished batches and drops them, which leaves all of a frame's work but the driver's.
class DiscardingDevice : public engine::RenderDevice {
  bool DrawsEveryFrame() const override { return true; }
  void Draw(const engine::Batcher&, engine::Surface*, std::optional<engine::Color>) override {}
  engine::Image ReadBack(engine::Surface& target) override { return engine::Image(target.GetSize(), {}); }
  void EndFrame() override {}
};

/// A profile of its own, removed when the game that used it has ended.
class ScratchProfile {
 public:
  explicit ScratchProfile(std::string_view name = "tavro-bench")
      : _path(std::filesystem::temp_directory_path() / fmt::format("{}-{}", name, getpid())) {}
  ~ScratchProfile() { std::filesystem::remove_all(_path); }
  const std::filesystem::path& GetPath() const { return _path; }

 private:
  std::filesystem::path _path;
};

}  // namespace bench
