/*
 * Runs the bake from the command line: parses the options, hands them to the Baker and prints each
 * error that comes back. Only a bake without errors goes on to write the stamp and, if asked, to
 * list the unused components. An exception on the way is caught by the handler around the whole of
 * main and gives the same exit code as a failed bake.
 */
#include <CLI/CLI.hpp>
#include <filesystem>

#include "bake/baker.h"
#include "bake/files.h"
#include "bake/unused_components.h"
#include "engine/core/log.h"
#include "engine/scene/app.h"

namespace {

namespace fs = std::filesystem;

bake::Fingerprint FingerprintOfFolder(const fs::path& folder) {
  bake::Fingerprint fingerprint;
  // ListFiles sorts, so the contents are added in the same order each time, whatever order the
  // folder is walked in. Without --code the path is empty, nothing is listed and the fingerprint
  // keeps its starting value.
  for (const std::string& file : bake::ListFiles(folder)) fingerprint.Add(bake::ReadFile(folder / file));
  return fingerprint;
}

/// A rule in make's syntax. It lists the folders too, since adding or removing a file changes its folder.
std::string DependencyRule(const fs::path& target, const fs::path& assets) {
  std::string rule;
  const auto add = [&](const fs::path& path) {
    for (const char c : fs::absolute(path).string()) rule += c == ' ' ? std::string("\\ ") : std::string(1, c);
  };
  add(target);
  rule += ": ";
  add(assets);
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(assets)) {
    // The backslash before the line break continues the rule, with one path to a line.
    rule += " \\\n  ";
    add(entry.path());
  }
  return rule + "\n";
}

/// The server's bundles are laid under the content, as the game loads them: they may add templates, built on the
/// shipped ones, but hide none of the game's own.
void PrintUnusedComponents(const fs::path& content, const fs::path& remote, const fs::path& sources) {
  std::vector<fs::path> folders;
  if (!remote.empty()) folders.push_back(remote);
  folders.push_back(content);
  const engine::App app({.contentFolders = folders});
  for (const std::string& name : bake::FindUnusedComponents(sources)) fmt::print("{}\n", name);
}

}  // namespace

int main(int argc, char** argv) try {
  bake::BakeOptions options;
  fs::path code, stamp, sources, remote;
  bool listUnused = false;
  CLI::App command("Turns the game's assets into the content that it loads.");
  command.add_option("assets", options.assets, "The folder of sources")->required()->check(CLI::ExistingDirectory);
  command.add_option("content", options.content, "The folder to fill")->required();
  command.add_option("--base", options.base, "Baked content that these assets build on");
  command.add_option("--code", code, "The bake's own sources: a change in them redoes everything");
  command.add_option("--stamp", stamp, "A file to write on success, with the assets listed in FILE.d for the build");
  command.add_flag("--unused", listUnused,
                   "List the components that no scene, template or code of the game puts in it");
  command.add_option("--sources", sources, "The game's code, for --unused: what it adds counts as used")
      ->check(CLI::ExistingDirectory);
  command.add_option("--remote", remote, "The server's baked bundles, for --unused: what they hold counts as used")
      ->check(CLI::ExistingDirectory);
  // On a bad option or --help this macro returns from main, so nothing below runs.
  CLI11_PARSE(command, argc, argv);

  options.version = FingerprintOfFolder(code);
  const bake::BakeResult result = bake::Baker::Run(options);
  for (const std::string& error : result.errors) fmt::print(stderr, "error: {}\n", error);
  if (!result.errors.empty()) return EXIT_FAILURE;

  if (!stamp.empty()) {
    // The dependency list goes first, so that a new stamp never appears without it. After a failed
    // bake neither is touched, and the build still sees the old stamp.
    bake::WriteFile(stamp.string() + ".d", DependencyRule(stamp, options.assets));
    bake::WriteFile(stamp, {});
  }
  if (listUnused) PrintUnusedComponents(options.content, remote, sources);
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  fmt::print(stderr, "error: {}\n", engine::Log::Explain(error));
  return EXIT_FAILURE;
}
