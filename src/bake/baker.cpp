/*
 * Runs the steps stage by stage, and goes on to the next stage only while there are no errors. In
 * each stage the steps queue jobs, then those that are due run, and the ledger records what each
 * one made and from which inputs. A later bake compares against that ledger to skip work, and
 * files that no entry names are removed.
 */
#include "bake/baker.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "bake/files.h"
#include "engine/core/log.h"
#include "engine/scene/app.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kLedgerFile = ".ledger";

/// Sends the engine's logged errors to a function for as long as it lives.
class LoggedErrors {
 public:
  explicit LoggedErrors(std::function<void(std::string_view)> report) {
    engine::Log::SetSink([report = std::move(report)](engine::LogLevel level, std::string_view message) {
      if (level == engine::LogLevel::Error) report(message);
    });
  }
  // A copy's end would silence the sink while the first object still lives.
  LoggedErrors(const LoggedErrors&) = delete;
  ~LoggedErrors() { engine::Log::SetSink({}); }
};

}  // namespace

BakeResult Baker::Run(const BakeOptions& options, std::span<const Step* const> steps) {
  // A mistyped argument must not cost anyone their files.
  if (!fs::exists(options.content / kLedgerFile) && !ListFiles(options.content).empty()) {
    return {.errors = {options.content.string() + ": holds files that the bake did not write"}};
  }
  Baker baker(options);
  for (const Stage stage : {Stage::Compile, Stage::Draw, Stage::Index, Stage::Check}) {
    if (baker._result.errors.empty()) baker.RunStage(stage, steps);
  }
  return std::move(baker._result);
}

Baker::Baker(const BakeOptions& options)
    : _options(options), _sources(ListFiles(options.assets)), _ledger(ReadLedger(options.content / kLedgerFile)) {
  if (!options.base.empty()) _baseLedger = ReadLedger(options.base / kLedgerFile);
}

std::vector<std::string> Baker::ListSources(std::string_view folder, std::string_view ending) const {
  std::vector<std::string> paths;
  for (const std::string& path : _sources) {
    if (path.starts_with(folder) && path.ends_with(ending)) paths.push_back(path);
  }
  return paths;
}

std::string Baker::ReadSource(std::string_view path) const { return ReadFile(_options.assets / path); }

void Baker::Write(const std::string& path, std::string bytes) {
  // Taken before the bytes are moved into the job. Since they are its inputs, the same bytes are
  // not written again by the next bake.
  const Fingerprint inputs(bytes);
  AddJob(path, inputs, [path, bytes = std::move(bytes)](Output& output) { output.Write(path, bytes); });
}

void Baker::AddJob(std::string name, Fingerprint inputs, Job::Work work) {
  // The version is part of every fingerprint, so a new one makes every job due.
  Job job{name, inputs.Add(_options.version.Value()).Value(), std::move(work)};
  // The first job of a name stays in the queue; the second is only reported.
  if (!_queue.emplace(name, std::move(job)).second) Report(name, "is made twice");
}

void Baker::Attempt(std::string_view file, const std::function<void()>& work) {
  try {
    work();
  } catch (const std::exception& error) {
    Report(file, engine::Log::Explain(error));
  }
}

void Baker::ForEachSource(std::string_view folder, std::string_view ending,
                          const std::function<void(const std::string&)>& work) {
  // Each source is attempted by itself, so one that fails does not keep the rest from being tried.
  for (const std::string& path : ListSources(folder, ending)) Attempt(path, [&] { work(path); });
}

void Baker::RunStage(Stage stage, std::span<const Step* const> steps) {
  if (stage == Stage::Compile) {
    RunSteps(stage, steps);
  } else {
    // The engine is gone again when this returns, before any job changes the content.
    RunStepsOnEngine(stage, steps);
  }
  RunQueuedJobs(stage);
  // Goes before the ledger is saved, because it clears fingerprints that the next bake must find
  // cleared.
  CheckOneWriterPerFile(stage);
  WriteLedger(_options.content / kLedgerFile, _ledger);
  RemoveStaleFiles();
}

void Baker::RunSteps(Stage stage, std::span<const Step* const> steps) {
  for (const Step* step : steps) {
    if (step->stage == stage) Attempt(step->name, [&] { step->run(*this); });
  }
}

