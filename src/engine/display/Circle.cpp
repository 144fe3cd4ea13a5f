#include "engine/display/Circle.hpp"

#include <cmath>

namespace engine {

bool Circle::covers(Point local) const
{
    return width() > 0 && height() > 0 && std::hypot(local.x / width(), local.y / height()) <= 0.5;
}

} // namespace engine
