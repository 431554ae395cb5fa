#pragma once

namespace platform {

/// Hands the pages that the heap holds free back to the system. A launch frees megabytes among blocks that
/// stay, and the heap of its own accord gives back only what lies at its end.
void ReturnFreedMemory();

}  // namespace platform
