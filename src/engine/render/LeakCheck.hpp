// Lets the leak check of a sanitizer build pass over the system's libraries, without hiding any leak of ours.
#pragma once

namespace engine {

/// The drivers keep some memory for good in their own variables, where it looks lost once they are unloaded. This
/// keeps every library that is loaded now until the process ends. Without AddressSanitizer it does nothing.
void keepLibrariesForLeakCheck();

} // namespace engine
