/*
 * Registers the four bar modules with the loader, each under the library's path followed by the
 * module's own name.
 */
#include "rkgamekit/display/widgets/WidgetModules.hpp"

#include "rkgamekit/core/RKRequire.hpp"

namespace rk {
namespace {

template <class WidgetModule>
void defineWidgetModule(RKRequire& loader, const std::string& libPath, const WidgetServices& services)
{
    // The factory runs on a later request, so it holds its own copy of the services; the objects
    // they refer to must outlive the loader.
    loader.define(libPath + WidgetModule::kModuleName,
                  [services] { return Module(std::make_shared<WidgetModule>(services)); });
}

} // namespace

void defineWidgetModules(RKRequire& loader, const std::string& libPath, const WidgetServices& services)
{
    defineWidgetModule<RKMovingBackground>(loader, libPath, services);
    defineWidgetModule<RKLoadingBar>(loader, libPath, services);
    defineWidgetModule<RKLifeBar>(loader, libPath, services);
    defineWidgetModule<RKPowerBar>(loader, libPath, services);
}

} // namespace rk
