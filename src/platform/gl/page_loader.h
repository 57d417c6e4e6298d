#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/render/image.h"

namespace engine {
class ImageCodec;
class Surface;
}  // namespace engine

namespace platform {

/// With each colour multiplied by its alpha, as OpenGL blends it.
engine::Image Premultiplied(engine::Image image);

/// Decodes atlas pages on threads of its own, premultiplies them and halves them as often as they are needed, ready
/// to be handed to OpenGL. It never touches OpenGL itself.
class PageLoader {
 public:
  /// A page's pixels from `finestLevel` on, each level half the size of the one before.
  struct Levels {
    std::vector<engine::Image> images;
    int finestLevel = 0;
    /// Its file was missing or damaged, so its levels are blank.
    bool isDamaged = false;
  };

  PageLoader();
  /// Waits for the pages that are being decoded, and drops the rest.
  ~PageLoader();
  PageLoader(const PageLoader&) = delete;

  /// The same work, done at once on the caller's thread.
  static Levels Make(const engine::Surface& page, int finestLevel, int coarsestLevel);

  /// Once for each page, until it is taken. A page that no worker has started yet is made with the levels of both
  /// requests; one that a worker is making is asked again once it is taken.
  void Request(const engine::Surface& page, int finestLevel, int coarsestLevel);
  /// Waits for a requested page. Nothing for one that was never requested, or that a worker could not make. One that
  /// no worker has started is made here, from `finestLevel` if that is finer than was requested.
  std::optional<Levels> Take(const engine::Surface& page, int finestLevel);
  /// A page that is done, and is still alive; nothing when none is. Waits at most until `deadline` for one.
  std::optional<std::pair<std::shared_ptr<engine::Surface>, Levels>> TakeDone(
      std::chrono::steady_clock::time_point deadline = {});
  bool IsIdle() const;

 private:
  struct Job {
    std::weak_ptr<engine::Surface> page;
    std::string bytes;
    engine::ImageCodec* codec = nullptr;
    engine::Vector2Int size;
    int finestLevel = 0;
    int coarsestLevel = 0;
    bool isStarted = false;
    /// Without images when making it threw.
    std::optional<Levels> result;
  };

  /// A worker is making it, and holds a reference to it until it is done.
  static bool IsInHand(const Job& job) { return job.isStarted && !job.result; }
  static Levels Make(engine::ImageCodec& codec, const std::string& bytes, engine::Vector2Int size, int finestLevel,
                     int coarsestLevel);
  void Work(const std::stop_token& stop);

  mutable std::mutex _mutex;
  std::condition_variable_any _changed;
  std::unordered_map<const engine::Surface*, Job> _jobs;
  std::deque<const engine::Surface*> _queue;
  std::vector<std::jthread> _workers;
};

}  // namespace platform
