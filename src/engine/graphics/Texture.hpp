// A picture that can be drawn. It knows its size from the start, but makes its pixels only when a renderer asks, so a
// run that draws nothing decodes nothing.
#pragma once

#include "engine/base/Geometry.hpp"
#include "engine/base/Lifetime.hpp"
#include "engine/graphics/Bitmap.hpp"

#include <functional>
#include <future>

namespace engine {

class Texture : public Tracked {
public:
    using Source = std::function<Bitmap()>;

    /// `factor` is the number of its pixels to a content unit.
    Texture(Size pixelSize, double factor, Source source)
        : pixelSize_(pixelSize), factor_(factor), source_(std::move(source))
    {}

    Size pixelSize() const { return pixelSize_; }
    /// In content units.
    Size size() const { return {pixelSize_.width / factor_, pixelSize_.height / factor_}; }
    /// The bytes that it takes on the graphics card.
    double memorySize() const { return pixelSize_.width * pixelSize_.height * sizeof(Pixel); }

    /// The work of the next `pixels`, for another thread to do ahead of time. It must be run.
    std::packaged_task<Bitmap()> prepare() const
    {
        std::packaged_task<Bitmap()> task(source_);
        prepared_ = task.get_future();
        return task;
    }

    /// Made anew for each call; none for a damaged file.
    Bitmap pixels() const { return prepared_.valid() ? prepared_.get() : source_(); }

private:
    Size pixelSize_;
    double factor_;
    Source source_;
    mutable std::future<Bitmap> prepared_;
};

} // namespace engine
