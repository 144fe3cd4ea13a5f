// A machine that cannot save, or cannot sound.
#include "engine/host/window/AudioOutput.hpp"
#include "game/Abuse/AbuseTest.hpp"
#include "support/ScopedVariable.hpp"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <fstream>

namespace game {
namespace {

namespace fs = std::filesystem;

/// While this lives, nothing can be made in a directory, even by root.
class ReadOnlyDirectory {
public:
    explicit ReadOnlyDirectory(fs::path path) : path_(std::move(path))
    {
        fs::permissions(path_, fs::perms::owner_read | fs::perms::owner_exec);
        // The mode alone does not stop root, whose CAP_DAC_OVERRIDE passes over it. The present
        // set is kept in capabilities_ for the destructor.
        syscall(SYS_capget, &header_, capabilities_.data());
        auto fewer = capabilities_;
        // Only the effective bit goes; the permitted one stays, without which the destructor could
        // not raise it again. The set is an array of 32-bit words, so one macro picks the word and
        // the other the bit.
        fewer[CAP_TO_INDEX(CAP_DAC_OVERRIDE)].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
        syscall(SYS_capset, &header_, fewer.data());
    }
    // A copy would lift the protection when it was destroyed, while the first object still lived.
    ReadOnlyDirectory(const ReadOnlyDirectory&) = delete;
    ReadOnlyDirectory& operator=(const ReadOnlyDirectory&) = delete;
    ~ReadOnlyDirectory()
    {
        syscall(SYS_capset, &header_, capabilities_.data());
        fs::permissions(path_, fs::perms::owner_all);
    }

private:
    fs::path path_;
    __user_cap_header_struct header_{.version = _LINUX_CAPABILITY_VERSION_3};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> capabilities_{};
};

using BadMachineTest = test::AbuseTest;

TEST_F(BadMachineTest, ReadOnlyDataDirectoryKeepsTheOldProgressAndLetsTheGameGoOn)
{
    app().catalogue.recordWin(level(1, 1), 1);
    shutDown();

    const ReadOnlyDirectory readOnly(documents.path());
    // Proves that the guard works here; without it the test could pass on a directory that still
    // takes writes.
    ASSERT_FALSE(std::ofstream(documents.path() / "proof"));
    winFirstLevel();
    player().openLevel(1, 2);
    shutDown();

    // The win gave 3 stars while the game ran, but after the shutdown the 1 saved earlier is what
    // is found.
    EXPECT_EQ(level(1, 1).stars(), 1);
}

TEST_F(BadMachineTest, DataDirectoryThatCannotBeMadeLetsTheGameGoOn)
{
    const ReadOnlyDirectory home(documents.path());
    // Names a directory that does not exist yet, inside one where nothing can be made.
    config.directories.documents /= "gloop-groove";

    winFirstLevel();

    EXPECT_TRUE(fs::is_empty(documents.path()));
}

TEST_F(BadMachineTest, WithoutAnAudioDeviceTheGameWarnsAndPlays)
{
    // Must stand before output, which looks for a device when it is built.
    const test::ScopedVariable noDevice("SDL_AUDIODRIVER", "none");
    const engine::AudioOutput output(engine().audio, engine().console);
    EXPECT_THAT(console, testing::ElementsAre(testing::HasSubstr("playing without sound")));

    winFirstLevel();
}

} // namespace
} // namespace game
