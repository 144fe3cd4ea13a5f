// The renderer where there is no display: OpenGL through EGL, into memory.
#pragma once

#include "engine/graphics/Bitmap.hpp"

#include <memory>

namespace engine {

class Engine;

class OffscreenRenderer {
public:
    /// Throws when there is no OpenGL to be had.
    OffscreenRenderer();
    ~OffscreenRenderer();

    Bitmap capture(const Engine& engine, Size pixels);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace engine
