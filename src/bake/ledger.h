#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bake/step.h"

namespace bake {

/// What one job wrote, and from which inputs.
struct LedgerEntry {
  Stage stage = Stage::Compile;
  uint64_t fingerprint = 0;
  std::vector<std::string> files;
};

/// The record of a bake, by job name. The next bake reads it to skip what is unchanged and to remove what is stale.
using Ledger = std::map<std::string, LedgerEntry>;

/// Empty when the file is missing or damaged, which only costs a full bake.
Ledger ReadLedger(const std::filesystem::path& file);
void WriteLedger(const std::filesystem::path& file, const Ledger& ledger);

}  // namespace bake
