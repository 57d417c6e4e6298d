#include "platform/gl/page_loader.h"

#include <algorithm>

#include "engine/core/services.h"
#include "engine/render/premultiply.h"
#include "engine/render/surface.h"
#include "engine/scene/content.h"

namespace platform {

using namespace engine;

namespace {

/// Enough to keep a scene change short, and few enough to leave the main thread a core of its own.
constexpr unsigned kMostWorkers = 3;

/// Each pixel is the mean of four, as in OpenGL's own next level.
Image Halved(const Image& image) {
  Image half({std::max(image.width / 2, 1), std::max(image.height / 2, 1)});
  const int right = image.width > 1 ? 1 : 0;
  const int up = image.height > 1 ? image.width : 0;
  const Color32* whole = image.pixels.data();
  Color32* out = half.pixels.data();
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      const Color32* corner = whole + 2 * y * image.width + 2 * x;
      const auto mean = [&](uint8_t Color32::* channel) {
        return static_cast<uint8_t>(
            (corner->*channel + corner[right].*channel + corner[up].*channel + corner[up + right].*channel + 2) / 4);
      };
      *out++ = {mean(&Color32::r), mean(&Color32::g), mean(&Color32::b), mean(&Color32::a)};
    }
  }
  return half;
}

}  // namespace

Image Premultiplied(Image image) {
  Premultiply(image);
  return image;
}

PageLoader::PageLoader() {
  const unsigned count = std::clamp(std::thread::hardware_concurrency(), 2u, kMostWorkers + 1) - 1;
  for (unsigned i = 0; i < count; ++i) _workers.emplace_back([this](const std::stop_token& stop) { Work(stop); });
}

PageLoader::~PageLoader() {
  {
    const std::scoped_lock lock(_mutex);
    _queue.clear();
  }
  for (std::jthread& worker : _workers) worker.request_stop();
  _changed.notify_all();
  _workers.clear();
}

PageLoader::Levels PageLoader::Make(const Surface& page, int finestLevel, int coarsestLevel) {
  return Make(Services::Get<ImageCodec>(), Content::Read(page.GetFile()).value_or(""), page.GetSize(), finestLevel,
              coarsestLevel);
}

PageLoader::Levels PageLoader::Make(ImageCodec& codec, const std::string& bytes, Vector2Int size, int finestLevel,
                                    int coarsestLevel) {
  Levels levels{.finestLevel = finestLevel};
  Image image;
  try {
    image = codec.Decode(bytes);
  } catch (const std::runtime_error&) {
    levels.isDamaged = true;
  }
  if (image.GetSize() != size) {
    levels.isDamaged = true;
    image = Image(size);
  }
  image = Premultiplied(std::move(image));
  for (int level = 0; level < finestLevel; ++level) image = Halved(image);
  levels.images.push_back(std::move(image));
  for (int level = finestLevel; level < coarsestLevel; ++level) levels.images.push_back(Halved(levels.images.back()));
  return levels;
}

void PageLoader::Request(const Surface& page, int finestLevel, int coarsestLevel) {
  std::unique_lock lock(_mutex);
  if (const auto job = _jobs.find(&page); job != _jobs.end() && !job->second.page.expired()) {
    if (!job->second.isStarted) {
      job->second.finestLevel = std::min(job->second.finestLevel, finestLevel);
      job->second.coarsestLevel = std::max({job->second.coarsestLevel, finestLevel, coarsestLevel});
    }
    return;
  }
  lock.unlock();
  std::string bytes = Content::Read(page.GetFile()).value_or("");
  lock.lock();
  const auto job = _jobs.try_emplace(&page).first;
  // What a worker is doing for a page that is gone, at the same address, must not become this one's.
  _changed.wait(lock, [&] { return !IsInHand(job->second); });
  std::erase(_queue, &page);
  job->second = Job{.page = std::const_pointer_cast<Surface>(page.shared_from_this()),
                    .bytes = std::move(bytes),
                    .codec = &Services::Get<ImageCodec>(),
                    .size = page.GetSize(),
                    .finestLevel = finestLevel,
                    .coarsestLevel = std::max(finestLevel, coarsestLevel)};
  _queue.push_back(&page);
  _changed.notify_one();
}

std::optional<PageLoader::Levels> PageLoader::Take(const Surface& page, int finestLevel) {
  std::unique_lock lock(_mutex);
  auto job = _jobs.find(&page);
  if (job == _jobs.end()) return std::nullopt;
  if (job->second.page.expired()) {
    // A worker that is making it holds on to the job; `TakeDone` drops it once it is done.
    if (!IsInHand(job->second)) _jobs.erase(job);
    return std::nullopt;
  }
  if (!job->second.isStarted) {
    // Quicker here than behind the others in the queue.
    std::erase(_queue, &page);
    Job claimed = std::move(job->second);
    _jobs.erase(job);
    lock.unlock();
    return Make(*claimed.codec, claimed.bytes, claimed.size, std::min(claimed.finestLevel, finestLevel),
                claimed.coarsestLevel);
  }
  _changed.wait(lock, [&] { return _jobs.at(&page).result.has_value(); });
  job = _jobs.find(&page);
  Levels levels = std::move(*job->second.result);
  _jobs.erase(job);
  if (levels.images.empty()) return std::nullopt;
  return levels;
}

std::optional<std::pair<std::shared_ptr<Surface>, PageLoader::Levels>> PageLoader::TakeDone(
    std::chrono::steady_clock::time_point deadline) {
  std::unique_lock lock(_mutex);
  while (true) {
    for (auto job = _jobs.begin(); job != _jobs.end();) {
      std::shared_ptr<Surface> page = job->second.page.lock();
      std::optional<Levels>& result = job->second.result;
      if (page && result && !result->images.empty()) {
        Levels levels = std::move(*result);
        _jobs.erase(job);
        return std::pair(std::move(page), std::move(levels));
      }
      // A page that is gone is of no use once it is done, nor before; nor is one that a worker could not make.
      if (IsInHand(job->second) || (page && !result)) {
        ++job;
        continue;
      }
      std::erase(_queue, job->first);
      job = _jobs.erase(job);
    }
    if (_jobs.empty() || _changed.wait_until(lock, deadline) == std::cv_status::timeout) return std::nullopt;
  }
}

bool PageLoader::IsIdle() const {
  const std::scoped_lock lock(_mutex);
  return _jobs.empty();
}

void PageLoader::Work(const std::stop_token& stop) {
  std::unique_lock lock(_mutex);
  while (true) {
    _changed.wait(lock, stop, [&] { return !_queue.empty(); });
    if (stop.stop_requested()) return;
    Job& job = _jobs.at(_queue.front());
    _queue.pop_front();
    job.isStarted = true;
    const std::string bytes = std::move(job.bytes);
    ImageCodec& codec = *job.codec;
    const Vector2Int size = job.size;
    const int finest = job.finestLevel;
    const int coarsest = job.coarsestLevel;
    lock.unlock();
    Levels levels;
    try {
      levels = Make(codec, bytes, size, finest, coarsest);
    } catch (...) {
      // Left without images, the page is made again where it is drawn, and what goes wrong is reported there.
    }
    lock.lock();
    // Only the main thread takes a started job, and only once it has a result, so the reference still holds.
    job.result = std::move(levels);
    _changed.notify_all();
  }
}

}  // namespace platform
