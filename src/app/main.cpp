#include <iostream>

#include "app/program.h"
#include "app/scratch_profile.h"
#include "engine/core/services.h"
#include "platform/ffmpeg/ffmpeg_decoder.h"

namespace {

app::ExitStatus Launch(int argc, char** argv) {
  const auto parsed = app::ParseCommandLine(argc, argv, std::cout, std::cerr);
  if (const auto* status = std::get_if<app::ExitStatus>(&parsed)) return *status;
  app::Options options = std::get<app::Options>(parsed);
  // Before the program, so that the folder goes only once the game has quit.
  std::optional<app::ScratchProfile> scratch;
  if (options.isSoak) options.profile = scratch.emplace(options.profile).GetPath();
  app::Program program(std::move(options));
  // Apart from the other backends, which tests link too, because FFmpeg is slow to load.
  engine::Services::Provide<engine::VideoDecoder, platform::FfmpegDecoder>();
  return program.Run(std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return static_cast<int>(Launch(argc, argv));
  } catch (const std::exception& error) {
    std::cerr << "tavro: " << engine::Log::Explain(error) << '\n';
    return static_cast<int>(app::ExitStatus::Failure);
  }
}
