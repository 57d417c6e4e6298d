/*
 * Decodes sounds from disk or memory into 16-bit samples. Each way in opens the sound and passes
 * it through `Checked`, which refuses unsuitable ones; decoding then goes on to `ReadAll`, while
 * the duration comes from the header alone. Every refusal is a `std::runtime_error`, and the
 * handle is closed on all paths.
 */
#include "platform/sndfile/sndfile_decoder.h"

#include <sndfile.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <stdexcept>

namespace platform {

using namespace engine;

namespace {

constexpr int kMinRate = 1000;
constexpr int kMaxRate = 192'000;
// An even number, as libsndfile wants whole frames and a stereo frame is two values.
constexpr size_t kBlockValues = 16 * 1024;

using SoundFile = std::unique_ptr<SNDFILE, int (*)(SNDFILE*)>;

/// Bytes in memory, with the calls through which libsndfile reads them as a file.
struct MemoryFile {
  std::string_view bytes;
  sf_count_t position = 0;

  static MemoryFile& Of(void* file) { return *static_cast<MemoryFile*>(file); }
  static sf_count_t Size(void* file) { return static_cast<sf_count_t>(Of(file).bytes.size()); }
  static sf_count_t Tell(void* file) { return Of(file).position; }
  static sf_count_t Seek(sf_count_t offset, int from, void* file) {
    const sf_count_t base = from == SEEK_SET ? 0 : from == SEEK_CUR ? Tell(file) : Size(file);
    // The offset is clamped, not the sum, so the addition cannot overflow and the position stays
    // within the bytes. In 100 bytes, moving 20 on from 90 gives 100.
    return Of(file).position = base + std::clamp(offset, -base, Size(file) - base);
  }
  static sf_count_t Read(void* target, sf_count_t count, void* file) {
    // `copy` stops at the end of the bytes, so at the end it returns 0.
    const auto copied = static_cast<sf_count_t>(Of(file).bytes.copy(static_cast<char*>(target), count, Tell(file)));
    Of(file).position += copied;
    return copied;
  }
};

SoundFile Checked(SNDFILE* opened, const SF_INFO& info) {
  if (!opened) throw std::runtime_error(sf_strerror(nullptr));
  // Owned before the checks, so that a refusal closes it.
  SoundFile file(opened, sf_close);
  if (info.channels > 2) throw std::runtime_error("It has more than two channels");
  if (info.samplerate < kMinRate || info.samplerate > kMaxRate) throw std::runtime_error("Its rate is out of range");
  return file;
}

// The length in a header may be a lie or a guess, so this reads until the sound ends.
Samples ReadAll(const SoundFile& file, const SF_INFO& info) {
  Samples samples{info.samplerate, info.channels, {}};
  // Compressed sounds overshoot full scale a little, which must not wrap round.
  sf_command(file.get(), SFC_SET_CLIPPING, nullptr, SF_TRUE);
  const int encoding = info.format & SF_FORMAT_SUBMASK;
  if (encoding == SF_FORMAT_FLOAT || encoding == SF_FORMAT_DOUBLE) {
    // Floating-point sounds hold fractions of about one, which would nearly all become zero as
    // integers without scaling.
    sf_command(file.get(), SFC_SET_SCALE_FLOAT_INT_READ, nullptr, SF_TRUE);
  }
  int16_t block[kBlockValues];
  for (sf_count_t count; (count = sf_read_short(file.get(), block, kBlockValues)) > 0;) {
    // Checked before the block is added, so the limit is never passed. It counts values, of which
    // stereo has two a frame.
    if (samples.values.size() + count > Samples::kMaxValues) throw std::runtime_error("It is too long");
    samples.values.insert(samples.values.end(), block, block + count);
  }
  if (samples.values.empty()) throw std::runtime_error("It holds no sound");
  return samples;
}

}  // namespace

float SndfileDecoder::SecondsOfFile(const std::string& path) {
  SF_INFO info{};
  const SoundFile file = Checked(sf_open(path.c_str(), SFM_READ, &info), info);
  // Quick, as nothing is decoded, but only as right as the header. `Checked` has already ruled out
  // a rate of zero.
  return static_cast<float>(info.frames) / static_cast<float>(info.samplerate);
}

Samples SndfileDecoder::DecodeFile(const std::string& path) {
  SF_INFO info{};
  return ReadAll(Checked(sf_open(path.c_str(), SFM_READ, &info), info), info);
}

Samples SndfileDecoder::Decode(std::string_view bytes) {
  // The bytes are not copied, and both they and `calls` must last until `ReadAll` is done.
  MemoryFile memory{bytes};
  SF_VIRTUAL_IO calls{&MemoryFile::Size, &MemoryFile::Seek, &MemoryFile::Read, nullptr, &MemoryFile::Tell};
  SF_INFO info{};
  return ReadAll(Checked(sf_open_virtual(&calls, SFM_READ, &info, &memory), info), info);
}

}  // namespace platform
