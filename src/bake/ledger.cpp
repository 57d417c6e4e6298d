/*
 * Keeps a ledger as text, one line per job: quoted name, stage number, fingerprint, then the
 * quoted paths, as in "hair" 0 42 "a.png". Reader and writer must agree on this order.
 */
#include "bake/ledger.h"

#include <fstream>
#include <iomanip>
#include <sstream>

#include "bake/files.h"

namespace bake {

Ledger ReadLedger(const std::filesystem::path& file) {
  Ledger ledger;
  std::ifstream stream(file);
  for (std::string line; std::getline(stream, line);) {
    std::istringstream fields(line);
    std::string job;
    int stage = 0;
    LedgerEntry entry;
    // One bad line discards the entries already read as well. A missing file has no lines, so it
    // also ends in an empty ledger.
    if (!(fields >> std::quoted(job) >> stage >> entry.fingerprint)) return {};
    entry.stage = static_cast<Stage>(stage);
    for (std::string path; fields >> std::quoted(path);) entry.files.push_back(path);
    ledger[job] = std::move(entry);
  }
  return ledger;
}

void WriteLedger(const std::filesystem::path& file, const Ledger& ledger) {
  std::ostringstream text;
  for (const auto& [job, entry] : ledger) {
    text << std::quoted(job) << ' ' << static_cast<int>(entry.stage) << ' ' << entry.fingerprint;
    for (const std::string& path : entry.files) text << ' ' << std::quoted(path);
    text << '\n';
  }
  WriteFile(file, text.str());
}

}  // namespace bake
