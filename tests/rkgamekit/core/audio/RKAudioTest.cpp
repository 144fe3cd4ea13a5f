/*
 * Plays short generated wav files through the library's audio object and checks the samples the
 * host records, the channels the engine reports as playing and the console text. The constructor
 * writes the files and points the configuration at them. The first call of audio() subscribes to
 * the engine's signal for a file that began, so the order of starts can be read from one string.
 * Time moves on through wait(), and positions in a recording are milliseconds from the moment it
 * was taken, so tests take it before they play.
 */
#include "rkgamekit/core/audio/RKAudio.hpp"

#include "engine/base/Error.hpp"
#include "rkgamekit/core/audio/VideoNotifications.hpp"
#include "support/LibraryTest.hpp"
#include "support/Recording.hpp"

namespace test {
namespace {

using namespace rk;
using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

constexpr double kNear = 0.01;

// The effects last a second at a level of 0.4; the music is a ramp of 900 ms.
const SoundInfo kA{.file = "a.wav", .mediaAPIType = MediaAPIType::sfx};
const SoundInfo kB{.file = "b.wav"};
const SoundInfo kC{.file = "c.wav", .mediaAPIType = MediaAPIType::singleSound};
const SoundInfo kMusic{.file = "music.wav", .isBackground = true, .loops = engine::kEndlessLoops};
// Uses b.wav at its steady 0.4, so a recorded level divided by 0.4 is the gain the fade has
// reached.
const SoundInfo kFading{.file = "b.wav", .isBackground = true, .loops = -1, .fadein = 1000, .fadeout = 600};
const SoundGroup kEffects{.members = {kA, kB, kC}};
const SoundList kRandom{.variants = {kA, kB, kC}};
const SoundList kInTurn{.variants = {kA, kB, kC}, .mode = SoundList::Mode::sequentialLoop};

class RKAudioTest : public LibraryTest {
protected:
    RKAudioTest()
    {
        config.directories.resources = resources.path();
        for (const SoundInfo& effect : kEffects.members)
            writeWav(resources.path() / effect.file, 1000, steady(0.4));
        // The ramp's level equals its position in seconds, so a sample of 0.3 at full volume means
        // that playback stands 300 ms into the file.
        writeWav(resources.path() / kMusic.file, 900, ramp);
    }

    // Subscribes on the first call instead of in the constructor, so that a test can still change
    // config beforehand.
    RKAudio& audio()
    {
        if (!listening)
            listening = engine().audio.began().subscribe([this](std::string_view file) { played += file.front(); });
        return lib().audio;
    }

    Recording record() { return Recording(host().recordAudio().frames()); }
    bool isPlaying(const std::optional<engine::PlayResult>& result)
    {
        // value() throws on an empty result, so a sound that was refused fails the test instead of
        // passing for a silent one.
        return engine().audio.isChannelPlaying(result.value().channel);
    }

