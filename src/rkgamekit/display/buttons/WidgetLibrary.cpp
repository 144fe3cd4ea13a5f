#include "rkgamekit/display/buttons/WidgetLibrary.hpp"

#include "rkgamekit/core/RKRequire.hpp"

namespace rk {

WidgetLibrary::WidgetLibrary(engine::Engine& engine, RKRequire& loader, Sheets& sheets, const std::string& libPath)
    : engine_(engine), sheets_(sheets)
{
    // The pointer owns nothing: this library lives as long as the loader is in use.
    loader.define(libPath + "widgets.widget",
                  [this] { return Module(std::shared_ptr<WidgetLibrary>(std::shared_ptr<void>(), this)); });
}

} // namespace rk
