/*
 * Reads a fuzzer's input from the front and runs a headless engine for it. A session only fills in
 * `config` when it is built; the first call of `host` makes the engine from it, so later changes
 * to `config` come too late. The frames and the network rounds all go through `host`, and so may
 * be that first call.
 */
#include "support/FuzzSession.hpp"

#include "engine/Engine.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace fuzz {

std::uint8_t Input::byte()
{
    if (bytes_.empty())
        return 0;
    const std::uint8_t first = bytes_.front();
    bytes_ = bytes_.subspan(1);
    return first;
}

std::string Input::piece()
{
    const auto end = std::ranges::find(bytes_, std::uint8_t{0});
    std::string text(bytes_.begin(), end);
    // Skips the NUL as well. Without one, five bytes left would ask for six, which `subspan` does
    // not allow, so the step is capped at what is left.
    bytes_ = bytes_.subspan(std::min(text.size() + 1, bytes_.size()));
    return text;
}

std::string Input::rest()
{
    std::string text(bytes_.begin(), bytes_.end());
    bytes_ = {};
    return text;
}

Session::Session(std::filesystem::path resources)
{
    config.directories = {.resources = resources.empty() ? engine::findResources("gloop-groove") : std::move(resources),
                          .documents = documents_.path()};
    // Clock and seed are fixed, so that an input meets the same conditions on each run.
    config.wallTime = 1'700'000'000;
    config.seed = 1;
}

Session::~Session()
{
    // The host goes first, while the documents folder that it was given still exists.
    host_.reset();
}

engine::HeadlessHost& Session::host()
{
    if (!host_) {
        // Must be set before the next statement: `engine()` calls `host()` again, which would
        // otherwise build hosts without end.
        host_ = std::make_unique<engine::HeadlessHost>(config);
        // An exception that the event loop caught is a fault of the reader, whatever the input was.
        engine().errors.unhandledError.connect(engine::Lifetime(), [](std::string_view text) {
            std::fprintf(stderr, "An exception reached the event loop: %.*s\n", static_cast<int>(text.size()),
                         text.data());
            std::abort();
        });
    }
    return *host_;
}

void Session::frames(int count)
{
    for (int frame = 0; frame < count; ++frame)
        host().step();
}

void Session::waitForNetwork()
{
    constexpr std::chrono::seconds kPatience{5};
    // The cap of 20 rounds ends the wait even when each answer sets off another request.
    for (int round = 0; round < 20 && engine().http.isBusy(); ++round) {
        host().finishRequests(kPatience);
        host().step();
    }
}

const std::filesystem::path& ownResources()
{
    static const engine::TemporaryDirectory folder;
    // A static, so the link is made once per process; a second attempt would throw because the
    // name is taken.
    static const bool hasFonts = [] {
        std::filesystem::create_directory_symlink(engine::findResources("gloop-groove") / "fonts",
                                                  folder.path() / "fonts");
        return true;
    }();
    (void)hasFonts;
    return folder.path();
}

void writeFile(const std::filesystem::path& folder, const std::string& name, std::string_view text)
{
    const auto path = folder / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
}

} // namespace fuzz
