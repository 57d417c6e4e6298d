/*
 * Encodes small films in memory with FFmpeg's own libraries and feeds them to the decoder, whole,
 * from disk, cut short or damaged. Film pushes pictures through an encoder and raw sound straight
 * to the muxer, both counted in tenths of a second, and returns the container's bytes. The tests
 * rely on the known content: black above white, a constant sound level, ten pictures in one
 * second. A refusal is a std::runtime_error.
 */
#include "platform/ffmpeg/ffmpeg_decoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>

namespace {

using namespace engine;

constexpr int kWidth = 34;
constexpr int kHeight = 32;
constexpr int kPictures = 10;
constexpr int kSoundRate = 8000;

/// Encodes one second of video in memory: black above white, with a steady sound level beside it.
class Film {
 public:
  static std::string Make(const char* container, AVCodecID codec, bool hasSound) {
    Film film(container, codec, hasSound);
    for (int i = 0; i < kPictures; ++i) {
      film.AddPicture(i);
      if (hasSound) film.AddSound(i);
    }
    return film.Finish();
  }

 private:
  Film(const char* container, AVCodecID codec, bool hasSound) {
    avformat_alloc_output_context2(&_format, nullptr, container, nullptr);
    avio_open_dyn_buf(&_format->pb);
    _encoder = avcodec_alloc_context3(avcodec_find_encoder(codec));
    _encoder->width = kWidth;
    _encoder->height = kHeight;
    _encoder->pix_fmt = AV_PIX_FMT_YUV420P;
    _encoder->time_base = {1, kPictures};
    // Has to be set before the encoder opens. The codec's setup data then goes into its
    // parameters, from which the container's header takes it, instead of into the pictures.
    _encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    EXPECT_EQ(avcodec_open2(_encoder, nullptr, nullptr), 0);
    AVStream* pictures = avformat_new_stream(_format, nullptr);
    avcodec_parameters_from_context(pictures->codecpar, _encoder);
    pictures->avg_frame_rate = {kPictures, 1};
    if (hasSound) {
      AVCodecParameters* sound = avformat_new_stream(_format, nullptr)->codecpar;
      sound->codec_type = AVMEDIA_TYPE_AUDIO;
      sound->codec_id = AV_CODEC_ID_PCM_S16LE;
      sound->sample_rate = kSoundRate;
      av_channel_layout_default(&sound->ch_layout, 1);
    }
    AVDictionary* options = nullptr;
    // The buffer cannot be read back, which a plain MP4 would need.
    av_dict_set(&options, "movflags", "frag_keyframe", 0);
    EXPECT_GE(avformat_write_header(_format, &options), 0);
    av_dict_free(&options);
  }

  ~Film() {
    av_packet_free(&_packet);
    avcodec_free_context(&_encoder);
    avformat_free_context(_format);
  }

  void AddPicture(int index) {
    AVFrame* frame = av_frame_alloc();
    frame->width = kWidth;
    frame->height = kHeight;
    frame->format = _encoder->pix_fmt;
    frame->pts = index;
    av_frame_get_buffer(frame, 0);
    for (int y = 0; y < kHeight; ++y) {
      // Luma runs from 16 for black to 235 for white. Rows are linesize apart, which may be more
      // than the 34 bytes filled here.
      std::memset(frame->data[0] + y * frame->linesize[0], y < kHeight / 2 ? 16 : 235, kWidth);
    }
    for (const int plane : {1, 2}) std::memset(frame->data[plane], 128, frame->linesize[plane] * kHeight / 2);
    Encode(frame);
    av_frame_free(&frame);
  }

  void AddSound(int index) {
    // A tenth of a second is 800 samples of 2 bytes, 1600 in all. Filling them with 0x20 makes
    // each sample 0x2020, or 8224, well above the 5000 that the sound test asks for.
    av_new_packet(_packet, kSoundRate / kPictures * 2);
    std::memset(_packet->data, 0x20, _packet->size);
    _packet->pts = _packet->dts = index;
    Write(1);
  }

  void Encode(const AVFrame* frame) {
    avcodec_send_frame(_encoder, frame);
    while (avcodec_receive_packet(_encoder, _packet) == 0) Write(0);
  }

  void Write(int stream) {
    _packet->stream_index = stream;
    _packet->duration = 1;
    // Turns tenths into the stream's own unit: with a time base of 1/1000, index 3 becomes 300.
    // The write after it takes over the packet's data and leaves _packet blank for the next use.
    av_packet_rescale_ts(_packet, {1, kPictures}, _format->streams[stream]->time_base);
    av_interleaved_write_frame(_format, _packet);
  }

  std::string Finish() {
    // A null frame makes the encoder give up the pictures it still holds, which must be written
    // before the trailer.
    Encode(nullptr);
    av_write_trailer(_format);
    uint8_t* buffer = nullptr;
    const int size = avio_close_dyn_buf(_format->pb, &buffer);
    std::string bytes(reinterpret_cast<char*>(buffer), size);
    av_free(buffer);
    return bytes;
  }

