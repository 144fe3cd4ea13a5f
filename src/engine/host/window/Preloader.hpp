// Keeps a change of screen from hitching: pictures are decoded on other threads from the moment they are asked for,
// and those last in use are kept, so that what comes and goes (a gloop, a card) is not decoded each time.
#pragma once

#include "engine/base/Workers.hpp"
#include "engine/graphics/Textures.hpp"

#include <deque>
#include <memory>

namespace engine {

class Engine;

class Preloader {
public:
    explicit Preloader(Engine& engine);

private:
    void add(const std::shared_ptr<const Texture>& texture);
    void dropLongestUnused();

    /// Those that were longest out of use come first.
    std::deque<std::shared_ptr<const Texture>> kept_;

    Workers workers_;
    Subscription listening_;
    /// A screen lets go of its pictures when it has gone, which is mostly long after the next screen's were made.
    Subscription watchingFrames_;
};

} // namespace engine
