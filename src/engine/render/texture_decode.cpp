#include "engine/render/texture_decode.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/core/time.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"

namespace engine {

struct detail::TextureDecodeJob {
  std::string bytes;
  std::string name;
  ImageCodec* codec = nullptr;
  std::optional<Image> image;
  std::string error;
  std::atomic<bool> isFinished = false;
};

namespace {

using Job = detail::TextureDecodeJob;

/// Two, so that one large picture does not hold up the small ones behind it, and the frame keeps the other cores.
constexpr int kWorkers = 2;

/// Started with the first decode of a run; the end of the run waits for the pictures in hand and drops the rest,
/// before the codec goes.
class DecodeWorkers {
 public:
  DecodeWorkers() = default;
  DecodeWorkers(const DecodeWorkers&) = delete;
  ~DecodeWorkers() {
    for (std::jthread& worker : _workers) worker.request_stop();
    _workers.clear();
  }

  void Add(const std::shared_ptr<Job>& job) {
    {
      std::scoped_lock lock(_mutex);
      _queue.push_back(job);
    }
    if (_workers.empty()) {
      for (int i = 0; i < kWorkers; ++i) _workers.emplace_back([this](const std::stop_token& stop) { Work(stop); });
    }
    _changed.notify_one();
  }

 private:
  void Work(const std::stop_token& stop) {
    while (true) {
      std::shared_ptr<Job> job;
      {
        std::unique_lock lock(_mutex);
        if (!_changed.wait(lock, stop, [this] { return !_queue.empty(); })) return;
        job = _queue.front().lock();
        _queue.pop_front();
      }
      if (job) Decode(*job);
    }
  }

  static void Decode(Job& job) {
    try {
      job.image = job.codec->Decode(job.bytes);
    } catch (const std::exception& error) {
      job.error = error.what();
    }
    job.bytes.clear();
    job.isFinished.store(true, std::memory_order_release);
    job.isFinished.notify_all();
  }

  std::mutex _mutex;
  std::condition_variable_any _changed;
  std::deque<std::weak_ptr<Job>> _queue;
  std::vector<std::jthread> _workers;
};

PerRun<DecodeWorkers> workers;

/// The texels that have come back in this frame.
struct FrameShare {
  int frame = -1;
  int64_t texels = 0;
};
PerRun<FrameShare> share;

bool HasRoomFor(int64_t texels) {
  const int now = Time::GetFrame();
  if (share.frame != now) share = FrameShare{now, 0};
  if (share.texels > 0 && share.texels + texels > TextureDecode::kMostTexelsEachFrame) return false;
  share.texels += texels;
  return true;
}

}  // namespace

TextureDecode::TextureDecode(std::string bytes, std::string name)
    : _job(std::make_shared<Job>()), _askedInFrame(Time::GetFrame()) {
  _job->bytes = std::move(bytes);
  _job->name = std::move(name);
  _job->codec = &Services::Get<ImageCodec>();
  workers.Add(_job);
}

TextureDecode::~TextureDecode() = default;

bool TextureDecode::IsDone() {
  if (_isDone) return true;
  if (Time::GetFrame() == _askedInFrame) return false;
  if (!_job->isFinished.load(std::memory_order_acquire)) {
    if (!IsSteady) return false;
    _job->isFinished.wait(false, std::memory_order_acquire);
  }
  const int64_t texels = _job->image ? int64_t{_job->image->width} * _job->image->height : 0;
  if (!HasRoomFor(texels)) return false;
  if (_job->image) {
    _texture = MakeShared<Texture>(std::move(*_job->image));
    _texture->SetName(std::move(_job->name));
  } else {
    Log::Warning("Cannot read the picture \"{}\": {}", _job->name, _job->error);
  }
  _job.reset();
  _isDone = true;
  return true;
}

}  // namespace engine
