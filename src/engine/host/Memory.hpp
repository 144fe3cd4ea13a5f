// What the program has taken from the system.
#pragma once

namespace engine {

/// The bytes of the heap that are in use.
double heapMemoryUsed();

} // namespace engine
