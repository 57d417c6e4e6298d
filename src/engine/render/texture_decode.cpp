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
#include "engine/render/premultiply.h"
#include "engine/render/render_device.h"
#include "engine/render/surface.h"
#include "engine/render/texture.h"

namespace engine {

struct detail::TextureDecodeJob {
  std::string bytes;
  std::string name;
  ImageCodec* codec = nullptr;
  bool isForDrawing = true;
  std::optional<Image> image;
  /// The same with its colours multiplied by their alpha, so that the first upload need not do it on the main thread.
  std::optional<Image> premultiplied;
  /// No pixel lets anything through, as in every JPEG.
  bool isOpaque = false;
  std::string error;
  std::atomic<bool> isFinished = false;
};

namespace {

using Job = detail::TextureDecodeJob;

/// Two, so that one large picture does not hold up the small ones behind it, and the frame keeps the other cores.
constexpr int kWorkers = 2;

/// Started with the first decode of a run. The end of the run waits for the pictures in hand and gives up the rest,
/// before the codec goes.
class DecodeWorkers {
 public:
  DecodeWorkers() = default;
  DecodeWorkers(const DecodeWorkers&) = delete;
  ~DecodeWorkers() {
    std::deque<std::weak_ptr<Job>> queued;
    {
      const std::scoped_lock lock(_mutex);
      queued.swap(_queue);
    }
    for (std::jthread& worker : _workers) worker.request_stop();
    _workers.clear();
    // A decode that outlives the run must not wait for a worker that is gone.
    for (const std::weak_ptr<Job>& given : queued) {
      if (const std::shared_ptr<Job> job = given.lock()) Finish(*job, "the run ended before it was decoded");
    }
  }

  void Add(const std::shared_ptr<Job>& job) {
    {
      const std::scoped_lock lock(_mutex);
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
        // A stop ends the wait even with pictures queued: they are given up, not decoded.
        _changed.wait(lock, stop, [this] { return !_queue.empty(); });
        if (stop.stop_requested()) return;
        job = _queue.front().lock();
        _queue.pop_front();
      }
      if (job) Decode(*job);
    }
  }

  static void Decode(Job& job) {
    std::string error;
    try {
      job.image = job.codec->Decode(job.bytes);
      if (job.isForDrawing) {
        job.isOpaque = std::ranges::all_of(job.image->pixels, [](Color32 pixel) { return pixel.a == 255; });
        // The device takes the premultiplied pixels; the straight ones are decoded again from the file if they are
        // read, so that a picture is never held three times while it is taken up.
        Image shape;
        shape.width = job.image->width;
        shape.height = job.image->height;
        job.premultiplied = std::exchange(*job.image, std::move(shape));
        Premultiply(*job.premultiplied);
      }
    } catch (const std::exception& failure) {
      job.image.reset();
      job.premultiplied.reset();
      error = failure.what();
    }
    // A picture that is drawn keeps its file, which is smaller than its pixels and gives them back when they are read.
    if (!job.isForDrawing || !job.image) job.bytes = {};
    Finish(job, std::move(error));
  }

  static void Finish(Job& job, std::string error) {
    job.error = std::move(error);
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

FrameShare& ShareOfThisFrame() {
  const int now = Time::GetFrame();
  if (share.frame != now) share = FrameShare{now, 0};
  return share;
}

bool HasRoomFor(int64_t texels) {
  FrameShare& frame = ShareOfThisFrame();
  if (frame.texels > 0 && frame.texels + texels > TextureDecode::kMostTexelsEachFrame) return false;
  frame.texels += texels;
  return true;
}

}  // namespace

TextureDecode::TextureDecode(std::string bytes, std::string name, Use use)
    : _job(std::make_shared<Job>()), _askedInFrame(Time::GetFrame()) {
  _job->bytes = std::move(bytes);
  _job->name = std::move(name);
  _job->codec = &Services::Get<ImageCodec>();
  _job->isForDrawing = use == Use::Draw;
  workers.Add(_job);
}

TextureDecode::~TextureDecode() = default;

bool TextureDecode::IsDone() {
  if (_isDone) return true;
  if (Time::GetFrame() == _askedInFrame) return false;
  RenderDevice* device = Services::Find<RenderDevice>();
  if (_job) {
    if (!_job->isFinished.load(std::memory_order_acquire)) {
      if (!IsSteady) return false;
      _job->isFinished.wait(false, std::memory_order_acquire);
    }
    const bool isTakenUp = _job->image && _job->isForDrawing;
    const int64_t texels = isTakenUp ? int64_t{_job->image->width} * _job->image->height : 0;
    if (!device && !HasRoomFor(texels)) return false;
    TakeTexture();
    if (!device || !_takingUp || !isTakenUp) {
      _texture = std::move(_takingUp);
      _isDone = true;
      return true;
    }
  }
  if (!device) {
    // The run has ended.
    _texture = std::move(_takingUp);
    _isDone = true;
    return true;
  }
  FrameShare& frame = ShareOfThisFrame();
  int64_t texels = kMostTexelsEachFrame - frame.texels;
  if (texels <= 0) return false;
  const bool isWhole = device->TakeUpRows(_takingUp->GetWholeSurface(), texels);
  frame.texels += texels;
  if (!isWhole) return false;
  _texture = std::move(_takingUp);
  _isDone = true;
  return true;
}

void TextureDecode::TakeTexture() {
  if (_job->image) {
    // A surface of its own, which it fills from corner to corner.
    const Vector2Int size = _job->image->GetSize();
    auto surface = std::make_shared<Surface>(std::move(*_job->image));
    _takingUp = MakeShared<Texture>(std::move(surface), PixelRect{0, 0, size.x, size.y}, size, _job->isOpaque);
    _takingUp->SetName(std::move(_job->name));
    Surface& whole = _takingUp->GetWholeSurface();
    if (_job->premultiplied) whole.SetPremultiplied(std::move(*_job->premultiplied));
    if (!_job->bytes.empty()) {
      whole.SetSource([file = std::move(_job->bytes), name = _takingUp->GetName()] {
        return Image::Decode(file, name).value_or(Image());
      });
    }
  } else {
    Log::Warning("Cannot read the picture \"{}\": {}", _job->name, _job->error);
  }
  _job.reset();
}

}  // namespace engine
