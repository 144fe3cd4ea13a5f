// The file of the game's `--settings` option, read as the game starts: laid over the build's settings, which the
// game's configuration of the library and of its offers then reads. A file that holds no JSON object stops the start
// with one clear line, which is its answer, not a fault.
#include "engine/base/Error.hpp"
#include "engine/host/Launch.hpp"
#include "game/RKConfig/RKConfig.hpp"
#include "support/FuzzSession.hpp"

#include <optional>

namespace {

constexpr const char* kBuildSettingsFile = "settings.json";

std::optional<engine::BuildSettings> read(const std::filesystem::path& file)
{
    try {
        return engine::loadBuildSettings(file);
    } catch (const engine::Error&) {
        return std::nullopt;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const engine::TemporaryDirectory folder;
    fuzz::writeFile(folder.path(), kBuildSettingsFile, std::string_view(reinterpret_cast<const char*>(data), size));
    const auto settings = read(folder.path() / kBuildSettingsFile);
    if (!settings)
        return 0;
    const rk::LibraryConfig library = game::libraryConfig(*settings);
    const rk::RKPromoConfig promo = game::promoConfig(*settings);
    (void)library;
    (void)promo;
    return 0;
}
