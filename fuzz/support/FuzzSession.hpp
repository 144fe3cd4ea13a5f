// What every fuzzer stands on: the input taken apart piece by piece, and an engine on the headless host with
// documents of its own for each input. An exception that reaches the event loop stops the fuzzer as a crash would.
#pragma once

#include "engine/files/TemporaryDirectory.hpp"
#include "engine/host/HeadlessHost.hpp"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace fuzz {

/// The input, read from the front. Past its end every piece is empty or zero, so any input is a whole case.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : bytes_(data, size) {}

    std::uint8_t byte();
    /// One of `count` choices.
    std::size_t choice(std::size_t count) { return count ? byte() % count : 0; }
    /// A piece that ends at the next NUL byte, or with the input.
    std::string piece();
    std::string rest();

private:
    std::span<const std::uint8_t> bytes_;
};

class Session {
public:
    /// The game's own resources, unless a target gives a folder in which it writes the files that it reads.
    explicit Session(std::filesystem::path resources = {});
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session();

    /// The engine starts at its first use, so a target may change `config` before.
    engine::HeadlessHost& host();
    engine::Engine& engine() { return host().engine(); }
    const std::filesystem::path& documents() const { return documents_.path(); }

    void frames(int count);
    /// Runs a frame for each round of answers, until no request is left.
    void waitForNetwork();

    engine::EngineConfig config;

private:
    engine::TemporaryDirectory documents_;
    std::unique_ptr<engine::HeadlessHost> host_;
};

/// A folder of resources of the fuzzer's own, the same for every input, in which a target writes the files that it
/// reads. It has the game's fonts.
const std::filesystem::path& ownResources();

/// Writes a file of the session's documents or of a folder of resources, making the folders on the way.
void writeFile(const std::filesystem::path& folder, const std::string& name, std::string_view text);

} // namespace fuzz
