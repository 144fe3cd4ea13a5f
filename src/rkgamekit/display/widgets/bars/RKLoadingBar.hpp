// The loading bar as a game asks the loader for it, by the name "RKLoadingBar" under the library's path, with the
// names of its two animations. The loader keeps the module, so the names live as long as the library.
#pragma once

#include "rkgamekit/display/widgets/WidgetServices.hpp"
#include "rkgamekit/display/widgets/bars/LoadingBar.hpp"

#include <memory>
#include <string>

namespace rk {

class RKLoadingBar {
public:
    static constexpr const char* kModuleName = "RKLoadingBar";

    explicit RKLoadingBar(WidgetServices services) : services_(std::move(services)) {}

    const std::string kLoadingBarAnimationMove{rk::kLoadingBarAnimationMove};
    const std::string kLoadingBarAnimationScale{rk::kLoadingBarAnimationScale};

    std::unique_ptr<LoadingBar> create(const LoadingBarOptions& options) const
    {
        return std::make_unique<LoadingBar>(services_, options);
    }

private:
    WidgetServices services_;
};

} // namespace rk
