#include "game/Screens/ScreenGame/SongData.hpp"

#include "game/Configs/LevelConfig.hpp"
#include "game/RKConfig/RKAudioConfig.hpp"

#include <gtest/gtest.h>

namespace game {
namespace {

// A note beyond the samples would read past the sound list, and an empty phrase would deal a wave with nothing to tap.
TEST(SongDataTest, EveryNoteIsOneOfThePianoSamplesAndEveryPhraseFitsAWave)
{
    for (const auto& [name, song] : songs()) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(song.empty());
        for (const Phrase& phrase : song) {
            EXPECT_FALSE(phrase.empty());
            EXPECT_LE(std::ssize(phrase), kMaxWaveSize);
            for (const int note : phrase) {
                EXPECT_GE(note, 1);
                EXPECT_LE(note, sounds::kNoteCount);
            }
        }
    }
}

} // namespace
} // namespace game
