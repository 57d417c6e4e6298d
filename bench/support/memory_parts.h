#pragma once

#include <map>
#include <string>

/// Where the process's resident memory lies, in megabytes: the allocator's blocks in use and its free room in the main
/// heap and in the heaps of other threads, and the mappings of /proc/self/smaps by kind.
struct MemoryParts {
  double resident = 0;
  double heapInUse = 0;
  double mainArenaFree = 0;
  double otherArenasFree = 0;
  /// Resident in the mappings of each kind: "heap" (the main heap), "arenas" (the other threads' heaps), "code"
  /// (anonymous and executable: code that the driver compiled), "anonymous" (the rest, with the allocator's large
  /// blocks in it), and the libraries and other files.
  std::map<std::string, double> mappings;

  static MemoryParts Now();

  double GetMapped(const std::string& kind) const {
    const auto found = mappings.find(kind);
    return found == mappings.end() ? 0 : found->second;
  }
};