  AVFormatContext* _format = nullptr;
  AVCodecContext* _encoder = nullptr;
  AVPacket* _packet = av_packet_alloc();
};

class FfmpegDecoderTest : public testing::Test {
 protected:
  /// Reads all of it; false when it is refused at any point.
  bool Plays(std::string bytes) {
    // Any other exception gets through and fails the test, so damage has to end in this one type.
    try {
      const auto stream = _decoder.Open(std::move(bytes));
      stream->DecodeSound();
      while (stream->NextPicture()) stream->ReadPicture();
      return true;
    } catch (const std::runtime_error&) {
      return false;
    }
  }

  platform::FfmpegDecoder _decoder;
};

TEST_F(FfmpegDecoderTest, PicturesComeUprightAndOnTimeAlsoAfterARewind) {
  const std::pair<const char*, AVCodecID> kinds[] = {{"mp4", AV_CODEC_ID_H264}, {"webm", AV_CODEC_ID_VP8}};
  for (const auto& [container, codec] : kinds) {
    SCOPED_TRACE(container);
    const auto stream = _decoder.Open(Film::Make(container, codec, false));
    EXPECT_EQ(stream->GetSize(), Vector2Int(kWidth, kHeight));
    EXPECT_TRUE(stream->DecodeSound().values.empty());
    for (int pass = 0; pass < 2; ++pass, stream->Rewind()) {
      for (int i = 1; i <= kPictures; ++i) {
        // The time is when the picture ends: the first gives 0.1, the tenth 1.0. When none is
        // left, -1 fails the comparison.
        ASSERT_NEAR(stream->NextPicture().value_or(-1), static_cast<double>(i) / kPictures, 0.002);
        const Image picture = stream->ReadPicture();
        // Row 0 is the bottom of an Image, so the film's white lower half is found there.
        EXPECT_GT(picture.At(kWidth - 1, 0).g, 240);
        EXPECT_LT(picture.At(0, kHeight - 1).g, 15);
      }
      EXPECT_FALSE(stream->NextPicture());
    }
  }
}

TEST_F(FfmpegDecoderTest, TheSoundTrackKeepsItsLength) {
  const Samples sound = _decoder.Open(Film::Make("matroska", AV_CODEC_ID_MPEG4, true))->DecodeSound();
  ASSERT_NEAR(sound.GetSeconds(), 1, 0.01);
  EXPECT_GT(sound.values[sound.values.size() / 2], 5000);
}

TEST_F(FfmpegDecoderTest, AFileOnDiskPlaysAsItsBytesDoAndAMissingOneIsRefused) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("film-" + std::to_string(getpid()) + ".mkv");
  const std::string bytes = Film::Make("matroska", AV_CODEC_ID_MPEG4, true);
  // The temporary stream is closed at the end of this statement, so the file is complete before it
  // is opened.
  std::ofstream(file, std::ios::binary) << bytes;
  const auto fromDisk = _decoder.OpenFile(file);
  const auto fromMemory = _decoder.Open(bytes);
  EXPECT_EQ(fromDisk->DecodeSound().values, fromMemory->DecodeSound().values);
  for (int pass = 0; pass < 2; ++pass, fromDisk->Rewind(), fromMemory->Rewind()) {
    while (const std::optional<double> until = fromMemory->NextPicture()) {
      ASSERT_EQ(fromDisk->NextPicture(), until);
      EXPECT_EQ(fromDisk->ReadPicture().pixels, fromMemory->ReadPicture().pixels);
    }
    EXPECT_FALSE(fromDisk->NextPicture());
  }
  std::filesystem::remove(file);
  EXPECT_THROW(_decoder.OpenFile(file), std::runtime_error);
}

TEST_F(FfmpegDecoderTest, WhatIsNoVideoOrHugeOrNamesOtherFilesIsRefused) {
  // Shows that this format is accepted in itself: 2 by 2 pixels need 4 bytes of luma and 1 for
  // each colour plane, the six digits.
  ASSERT_TRUE(Plays("YUV4MPEG2 W2 H2 F10:1\nFRAME\n123456"));
  for (const char* bytes :
       {"", "<html>", "YUV4MPEG2 W8000 H8000 F10:1\nFRAME\n123456", "ffconcat version 1.0\nfile /etc/passwd\n",
        "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\nfile:///etc/passwd\n#EXT-X-ENDLIST\n"}) {
    EXPECT_FALSE(Plays(bytes)) << bytes;
  }
}

TEST_F(FfmpegDecoderTest, DamageAnywhereIsPlayedThroughOrRefused) {
  const std::string film = Film::Make("matroska", AV_CODEC_ID_MPEG4, true);
  std::mt19937 random(1);
  int refused = 0;
  for (int i = 0; i < 60; ++i) {
    std::string bytes = film.substr(0, i % 2 == 0 ? film.size() : 1 + random() % film.size());
    // Flips one bit at each hit, within the first 1500 bytes at most, where the headers are. An
    // odd round keeps at least 1 byte, so the modulus is never zero.
    for (int hit = 0; hit < 8; ++hit) bytes[random() % std::min<size_t>(bytes.size(), 1500)] ^= 1 << random() % 8;
    refused += !Plays(bytes);
  }
  EXPECT_GT(refused, 0);
}

}  // namespace
