#include "engine/render/LeakCheck.hpp"

#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>

namespace engine {

void keepLibrariesForLeakCheck()
{
#ifdef __SANITIZE_ADDRESS__
    std::vector<std::string> loaded;
    const auto note = [](dl_phdr_info* library, std::size_t /*size*/, void* names) {
        static_cast<std::vector<std::string>*>(names)->emplace_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(note, &loaded);
    for (const std::string& name : loaded)
        dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
#endif
}

} // namespace engine

#ifdef __SANITIZE_ADDRESS__

/// The D-Bus library, which SDL starts along with any video driver, loses one buffer when there is no bus.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so";
}

/// The sanitizer guesses where a loaded library's thread-local data lies. Now and then it is wrong about the graphics
/// driver's, and its leak check crashes.
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

#endif
