/*
 * Plays a short note through AudioOutput into SDL's disk driver, which writes to a file what a
 * sound card would get, and then counts the note's frames in that file. The environment variables
 * have to be set before the AudioOutput exists, because SDL reads them when it starts its audio
 * and opens the device. The sound is written outside the engine's frames, so the tests with a
 * device poll the file in real time, while the one without a device only moves the engine's clock.
 */
#include "engine/host/window/AudioOutput.hpp"

#include "support/EngineTest.hpp"
#include "support/Recording.hpp"
#include "support/ScopedVariable.hpp"

#include <chrono>
#include <fstream>
#include <thread>

namespace test {
namespace {

using namespace engine;

class AudioOutputTest : public EngineTest {
protected:
    AudioOutputTest()
    {
        config.directories.resources = documents.path();
        writeWav(documents.path() / "note.wav", 100, steady(0.5));
    }

    /// How many frames of the note the sound card has been given.
    int framesPlayed() const
    {
        // The file is read from its start at each call, so the result is a total and not what came
        // since the last look. A file that is not there yet gives 0, as the first read fails.
        std::ifstream card(cardFile, std::ios::binary);
        int count = 0;
        for (StereoFrame frame; card.read(reinterpret_cast<char*>(&frame), sizeof frame);)
            count += frame.left > 0.49 && frame.right > 0.49;
        return count;
    }

    // Gives up after 2000 looks of 10 ms, about 20 seconds, without failing; the caller's own
    // check of the count then reports what is missing.
    void awaitWholeNote() const
    {
        for (int look = 0; look < 2000 && framesPlayed() < kNoteFrames; ++look)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }

    // A tenth of a second at the mixer's rate, which has to match the length of 100 given to
    // writeWav.
    static constexpr int kNoteFrames = Mixer::kUsualRate / 10;
    const std::string cardFile = documents.path() / "card.raw";
};

TEST_F(AudioOutputTest, DeviceGetsTheWholeNoteWithoutAFrame)
{
    const ScopedVariable driver("SDL_AUDIODRIVER", "disk");
    const ScopedVariable file("SDL_DISKAUDIOFILE", cardFile.c_str());
    const AudioOutput output(engine().audio, engine().console);

    engine().audio.play(engine().audio.loadSound("note.wav"));
    awaitWholeNote();

    EXPECT_EQ(framesPlayed(), kNoteFrames);
    EXPECT_THAT(console, testing::IsEmpty());
}

TEST_F(AudioOutputTest, AfterARestItTakesTheDeviceAgainOrWarnsThatItIsGone)
{
    const ScopedVariable driver("SDL_AUDIODRIVER", "disk");
    const ScopedVariable file("SDL_DISKAUDIOFILE", cardFile.c_str());
    AudioOutput output(engine().audio, engine().console);

    // Only a device that is opened anew makes its file again.
    output.setResting(true);
    // With the old file gone, the count starts again at 0 and can reach the whole note only
    // through a new file.
    std::filesystem::remove(cardFile);
    engine().audio.play(engine().audio.loadSound("note.wav"));
    output.setResting(false);
    awaitWholeNote();
    EXPECT_EQ(framesPlayed(), kNoteFrames);

    output.setResting(true);
    // The folder "gone" does not exist, so the driver cannot create its file and the device fails
    // to open.
    const ScopedVariable unplugged("SDL_DISKAUDIOFILE", documents.path() / "gone" / "card.raw");
    output.setResting(false);
    engine().audio.play(engine().audio.loadSound("note.wav"));
    EXPECT_THAT(console, testing::ElementsAre(testing::HasSubstr("playing without sound")));
}

TEST_F(AudioOutputTest, WithoutADeviceItWarnsOnceAndSoundsStillEnd)
{
    const ScopedVariable driver("SDL_AUDIODRIVER", "none");
    const AudioOutput output(engine().audio, engine().console);
    int ends = 0;

    for (int note = 0; note < 2; ++note)
        engine().audio.play(engine().audio.loadSound("note.wav"), {.onComplete = [&](auto&) { ++ends; }});
    // As long as the note itself: both ends must come although no device asks for samples.
    wait(100);

    EXPECT_EQ(ends, 2);
    EXPECT_THAT(console, testing::ElementsAre(testing::HasSubstr("playing without sound")));
}

} // namespace
} // namespace test