void Baker::RunStepsOnEngine(Stage stage, std::span<const Step* const> steps) {
  // Stands before the app, so that errors logged while the app starts or shuts down are caught
  // too. The empty file name leaves messages as they are.
  const LoggedErrors errors([this](std::string_view message) { Report({}, std::string(message)); });
  engine::AppConfig config{.contentFolders = {_options.content}, .seed = 0};
  if (!_options.base.empty()) config.contentFolders = {_options.base, _options.content};
  const engine::App app(config);
  RunSteps(stage, steps);
}

void Baker::RunQueuedJobs(Stage stage) {
  // What the base already holds need not be made again on top of it.
  std::erase_if(_queue, [&](const auto& queued) {
    const auto inBase = _baseLedger.find(queued.first);
    return inBase != _baseLedger.end() && inBase->second.fingerprint == queued.second.fingerprint;
  });
  // Forgets this stage's jobs that were not queued this time, or that the base made needless
  // above. Their files then go as stale. Entries of other stages stay, since their jobs are not in
  // this queue.
  std::erase_if(_ledger,
                [&](const auto& entry) { return entry.second.stage == stage && !_queue.contains(entry.first); });

  // Pointers into the map hold until the queue is cleared at the end.
  std::vector<Job*> due;
  for (auto& [name, job] : _queue) {
    if (IsUpToDate(job)) continue;
    // A job that fails gets no new entry, so the next bake runs it again.
    _ledger.erase(name);
    due.push_back(&job);
  }
  // Saved first as well, so that a bake that is interrupted never trusts the files it was replacing.
  WriteLedger(_options.content / kLedgerFile, _ledger);
  RunJobs(due, _options.content);
  for (const Job* job : due) {
    if (job->error.empty()) {
      _ledger[job->name] = {stage, job->fingerprint, job->files};
    } else {
      Report(job->name, job->error);
    }
  }
  // Counts failed jobs as well, but not those that were skipped.
  _result.jobsRun += static_cast<int>(due.size());
  _queue.clear();
}

// Looks at the inputs and at whether the files exist, not at what they contain. One missing file
// is enough to run the job again.
bool Baker::IsUpToDate(const Job& job) const {
  const auto entry = _ledger.find(job.name);
  return entry != _ledger.end() && entry->second.fingerprint == job.fingerprint &&
         std::ranges::all_of(entry->second.files,
                             [&](const auto& file) { return fs::exists(_options.content / file); });
}

void Baker::CheckOneWriterPerFile(Stage stage) {
  std::map<std::string_view, std::pair<const std::string, LedgerEntry>*> writers;
  for (auto& job : _ledger) {
    // Later stages still have their entries from the last bake. A file may since have moved from
    // such a job to one that has just run, which is no clash.
    if (job.second.stage > stage) continue;
    for (const std::string& file : job.second.files) {
      // On a clash `first` is the earlier writer, so with three writers the second and the third
      // are each reported against the first.
      const auto [first, isFirst] = writers.emplace(file, &job);
      if (isFirst) continue;
      Report(job.first, fmt::format("makes {}, and so does {}", file, first->second->first));
      // Either may have written last, so whichever is kept has to run again.
      job.second.fingerprint = first->second->second.fingerprint = 0;
    }
  }
}

// Runs after every stage. Files of later stages survive because their entries from the last bake
// are still in the ledger.
void Baker::RemoveStaleFiles() const {
  std::set<std::string_view> wanted;
  for (const auto& [name, entry] : _ledger) wanted.insert(entry.files.begin(), entry.files.end());
  for (const std::string& file : ListFiles(_options.content)) {
    if (!wanted.contains(file)) fs::remove(_options.content / file);
  }
}

void Baker::Report(std::string_view file, std::string message) {
  // The engine's errors name their file already.
  if (!message.starts_with(file)) message = fmt::format("{}: {}", file, message);
  // An error that is logged repeatedly is listed once, where it first came up.
  if (std::ranges::find(_result.errors, message) == _result.errors.end()) _result.errors.push_back(std::move(message));
}

}  // namespace bake
