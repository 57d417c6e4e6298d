// Runs the stand-in cloud service until it is stopped, for playing against by hand (docs/framework/cloud.md).
//
//     cloud_stand_in [PORT [DEFAULT_PASSPHRASE]]
#include <fmt/core.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "support/cloud_stand_in.h"
#include "support/screen_texts.h"

int main(int argc, char** argv) {
  // The server's threads inherit the mask, so that the stop reaches the wait below.
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGINT);
  sigaddset(&stop, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stop, nullptr);

  const int port = argc > 1 ? std::atoi(argv[1]) : 8377;
  testing_support::CloudStandIn standIn(port, argc > 2 ? argv[2] : "");
  // The bundles that the bake made beside it.
  const auto content = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "remote-content/bundles";
  // With the words of the screens that the game ships, as a server sends them.
  const std::string texts =
      testing_support::ReadScreenTexts((content.parent_path().parent_path() / "content").string());
  if (std::filesystem::exists(content)) {
    standIn.OfferContent(content.string(), fmt::format(R"({{"localization_texts": {}}})", texts));
  }
  // The catalogue of the maker's games that the game ships, as a newer one.
  const auto library = content.parent_path().parent_path() / "content/text/Library/DefaultData/LibraryDefaultJson.json";
  if (std::ifstream file(library); file) standIn.OfferLibrary(std::string(std::istreambuf_iterator<char>(file), {}));
  // The game that the end of a visit suggests, with its shipped trailer.
  standIn.SetNextGame(103, "Doctor");
  fmt::print("The stand-in answers at {}\nConfigure a build of the game with\n", standIn.GetUrl());
  fmt::print("  -DTAVRO_CLOUD_LOCALHOST_URL={} -DTAVRO_CLOUD_PASSPHRASE={}\n", standIn.GetUrl(),
             standIn.GetDefaultPassphrase());
  fmt::print("  -DTAVRO_PARENTS_LOCALHOST_URL={}\n", standIn.GetParentsUrl());
  std::fflush(stdout);

  int received = 0;
  sigwait(&stop, &received);
  fmt::print("It answered {} requests.\n", standIn.GetCalls().size());
}
