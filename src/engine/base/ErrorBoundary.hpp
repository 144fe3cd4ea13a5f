// The edge of the event loop: an exception from one callback is reported here, and the loop goes on.
#pragma once

#include "engine/base/Console.hpp"
#include "engine/base/Signal.hpp"

#include <exception>
#include <string_view>

namespace engine {

class ErrorBoundary {
public:
    explicit ErrorBoundary(Console& console) : console_(console) {}

    template <class Callback>
    void run(Callback&& callback)
    {
        try {
            callback();
        } catch (const std::exception& error) {
            report(error.what());
        }
    }

    /// Raised with the message of each exception that got this far, after it was printed.
    Signal<void(std::string_view), ErrorBoundary> unhandledError;

private:
    void report(std::string_view message);

    Console& console_;
};

} // namespace engine
