// The power meter as a game asks the loader for it, by the name "RKPowerBar" under the library's path.
#pragma once

#include "rkgamekit/display/widgets/WidgetServices.hpp"
#include "rkgamekit/display/widgets/bars/PowerBar.hpp"

#include <memory>

namespace rk {

class RKPowerBar {
public:
    static constexpr const char* kModuleName = "RKPowerBar";

    explicit RKPowerBar(WidgetServices services) : services_(std::move(services)) {}

    std::unique_ptr<PowerBar> create(const PowerBarOptions& options) const
    {
        return std::make_unique<PowerBar>(services_, options);
    }

private:
    WidgetServices services_;
};

} // namespace rk
