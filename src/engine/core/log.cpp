/*
 * Sends each log line to the sink if one is set and to standard error otherwise, counting errors
 * on the way. All levels go through `Write`, which counts and writes under one lock. The counts
 * and the texts logged once belong to a run, while the sink does not.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <mutex>
#include <unordered_set>

#include "engine/core/per_run.h"

namespace engine {

namespace {

// Recursive because `ErrorOnce` holds it while it calls `Write`, and a sink may log in turn.
std::recursive_mutex mutex;
Log::Sink currentSink;
PerRun<int> errorCount;
PerRun<int> thrownCount;
PerRun<std::unordered_set<std::string>> loggedOnce;

std::string_view PrefixOf(LogLevel level) {
  return level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
}

std::string ExplainAny(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& known) {
    return Log::Explain(known);
  } catch (...) {
    return "an unknown exception";
  }
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
  const std::lock_guard lock(mutex);
  if (level == LogLevel::Error) ++*errorCount;
  if (currentSink) return currentSink(level, message);
  const std::string line = fmt::format("{}{}\n", PrefixOf(level), message);
  std::fwrite(line.data(), 1, line.size(), stderr);
}

void Log::SetSink(Sink sink) {
  const std::lock_guard lock(mutex);
  currentSink = std::move(sink);
}

void Log::ErrorOnce(const std::string& message) {
  const std::lock_guard lock(mutex);
  if (loggedOnce.insert(message).second) Write(LogLevel::Error, message);
}

std::string Log::Explain(const std::exception& error) {
  const auto* nested = dynamic_cast<const std::nested_exception*>(&error);
  if (!nested || !nested->nested_ptr()) return error.what();
  // Recurses through `ExplainAny`, so A with B nested in it, and C in that, reads "A: B: C".
  return fmt::format("{}: {}", error.what(), ExplainAny(nested->nested_ptr()));
}

int Log::GetErrorCount() {
  const std::lock_guard lock(mutex);
  return errorCount;
}

int Log::GetThrownCount() { return thrownCount; }

void detail::ReportThrown(ObjectId owner, std::exception_ptr error) noexcept {
  ++*thrownCount;
  // Looked up by id, since the owner may have died during the call that threw.
  const Object* object = FindObject(owner);
  Log::Error("{} threw: {}", object ? object->Describe() : "A callback", ExplainAny(error));
}

}  // namespace engine
