#include "engine/base/ErrorBoundary.hpp"

namespace engine {

void ErrorBoundary::report(std::string_view message)
{
    console_.print(message);
    unhandledError.forEachListener([&](const auto& listener) {
        // Raising the event again for a listener's own failure would never end.
        try {
            listener(message);
        } catch (const std::exception& error) {
            console_.print(error.what());
        }
    });
}

} // namespace engine
