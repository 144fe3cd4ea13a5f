// The game's tags, as its catalogue reads them at the start: the default tag files that ship among the resources,
// one of which the input replaces, or the values of the native tag container, which answers every name with the
// input. The first byte chooses.
//
// A default file is part of the program: a default of the wrong type is the program's error, which the library
// throws as one. Only that is let through; every other exception, and anything that the sanitizers see, is a fault.
#include "engine/base/Error.hpp"
#include "game/Configs/Catalogue.hpp"
#include "game/RKConfig/RKConfig.hpp"
#include "rkgamekit/RKLibrary.hpp"
#include "rkgamekit/core/analytics/RKGTM.hpp"
#include "support/FuzzSession.hpp"

#include <array>

namespace {

constexpr std::array kDefaultFiles{"GameConstants.json", "Pack1Config.json", "Pack2Config.json",
                                   "Pack3Config.json",   "Pack4Config.json", "Pack5Config.json"};

/// A native tag container that answers every name with the input.
class FuzzedTagContainer final : public rk::TagContainer {
public:
    explicit FuzzedTagContainer(std::string text) : text_(std::move(text)) {}

    bool init(const std::string&) override { return true; }
    std::string getTable(const std::string&) override { return text_; }
    std::string getString(const std::string&) override { return text_; }
    std::optional<double> getNumber(const std::string&) override { return number_; }
    std::optional<bool> getBoolean(const std::string&) override { return std::nullopt; }
    void pushString(const std::string&, const std::string&) override {}
    void pushNumber(const std::string&, double) override {}
    void pushBoolean(const std::string&, bool) override {}

private:
    std::string text_;
    std::optional<double> number_ = text_.size();
};

/// The resources with the shipped default files, and the input in the place of one of them, or of none.
const std::filesystem::path& resourcesWith(std::optional<std::size_t> replaced, std::string_view text)
{
    const auto& resources = fuzz::ownResources();
    const auto shipped = engine::findResources(game::kAppName) / "assets/DefaultTagsData";
    for (std::size_t file = 0; file < kDefaultFiles.size(); ++file) {
        const std::string name = std::string("assets/DefaultTagsData/") + kDefaultFiles[file];
        if (replaced == file) {
            fuzz::writeFile(resources, name, text);
        } else {
            std::filesystem::create_directories(resources / "assets/DefaultTagsData");
            std::filesystem::copy_file(shipped / kDefaultFiles[file], resources / name,
                                       std::filesystem::copy_options::overwrite_existing);
        }
    }
    return resources;
}

void playThrough(game::Catalogue& catalogue)
{
    for (const game::PackEntry& pack : catalogue.packs()) {
        for (const game::LevelEntry& level : catalogue.levels(pack)) {
            catalogue.bestScore(level);
            catalogue.recordWin(level, 100);
        }
        catalogue.unlock(pack);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Input input(data, size);
    const std::size_t choice = input.choice(kDefaultFiles.size() + 1);
    const bool isRemote = choice == kDefaultFiles.size();
    const std::string text = input.rest();

    fuzz::Session session(resourcesWith(isRemote ? std::nullopt : std::optional(choice), text));
    session.config.settings.set("tagsGoogleId", "GTM-G");
    if (isRemote)
        session.engine().nativeModules.add(std::string(rk::TagContainer::kName),
                                           std::make_shared<FuzzedTagContainer>(text));
    rk::LibraryConfig config;
    config.tags = game::libraryConfig(session.engine().config.settings).tags;
    rk::RKLibrary library(session.engine(), std::move(config));
    try {
        game::Catalogue catalogue(library.tags, library.settings);
        playThrough(catalogue);
    } catch (const engine::Error&) {
        if (isRemote)
            throw;
    }
    session.frames(2);
    return 0;
}
