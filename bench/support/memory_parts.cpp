/*
 * Splits the process's memory into parts from three sources: the allocator's counters, its XML
 * report and the kernel's list of mappings. The report is searched as plain text, heap by heap.
 * The list is read line by line, and each mapping's header decides the kind to which the resident
 * size below it is added. Megabytes here are a million bytes.
 */
#include "support/memory_parts.h"

#include <malloc.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string_view>
#include <vector>

namespace {

/// The heaps of threads other than the main one are reserved this large, at addresses of that multiple.
constexpr uint64_t kThreadHeapBytes = uint64_t{64} << 20;

/// The free room of each of the allocator's heaps, the main one first.
std::vector<double> ReadArenasFree() {
  char* text = nullptr;
  size_t length = 0;
  FILE* stream = open_memstream(&text, &length);
  if (!stream) return {};
  malloc_info(0, stream);
  // The stream must be closed before the text is read, as only a flush or a close brings the
  // pointer and the length up to date. The buffer is then the caller's to free.
  std::fclose(stream);
  const std::string info(text, length);
  std::free(text);
  std::vector<double> free;
  // Each heap's part ends with its totals; the totals of all heaps come after the last.
  for (size_t heap = info.find("<heap nr="); heap != std::string::npos; heap = info.find("<heap nr=", heap + 1)) {
    const size_t end = info.find("</heap>", heap);
    double bytes = 0;
    for (std::string_view type : {"<total type=\"fast\"", "<total type=\"rest\""}) {
      const size_t total = info.find(type, heap);
      // The search runs on past this heap, so a hit beyond its end belongs to a later heap or to
      // the overall totals and must not count.
      if (total == std::string::npos || total > end) continue;
      const size_t size = info.find("size=\"", total);
      bytes += std::stod(info.substr(size + 6));
    }
    free.push_back(bytes / 1e6);
  }
  return free;
}

// The order of the tests matters: "[heap]" has to be caught before the other bracketed names,
// which are kept as they are, and only mappings without a path are judged by permissions and
// address.
std::string KindOf(uint64_t start, std::string_view permissions, std::string_view path) {
  if (path == "[heap]") return "heap";
  if (path.starts_with("[")) return std::string(path);
  if (!path.empty()) {
    const std::string_view name = path.substr(path.rfind('/') + 1);
    if (name.starts_with("libLLVM")) return "libLLVM";
    if (name.starts_with("libgallium") || name.find("dri") != std::string_view::npos) return "libgallium";
    return name.find(".so") != std::string_view::npos ? "other libraries" : "other files";
  }
  if (permissions.find('x') != std::string_view::npos) return "code";
  // 64 MiB is 0x4000000, so a writable mapping at 0x7f0008000000 counts as an arena and one at
  // 0x7f0008021000 does not.
  if (start % kThreadHeapBytes == 0 && permissions.starts_with("rw")) return "arenas";
  return "anonymous";
}

}  // namespace

MemoryParts MemoryParts::Now() {
  MemoryParts parts;
  const struct mallinfo2 heap = mallinfo2();
  // Blocks that were mapped on their own are counted apart from those inside the heaps, so both
  // are added.
  parts.heapInUse = static_cast<double>(heap.uordblks + heap.hblkhd) / 1e6;
  const std::vector<double> free = ReadArenasFree();
  for (size_t arena = 0; arena < free.size(); ++arena)
    (arena == 0 ? parts.mainArenaFree : parts.otherArenasFree) += free[arena];

  std::ifstream smaps("/proc/self/smaps");
  std::string line;
  std::string kind;
  while (std::getline(smaps, line)) {
    const size_t dash = line.find('-');
    const size_t space = line.find(' ');
    // A header has its first colon in the device field, after the first space. In a line such as
    // "Rss: 12 kB" the colon comes before it.
    if (dash != std::string::npos && space != std::string::npos && dash < space && line.find(':') > space) {
      // A mapping's first line: range, permissions, offset, device, inode, path.
      std::istringstream fields(line);
      std::string range, permissions, offset, device, inode, path;
      fields >> range >> permissions >> offset >> device >> inode;
      // Reads the rest of the line, so a path with spaces stays whole; an anonymous mapping leaves
      // it empty.
      std::getline(fields >> std::ws, path);
      kind = KindOf(std::stoull(range.substr(0, dash), nullptr, 16), permissions, path);
    } else if (line.starts_with("Rss:")) {
      // The kernel's kB is 1024 bytes: 1000 kB becomes 1.024 megabytes.
      const double megabytes = std::stod(line.substr(4)) * 1024 / 1e6;
      parts.mappings[kind] += megabytes;
      parts.resident += megabytes;
    }
  }
  return parts;
}
