#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// Where a job puts its files.
class Output {
 public:
  explicit Output(std::filesystem::path content) : _content(std::move(content)) {}

  /// The path is relative to the content, and may not leave it.
  void Write(const std::string& path, std::string_view bytes);
  const std::vector<std::string>& GetFiles() const { return _files; }

 private:
  std::filesystem::path _content;
  std::vector<std::string> _files;
};

/// A piece of the bake that is done whole or skipped whole.
struct Job {
  using Work = std::function<void(Output&)>;

  std::string name;
  uint64_t fingerprint = 0;
  Work work;

  /// What came of it.
  std::vector<std::string> files;
  std::string error;
};

/// Runs the jobs on every core.
void RunJobs(std::span<Job* const> jobs, const std::filesystem::path& content);

}  // namespace bake
