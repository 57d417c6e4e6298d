#pragma once

#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "bake/fingerprint.h"
#include "bake/job.h"
#include "bake/ledger.h"
#include "bake/step.h"

namespace bake {

struct BakeOptions {
  std::filesystem::path assets;
  /// The bake owns this folder, and removes whatever in it no step makes.
  std::filesystem::path content;
  /// Content that is already baked, which these assets may use and add to. Empty for none.
  std::filesystem::path base;
  /// When this changes, everything is baked again.
  Fingerprint version;
};

struct BakeResult {
  int jobsRun = 0;
  /// Each starts with the file that is at fault.
  std::vector<std::string> errors;
};

/// One run of the bake, and what a step sees of it. From `Stage::Draw` on the engine is running on the content baked so
/// far, so a step can load it as the game does; an error that the engine logs fails the bake.
class Baker {
 public:
  /// Stops after the first stage that has errors.
  static BakeResult Run(const BakeOptions& options, std::span<const Step* const> steps = Step::All());

  /// Paths under the assets, such as "art/home.svg", sorted. The folder ends with a slash.
  std::vector<std::string> ListSources(std::string_view folder = {}, std::string_view ending = {}) const;
  std::string ReadSource(std::string_view path) const;

  /// Writes a generated file into the content, when this stage's steps have all run.
  void Write(const std::string& path, std::string bytes);
  /// Queues slow work, which is skipped when the last bake did a job of this name from the same inputs. The name starts
  /// its errors. Jobs run side by side when this stage's steps have all run, so they must leave the engine alone.
  void AddJob(std::string name, Fingerprint inputs, Job::Work work);

  /// Reports what `work` throws as a fault of that file, and goes on.
  void Attempt(std::string_view file, const std::function<void()>& work);
  /// Attempts `work` on each such source.
  void ForEachSource(std::string_view folder, std::string_view ending,
                     const std::function<void(const std::string& path)>& work);

 private:
  explicit Baker(const BakeOptions& options);

  void RunStage(Stage stage, std::span<const Step* const> steps);
  void RunSteps(Stage stage, std::span<const Step* const> steps);
  void RunStepsOnEngine(Stage stage, std::span<const Step* const> steps);
  void RunQueuedJobs(Stage stage);
  bool IsUpToDate(const Job& job) const;
  void CheckOneWriterPerFile(Stage stage);
  void RemoveStaleFiles() const;
  void Report(std::string_view file, std::string message);

  BakeOptions _options;
  std::vector<std::string> _sources;
  Ledger _ledger;
  Ledger _baseLedger;
  std::map<std::string, Job> _queue;
  BakeResult _result;
};

}  // namespace bake
