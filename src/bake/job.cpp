/*
 * Shares jobs out among threads, giving each job its own Output. The list of files is kept only if
 * the work succeeds; an exception becomes that job's error text and the other jobs carry on.
 */
#include "bake/job.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <thread>

#include "bake/files.h"
#include "engine/core/log.h"

namespace bake {
namespace {

void RunJob(Job& job, const std::filesystem::path& content) {
  try {
    Output output(content);
    job.work(output);
    job.files = output.GetFiles();
  } catch (const std::exception& error) {
    job.error = engine::Log::Explain(error);
  }
}

}  // namespace

void Output::Write(const std::string& path, std::string_view bytes) {
  const std::filesystem::path plain = std::filesystem::path(path).lexically_normal();
  // "a/../b" normalises to "b", which differs from the input and is refused. "../b" normalises to
  // itself, so the test for a leading dot is what stops it.
  if (plain.string() != path || plain.is_absolute() || path.starts_with('.')) {
    throw std::runtime_error("\"" + path + "\" is not a plain path inside the content");
  }
  WriteFile(_content / path, bytes);
  _files.push_back(path);
}

void RunJobs(std::span<Job* const> jobs, const std::filesystem::path& content) {
  std::atomic<size_t> next = 0;
  // Declared after `next`, so on return the threads are joined before the counter they share is
  // destroyed.
  std::vector<std::jthread> workers(std::min<size_t>(jobs.size(), std::max(1u, std::thread::hardware_concurrency())));
  for (std::jthread& worker : workers) {
    worker = std::jthread([&] {
      for (size_t i = next++; i < jobs.size(); i = next++) RunJob(*jobs[i], content);
    });
  }
}

}  // namespace bake
