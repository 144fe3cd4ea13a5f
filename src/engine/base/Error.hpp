// The one exception type. It marks a mistake of the programmer; bad data from a file or the network never throws.
#pragma once

#include <stdexcept>

namespace engine {

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace engine
