#include "rkgamekit/old/EarlierVersions.hpp"

#include "rkgamekit/old/RKTrialsManagerV1.hpp"

namespace rk {

void defineEarlierVersions(RKRequire& loader, EarlierVersionServices services)
{
    loader.define(RKTrialsManagerV1::kModulePath,
                  [services] { return Module(std::make_shared<RKTrialsManagerV1>(services.trials)); });
}

} // namespace rk
