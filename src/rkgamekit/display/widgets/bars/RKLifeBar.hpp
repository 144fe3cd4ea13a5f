// The life bar and its labelled kind as a game asks the loader for them, by the name "RKLifeBar" under the library's
// path, with the names of their two animations. The loader keeps the module, so the names live as long as the library.
#pragma once

#include "rkgamekit/display/widgets/WidgetServices.hpp"
#include "rkgamekit/display/widgets/bars/LabeledLifeBar.hpp"
#include "rkgamekit/display/widgets/bars/LifeBar.hpp"

#include <memory>
#include <string>

namespace rk {

class RKLifeBar {
public:
    static constexpr const char* kModuleName = "RKLifeBar";

    explicit RKLifeBar(WidgetServices services) : services_(std::move(services)) {}

    const std::string kLifeBarAnimationMove{rk::kLifeBarAnimationMove};
    const std::string kLifeBarAnimationMoveMask{rk::kLifeBarAnimationMoveMask};

    std::unique_ptr<LifeBar> create(const LifeBarOptions& options) const
    {
        return std::make_unique<LifeBar>(services_, options);
    }
    std::unique_ptr<LabeledLifeBar> createLabeled(const LabeledLifeBarOptions& options) const
    {
        return std::make_unique<LabeledLifeBar>(services_, options);
    }

private:
    WidgetServices services_;
};

} // namespace rk
