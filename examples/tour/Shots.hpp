// The tour without a window: each page in turn, played a little on the headless host and drawn into a PNG of its
// own, "01-particles.png" and on.
#pragma once

#include <filesystem>

namespace tour {

/// Tells whether every picture could be written.
bool drawTourShots(const std::filesystem::path& folder);

} // namespace tour