    engine::TemporaryDirectory resources;
    /// The first letter of each file that began.
    std::string played;
    // Declared after played and therefore destroyed before it, since the callback appends to that
    // string.
    engine::Subscription listening;
};

TEST_F(RKAudioTest, RecordIsLoadedOnceOrElseOnTheSpotWithAWarning)
{
    EXPECT_TRUE(audio().loadSound(kA));
    EXPECT_FALSE(audio().loadSound(kA));
    // Drops what loading printed, so that the comparison below sees the one warning from playing
    // b.wav and nothing for a.wav.
    console.clear();

    EXPECT_TRUE(isPlaying(audio().playSound(kA)));
    EXPECT_TRUE(isPlaying(audio().playSound(kB)));

    EXPECT_THAT(console, ElementsAre("WARNING : RKAudio : playSound - playing sound was not loaded (will load sound "
                                     "file: 'b.wav')"));
    EXPECT_EQ(audio().stopSound(kB, true), (ChannelReport{1, true}));
    EXPECT_FALSE(audio().soundIsLoaded(kB));
    EXPECT_THROW(audio().loadSound(SoundInfo{}), engine::Error);
}

TEST_F(RKAudioTest, VolumePitchDurationAndCallbackReachTheEngine)
{
    // At pitch 2 the 900 ms file would last 450 ms, so the silence expected at 350 ms can only
    // come from the duration of 300.
    static const SoundInfo kCutShort{.file = "music.wav", .duration = 300};
    const Recording heard = record();
    int ends = 0;
    audio().playSound(kCutShort, 0.5, 2, [&](auto&) { ++ends; });
    wait(200);
    audio().setSoundVolume(kCutShort, 0.25);
    wait(200);

    // After 150 ms at double pitch the file stands at 300 ms, so 0.3 times the volume 0.5 gives
    // 0.15. At 250 ms it stands at 500 ms, and the new volume makes that 0.5 * 0.25 = 0.125.
    EXPECT_NEAR(heard.at(150), 0.5 * 0.3, kNear);
    EXPECT_NEAR(heard.at(250), 0.25 * 0.5, kNear);
    EXPECT_EQ(heard.at(350), 0);
    EXPECT_EQ(ends, 1);
}

TEST_F(RKAudioTest, MusicFadesInToItsVolumeAndOutOnAStop)
{
    const Recording heard = record();
    audio().playSound(kFading, 0.5);
    wait(1000);
    // The count is 0 because the channel fades out instead of stopping here; the sound has to stay
    // loaded for those 600 ms. The second stop, after the fade has ended, is the one that unloads
    // it.
    EXPECT_EQ(audio().stopSound(kFading, true), (ChannelReport{0, true}));
    EXPECT_TRUE(audio().soundIsLoaded(kFading));
    wait(700);
    audio().stopSound(kFading, true);

    // Full level is 0.4 * 0.5 = 0.2. At 250 ms the gain is already 0.25, giving 0.1, so the fade
    // climbs at the rate of 0 to 1 in 1000 ms and holds once it meets the volume. The fade-out
    // starts at 1000 ms and is half done at 1300.
    EXPECT_NEAR(heard.at(250), 0.1, kNear);
    EXPECT_NEAR(heard.at(900), 0.2, kNear);
    EXPECT_NEAR(heard.at(1300), 0.1, kNear);
    EXPECT_EQ(heard.at(1650), 0);
    EXPECT_FALSE(audio().soundIsLoaded(kFading));
}

TEST_F(RKAudioTest, MusicWithoutAFadeStopsAtOnceAndStartsOver)
{
    const Recording heard = record();
    audio().playSound(kMusic);
    wait(500);
    audio().stopSound(kMusic);
    audio().playSound(kMusic);
    wait(200);

    // The second start happens at 500 ms, so 600 ms is 100 ms into the file and reads 0.1. Music
    // that had carried on would read 0.6.
    EXPECT_NEAR(heard.at(600), 0.1, kNear);
}

TEST_F(RKAudioTest, RandomListNeverRepeatsAndMayBeginAnywhere)
{
    std::set<char> firsts;
    std::set<std::string> pairs;
    // If the six ordered pairs are equally likely, a given one is missed in all 40 rounds with a
    // chance of (5/6)^40, about 0.0007.
    for (int round = 0; round < 40; ++round) {
        played.clear();
        audio().playSound(kRandom);
        audio().playSound(kRandom);
        firsts.insert(played.front());
        pairs.insert(played);
        audio().stopSound(kRandom);
        audio().stopAll();
    }

    EXPECT_THAT(firsts, ElementsAre('a', 'b', 'c'));
    EXPECT_THAT(pairs, ElementsAre("ab", "ac", "ba", "bc", "ca", "cb"));
}

TEST_F(RKAudioTest, ListsGoInTurnRestartAfterAStopAndKeepEndlessMusic)
{
    static const SoundList kSingle{.variants = {kB}};
    static const SoundList kTunes{.variants = {kMusic, kA}, .mode = SoundList::Mode::sequentialLoop};
    EXPECT_EQ(audio().stopSound(kInTurn), (ChannelReport{0, false}));

    for (int count = 0; count < 4; ++count)
        audio().playSound(kInTurn);
    // Four plays gave a, b, c, a. The stop concerns the variant played last, and a.wav sits on two
    // channels, hence 2 and not 4.
    EXPECT_EQ(audio().stopSound(kInTurn), (ChannelReport{2, true}));
    for (const SoundList* list : {&kInTurn, &kSingle, &kSingle, &kTunes, &kTunes})
        audio().playSound(*list);

    // After "abca" the stopped list starts over with a. The list of one variant has to repeat b,
    // and the list that opens with endless music stays on m instead of moving on to kA.
    EXPECT_EQ(played, "abcaabbmm");
}

TEST_F(RKAudioTest, ChannelsOfAListAreTriedInOrder)
{
    static const SoundInfo kOnTwo{.file = "a.wav", .channel = {9, 4}};
    EXPECT_EQ(audio().playSound(kOnTwo)->channel, 9);
    EXPECT_EQ(audio().playSound(kOnTwo)->channel, 4);
    // Both channels are busy by now. The call still returns a result, but one without a channel,
    // and warns.
    EXPECT_EQ(audio().playSound(kOnTwo)->channel, engine::kNoChannel);
    EXPECT_THAT(console.back(), StartsWith("WARNING: RKAudio : playSound - "));

    // Channel 5 plays nothing and is not counted. Further down, channel 9 still counts as stopped
    // although it was paused, which leaves channel 4 for the last call.
    EXPECT_EQ(audio().pauseChannels({4, 5, 9}).count, 2);
    EXPECT_EQ(audio().resumeChannels({4}).count, 1);
    EXPECT_EQ(audio().stopChannels({9, 1}).count, 1);
    EXPECT_EQ(audio().stopSound(kOnTwo).count, 1);
}

TEST_F(RKAudioTest, GroupsPauseResumeAndMuteOnlyTheirMembers)
{
    const auto music = audio().playSound(kMusic);
    const auto effect = audio().playSound(kB);
    audio().pauseGroup(kEffects);
    EXPECT_TRUE(isPlaying(music) && !isPlaying(effect));
    audio().pauseAllChannels();
    audio().resumeGroup(kEffects);
    EXPECT_TRUE(!isPlaying(music) && isPlaying(effect));
    audio().resumeAllChannels();

    // With true as second argument the mute refuses new plays, lists of members included, but lets
    // a running effect go on. Without it the running effect falls silent too.
    audio().muteGroup(kEffects, true);
    EXPECT_TRUE(isPlaying(effect));
    EXPECT_FALSE(audio().playSound(kRandom));
    audio().muteGroup(kEffects);
    EXPECT_TRUE(isPlaying(music) && !isPlaying(effect));
    audio().unmuteGroup(kEffects);
    EXPECT_TRUE(isPlaying(audio().playSound(kB)));
}

TEST_F(RKAudioTest, EachSwitchSilencesItsOwnKindAndIsKept)
{
    const auto music = audio().playSound(kMusic);
    const auto effect = audio().playSound(kB);
    audio().setEnableBgm(true);
    // Without the second argument a switch is not written to the settings at once. The run after
    // shutDown() shows that the value is stored by then: music stays off although
    // setEnableBgm(false) asked for no immediate save.
    EXPECT_FALSE(savedSettings().contains(RKAudio::kBgmKey));
    audio().setEnableBgm(true, true);
    EXPECT_EQ(savedSettings()[RKAudio::kBgmKey], true);

    audio().setEnableSfx(false);
    EXPECT_TRUE(isPlaying(music) && !isPlaying(effect));
    EXPECT_FALSE(audio().playSound(kB));
    audio().setEnableBgm(false);
    EXPECT_FALSE(isPlaying(music));
    audio().setEnableSfx(true);
    // Plays refused while a switch was off never began, and switching effects back on does not
    // replay them.
    EXPECT_EQ(played, "mb");

    shutDown();
    EXPECT_FALSE(audio().playSound(kMusic));
    EXPECT_TRUE(audio().playSound(kB));
}

TEST_F(RKAudioTest, AdVideoPausesMusicAndSilencesEffectsWithoutStoringAnything)
{
    const Recording heard = record();
    audio().playSound(kMusic);
    audio().playSound(kB);
    const auto pausedBefore = audio().playSound(kFading);
    audio().pauseSound(kFading);
    // A stop with no start before it must change nothing, least of all resume the sound that was
    // paused by hand.
    lib().notifications.notify(kRKAdsDidStopVideo);
    wait(200);

    lib().notifications.notify(kRKAdsWillStartVideo);
    // The start is announced twice but the stop once, so repeated starts must not add up.
    lib().notifications.notify(kRKAdsWillStartVideo);
    wait(300);
    EXPECT_FALSE(audio().getEnableSfx());
    EXPECT_FALSE(audio().playSound(kB));
    // Saves in the middle of the video to show that the temporary off state stays out of the
    // settings.
    lib().settings.save();
    EXPECT_FALSE(savedSettings().contains(RKAudio::kSfxKey));
    lib().notifications.notify(kRKAdsDidStopVideo);
    wait(200);

    // At 100 ms the effect's 0.4 and the music's 0.1 add up. The music stood at 200 ms when the
    // video began and resumes at 500, so at 600 it reads 0.3; an effect that had come back would
    // make it 0.7.
    EXPECT_NEAR(heard.at(100), 0.4 + 0.1, kNear);
    EXPECT_EQ(heard.peak(210, 500), 0);
    EXPECT_NEAR(heard.at(600), 0.3, kNear);
    EXPECT_TRUE(audio().getEnableSfx());
    EXPECT_FALSE(isPlaying(pausedBefore));
}

TEST_F(RKAudioTest, OtherAppsSoundOnIosTurnsBothSwitchesOffForThisRun)
{
    config.device = engine::Device::ios();
    config.device.isOtherAudioPlaying = true;
    // The stored value says that music is on. It is overruled while this run lasts but must still
    // be there unchanged afterwards.
    storeSettings({{RKAudio::kBgmKey, true}});

    EXPECT_FALSE(audio().getEnableBgm() || audio().getEnableSfx());
    EXPECT_EQ(engine().audio.mixMode, engine::Audio::MixMode::ambient);
    EXPECT_EQ(savedSettings()[RKAudio::kBgmKey], true);
}

TEST_F(RKAudioTest, AndroidEffectsTakeTheOlderPlayers)
{
    config.device = engine::Device::android();
    const Recording heard = record();
    audio().loadSoundGroup(kEffects);
    EXPECT_THAT(console, Contains("RKAudio : loading sound with old media api : a.wav"));
    EXPECT_TRUE(audio().soundIsLoaded(kA) && !audio().soundIsLoaded(kC));

    // The older players give no engine channel, so the result is empty even though the sound is
    // heard.
    EXPECT_FALSE(audio().playSound(kA));
    EXPECT_FALSE(audio().playSound(kC, 0.5));
    wait(100);
    EXPECT_EQ(audio().stopSound(kA), (ChannelReport{1, true}));
    EXPECT_EQ(audio().stopSound(kC), (ChannelReport{1, true}));
    wait(100);

    // While both play, 0.4 and 0.4 * 0.5 add up to 0.6. Both stops report one channel, yet 0.4
    // remains at 150 ms: a.wav plays on and c.wav has gone quiet.
    EXPECT_NEAR(heard.at(50), 0.4 + 0.2, kNear);
    EXPECT_NEAR(heard.at(150), 0.4, kNear);
}

} // namespace
} // namespace test
