/*
 * Checks the tables of sounds against the files on disk, and listens to recordings of the engine's
 * output for a clean loop and for clipping.
 */
#include "game/RKConfig/RKAudioConfig.hpp"

#include "support/EngineTest.hpp"
#include "support/Recording.hpp"

namespace test {
namespace {

using namespace game;
using rk::SoundInfo;

class RKAudioConfigTest : public EngineTest {};

TEST_F(RKAudioConfigTest, LongNotesFollowTheShortOnes)
{
    EXPECT_EQ(sounds::kNotes[23].file, "assets/Sounds/snd_piano_nota_24.mp3");
    EXPECT_EQ(sounds::kNotes[24].file, "assets/Sounds/snd_piano_nota_longa_01.mp3");
}

// Multisets make a file that is listed twice fail as surely as one that is missing, and spare the
// test the directory's unspecified order.
TEST_F(RKAudioConfigTest, GroupsHoldJustTheFilesThatShipAndEachDecodesToASound)
{
    std::multiset<std::filesystem::path> listed;
    for (const rk::SoundGroup* group : {&groups::kGeneralSoundGroup, &groups::kGameSoundGroup}) {
        for (const SoundInfo& record : group->members) {
            const auto sound = engine().audio.loadSound(record.file);
            // Stops here on a file that does not load, since the lines below dereference both the
            // sound and its format.
            ASSERT_TRUE(sound && sound->format()) << record.file;
            sound->decode();
            EXPECT_EQ(std::ssize(*sound->decoded()), sound->format()->frames) << record.file;
            std::vector<engine::StereoFrame> frames;
            for (std::size_t i = 0; i < sound->decoded()->size(); ++i)
                frames.push_back((*sound->decoded())[i]);
            // Looks for something audible in the first second, or in the whole sound if that is
            // shorter. Lengths are in milliseconds.
            EXPECT_GT(Recording(frames).peak(0, std::min(1000.0, sound->format()->length())), 0.01) << record.file;
            listed.insert(sound->path);
        }
    }

    const std::filesystem::directory_iterator shipped(config.directories.resources / "assets/Sounds");
    EXPECT_EQ(listed, std::multiset<std::filesystem::path>(begin(shipped), end(shipped)));
}

TEST_F(RKAudioConfigTest, StreamedMusicComesRoundToTheSample)
{
    // Recording starts before the music, so time 0 is its first moment and `length` the moment it
    // comes round.
    const Recording heard(host().recordAudio().frames());
    const auto music = engine().audio.loadStream(sounds::kBGM.file);
    const double length = music->format().value().length();

    engine().audio.play(music, {.loops = engine::kEndlessLoops});
    // Runs 500 ms past the seam, which covers the 400 ms compared below.
    wait(length + 500);

    for (double time = 0; time < 400; time += 10)
        ASSERT_NEAR(heard.at(length + time), heard.at(time), 0.001) << time;
    // A click at the seam would show as a larger step between samples than the music itself ever
    // makes.
    EXPECT_LE(heard.largestStep(length - 1, length + 1), heard.largestStep(0, length - 1));
}

TEST_F(RKAudioConfigTest, TenOverlappingNotesDoNotClip)
{
    const Recording heard(host().recordAudio().frames());
    // No time passes between the ten starts, so the beginnings of the notes, often their loudest
    // part, add up.
    for (int note = 0; note < 10; ++note)
        engine().audio.play(engine().audio.loadSound(sounds::kNotes[sounds::kNoteCount + note].file));
    wait(1000);

    // Sound within the first 5 ms shows that the notes begin without a delay. Full scale is 1.
    EXPECT_GT(heard.peak(0, 5), 0.01);
    EXPECT_LT(heard.peak(0, 1000), 1);
}

} // namespace
} // namespace test
