#pragma once

#include <cstddef>

/// How often this thread has called `new` so far.
size_t CountAllocations();
