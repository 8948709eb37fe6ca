#pragma once

// Whether the build can tell freed blocks from live ones (the sanitizer build can).
bool AllocationsVisible();
// Whether the block at p is still allocated; meaningful only when AllocationsVisible().
bool StillAllocated(const void* p);
