/*
 * Plays generated waves through the engine and checks what is heard. A test writes a wave to a WAV
 * file, loads it as a sample or a stream and moves time on with wait(); the recording, begun
 * first, is then read at chosen milliseconds. Steady waves show the level, sines show tone and
 * distortion, and a ramp, whose value is its time in seconds, shows which moment of the file is
 * playing.
 */
#include "engine/audio/Audio.hpp"

#include "support/EngineTest.hpp"
#include "support/Recording.hpp"

#include <fstream>
#include <thread>

namespace test {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// What 16 bits, and a block's worth of time on a ramp, may be off by.
constexpr double kExact = 1e-4;
// For what is read during a fade or after a change, where a few frames matter.
constexpr double kNear = 0.01;

class AudioTest : public EngineTest {
protected:
    AudioTest() { config.directories.resources = resources.path(); }

    Audio& audio() { return engine().audio; }
    // The recording goes on growing after this returns: tests take it first and read it after
    // their waits.
    Recording record() { return Recording(host().recordAudio().frames()); }

    std::shared_ptr<Sound> sample(double length, const Wave& wave, int rate = AudioRecorder::kRate)
    {
        return audio().loadSound(write(length, wave, rate));
    }

    std::shared_ptr<Sound> stream(double length, const Wave& wave) { return audio().loadStream(write(length, wave)); }

    std::string write(double length, const Wave& wave, int rate = AudioRecorder::kRate)
    {
        const std::string name = std::to_string(++fileCount) + ".wav";
        writeWav(resources.path() / name, length, wave, rate);
        return name;
    }

    TemporaryDirectory resources;
    int fileCount = 0;
};

TEST_F(AudioTest, SoundIsHeardUnchangedFromTheVeryNextSample)
{
    const Recording heard = record();
    const auto sound = sample(100, steady(0.5));
    wait(50);

    audio().play(sound);
    wait(150);

    EXPECT_EQ(heard.peak(0, 50), 0);
    EXPECT_NEAR(heard.at(50), 0.5, kExact);
    EXPECT_NEAR(heard.at(149.9), 0.5, kExact);
    EXPECT_EQ(heard.peak(150.1, 200), 0);
}

TEST_F(AudioTest, VolumeMaximumAndMasterVolumeSetTheLevel)
{
    const Recording heard = record();
    const Channel channel = audio().play(sample(1000, steady(0.8)), {.volume = 0.5}).channel;
    wait(50);
    audio().setMaxVolume(channel, 0.25);
    wait(50);
    audio().setVolume(channel, 0.125);
    wait(50);
    audio().setMasterVolume(0.5);
    wait(50);

    // The levels are 0.8 × 0.5, then 0.8 × 0.25 under the maximum, 0.8 × 0.125, and half of that
    // under the master volume.
    EXPECT_NEAR(heard.at(0), 0.4, kExact);
    EXPECT_NEAR(heard.at(75), 0.2, kExact);
    EXPECT_NEAR(heard.at(125), 0.1, kExact);
    EXPECT_NEAR(heard.at(175), 0.05, kExact);
}

TEST_F(AudioTest, FadesAreSmoothAndCappedByTheMaximum)
{
    const Recording heard = record();
    const auto sound = sample(100, steady(0.8));
    const Channel channel = audio().play(sound, {.loops = kEndlessLoops, .maxVolume = 0.5, .fadeIn = 1000}).channel;
    wait(1000);
    audio().fadeOut(channel, 400);
    wait(350);
    EXPECT_TRUE(audio().isChannelPlaying(channel));
    wait(150);

    EXPECT_FALSE(audio().isChannelActive(channel));
    // The fade in heads for full volume but is capped: 0.25 × 0.8 = 0.2 at 250, and 0.5 × 0.8 =
    // 0.4 from 500 on. The fade out starts from the capped 0.5, so half way, at 1200, the level is
    // 0.25 × 0.8 = 0.2.
    EXPECT_NEAR(heard.at(0), 0, kNear);
    EXPECT_NEAR(heard.at(250), 0.2, kNear);
    EXPECT_NEAR(heard.at(900), 0.4, kExact);
    EXPECT_NEAR(heard.at(1200), 0.2, kNear);
    EXPECT_EQ(heard.peak(1410, 1500), 0);
    EXPECT_LT(heard.largestStep(0, 1500), 0.001);
}

TEST_F(AudioTest, FadeToAVolumeKeepsPlaying)
{
    const Recording heard = record();
    audio().fade(audio().play(sample(500, steady(0.8))).channel, 0.5, 200);
    wait(400);

    EXPECT_NEAR(heard.at(100), 0.6, kNear);
    EXPECT_NEAR(heard.at(350), 0.4, kExact);
}

TEST_F(AudioTest, PitchChangesTheToneAndTheFilesRateDoesNot)
{
    const Recording heard = record();
    // Played without regard to the file's own rate, the tone would be off. Its 2000 ms suffice:
    // the test uses 500 at normal speed and 1000 at double.
    const PlayResult playing = audio().play(sample(2000, sine(440, 0.5), 22050));
    wait(500);
    audio().setPitch(playing.source, 2);
    wait(500);

    EXPECT_NEAR(heard.frequency(0, 500), 440, 3);
    EXPECT_NEAR(heard.frequency(500, 1000), 880, 3);
}

TEST_F(AudioTest, LoopsJoinWithoutAGapAndAreCounted)
{
    const Recording heard = record();
    // 33 whole waves, which no buffer divides.
    const Wave tone = sine(300, 0.5);
    // Four loops follow the first pass, so five passes of 110 end at 550.
    audio().play(stream(110, tone), {.loops = 4});
    wait(600);

    // Steps by one frame at 44100 a second. Whole waves let tone(time) run on over each join, so a
    // lost or doubled frame would show.
    for (double time = 0; time < 550; time += 10.0 / 441)
        ASSERT_NEAR(heard.at(time), tone(time), kExact) << time;
    EXPECT_EQ(heard.peak(550.1, 600), 0);
}

TEST_F(AudioTest, StreamsAndFadesGoOnThroughASlowFrame)
{
    Mixer mixer(AudioRecorder::kRate);
    audio().setMixer(&mixer);
    audio().play(stream(300, steady(0.8)), {.loops = kEndlessLoops, .fadeIn = 2000});

    std::vector<StereoFrame> frames(3 * AudioRecorder::kRate);
    // Three seconds are mixed on another thread while the engine runs no frame. The fade and the
    // 300 ms loops must go on without it; the join completes the frames before they are read.
    std::jthread([&] { mixer.mix(frames); }).join();
    // The mixer is local, and the fixture's engine outlives it.
    audio().setMixer(nullptr);

    const Recording heard(frames);
    EXPECT_NEAR(heard.at(1000), 0.4, kNear);
    EXPECT_NEAR(heard.at(2999), 0.8, kExact);
    EXPECT_LT(heard.largestStep(0, 3000), 0.001);
}

TEST_F(AudioTest, SampleIsKeptDecodedAndAStreamIsNot)
{
    const Recording heard = record();
    const auto music = stream(100, steady(0.1));
    const auto note = sample(100, ramp);
    // The file may go only once decoding has ended, so that what plays comes from memory alone.
    while (!note->decoded())
        std::this_thread::yield();
    std::filesystem::remove(note->path);

    audio().play(note, {.loops = 1});
    audio().play(music);
    wait(200);

    // At 50 both sound, 0.05 + 0.1; at 170 only the note's second pass is left, 70 ms in.
    EXPECT_NEAR(heard.at(50), 0.15, kExact);
    EXPECT_NEAR(heard.at(170), 0.07, kExact);
    EXPECT_FALSE(music->decoded());
}

TEST_F(AudioTest, ADecodedSampleKeepsChannelsThatDifferOnlyAtItsEnd)
{
    // The channels part only in the last frame, so judging by the first would fold them into one.
    const std::vector<StereoFrame> frames{{0.25, 0.25}, {0.5, -0.5}};
    SoundFile::createWav(resources.path() / "wide.wav", AudioRecorder::kRate)->write(frames);
    Sound sound(resources.path() / "wide.wav", Sound::Kind::sample);

    sound.decode();

    ASSERT_EQ(sound.decoded()->size(), 2U);
    EXPECT_NEAR((*sound.decoded())[1].left, 0.5, kExact);
    EXPECT_NEAR((*sound.decoded())[1].right, -0.5, kExact);
}

TEST_F(AudioTest, OneStreamPlaysTwiceAtOnce)
{
    const Recording heard = record();
    const auto music = stream(500, ramp);
    audio().play(music);
    wait(200);
    audio().play(music);
    wait(400);

    // Each playing keeps its own place: at 300 the second is 100 ms in, and at 550 it is at 350
    // while the first has ended.
    EXPECT_NEAR(heard.at(300), 0.3 + 0.1, kExact);
    EXPECT_NEAR(heard.at(550), 0.35, kExact);
}

TEST_F(AudioTest, StoppedStreamGoesOnFromThereUnlessRewound)
{
    const Recording heard = record();
    const auto music = stream(900, ramp);
    for (const bool rewinds : {false, true, false}) {
        const Channel channel = audio().play(music).channel;
        wait(100);
        audio().stop(channel);
        if (rewinds)
            audio().rewind(*music);
    }

    // The second playing goes on from 100, so 50 ms later it is at 150; the rewind after it sends
    // the third back to 0.
    EXPECT_NEAR(heard.at(150), 0.15, kExact);
    EXPECT_NEAR(heard.at(250), 0.05, kExact);
}

TEST_F(AudioTest, PauseAndStopDoNotClickAndResumeGoesOn)
{
    const Recording heard = record();
    const Channel channel = audio().play(sample(900, ramp)).channel;
    wait(300);
    EXPECT_TRUE(audio().pause(channel));
    EXPECT_FALSE(audio().pause(channel));
    wait(1000);
    EXPECT_FALSE(audio().isChannelPlaying(channel));
    EXPECT_TRUE(audio().resume(channel));
    wait(200);
    EXPECT_TRUE(audio().stop(channel));
    EXPECT_FALSE(audio().stop(channel));
    wait(100);

    // The sound may take 10 ms to die away. The pause keeps its place at 300, so 100 ms after the
    // resume at 1300 it is at 400.
    EXPECT_EQ(heard.peak(310, 1300), 0);
    EXPECT_NEAR(heard.at(1400), 0.4, kNear);
    EXPECT_EQ(heard.peak(1510, 1600), 0);
    EXPECT_LT(heard.largestStep(0, 1600), 0.01);
}

TEST_F(AudioTest, SuspendHoldsWhatPlaysAndWhatStartsMeanwhileIsNotSavedUp)
{
    const Recording heard = record();
    const Channel music = audio().play(stream(500, ramp)).channel;
    const Channel paused = audio().play(sample(500, steady(0.3))).channel;
    audio().pause(paused);
    wait(200);

    engine().sendSystemEvent(SystemEvent::suspend);
    audio().play(sample(300, steady(0.3)));
    wait(1000);
    engine().sendSystemEvent(SystemEvent::resume);
    wait(200);

    EXPECT_EQ(heard.peak(210, 1200), 0);
    // The music, held at 200, is now at 300. The channel paused earlier and the sound started
    // during the suspend would each add 0.3 if heard.
    EXPECT_NEAR(heard.at(1300), 0.3, kNear);
    EXPECT_TRUE(audio().isChannelPlaying(music));
}

TEST_F(AudioTest, TenLoudNotesNeitherClipNorDistort)
{
    const Recording heard = record();
    const auto note = sample(300, sine(200, 0.9));
    for (int count = 0; count < 10; ++count)
        audio().play(note);
    wait(1000);
    audio().play(note);
    wait(100);

    // Ten notes at 0.9 would add up to 9, so the level must be held down without cutting off the
    // tops.
    EXPECT_LT(heard.peak(0, 300), 0.98);
    // Still a sine: an eighth of a wave in, a clipped one would be at its top already.
    EXPECT_NEAR(heard.at(100.625) / heard.peak(100, 105), std::sqrt(0.5), 0.05);
    EXPECT_NEAR(heard.peak(1000, 1100), 0.9, kNear);
}

TEST_F(AudioTest, CompletionComesOnTimeWithoutAnyOutput)
{
    // Two loops make three passes, 3 × 200 = 600; double pitch halves 200 to 100; a duration past
    // the end changes nothing; one that cuts an endless loop ends it at 450 as not completed.
    const struct {
        PlayOptions options;
        double endsAt;
        bool completed;
    } cases[] = {{{}, 200, true},
                 {{.loops = 2}, 600, true},
                 {{.pitch = 2}, 100, true},
                 {{.duration = 5000}, 200, true},
                 {{.loops = kEndlessLoops, .duration = 450}, 450, false}};

    const auto sound = sample(200, steady(0.5));
    for (auto [options, endsAt, completed] : cases) {
        std::vector<std::tuple<long, Channel, bool>> events;
        options.channel = 7;
        options.onComplete = [&, start = engine().clock.now()](const AudioEvent& event) {
            events.emplace_back(std::lround(engine().clock.now() - start), event.channel, event.completed);
        };
        audio().play(sound, options);
        wait(1000);
        EXPECT_THAT(events, ElementsAre(std::tuple(std::lround(endsAt), 7, completed)));
    }
    EXPECT_FALSE(sound->decoded());
}

TEST_F(AudioTest, DurationCutsTheMix)
{
    const Recording heard = record();
    audio().play(sample(500, steady(0.5)), {.duration = 100});
    wait(200);

    EXPECT_NEAR(heard.at(90), 0.5, kExact);
    EXPECT_EQ(heard.peak(107, 200), 0);
}

TEST_F(AudioTest, StopReportsInALaterFrameAndAFailingCallbackHarmsNoOther)
{
    const auto sound = sample(200, steady(0.5));
    std::vector<bool> reports;
    // Both sounds stop before a frame has run, so their reports wait for the next step; the first
    // throws and the second must still arrive.
    audio().stop(audio().play(sound, {.onComplete = [](auto) { throw std::runtime_error("oops"); }}).channel);
    audio().stop(audio().play(sound, {.onComplete = [&](auto event) { reports.push_back(event.completed); }}).channel);
    EXPECT_THAT(reports, IsEmpty());

    host().step();

    EXPECT_THAT(reports, ElementsAre(false));
    EXPECT_THAT(std::exchange(errors, {}), ElementsAre("oops"));
}

TEST_F(AudioTest, ThereAreThirtyTwoChannelsAndABusyOneIsRefused)
{
    const auto sound = sample(100, steady(0.01));
    // Channels count from 1 to 32, and a play that names none gets the lowest free one.
    EXPECT_EQ(audio().play(sound, {.channel = 33}).channel, kNoChannel);
    EXPECT_EQ(audio().play(sound, {.channel = 1}).channel, 1);
    EXPECT_EQ(audio().play(sound, {.channel = 1}).channel, kNoChannel);
    for (Channel channel = 2; channel <= 32; ++channel)
        EXPECT_EQ(audio().play(sound).channel, channel);
    EXPECT_EQ(audio().play(sound).channel, kNoChannel);

    // Fading out a paused channel frees it, though its time stands still.
    audio().pause(5);
    audio().fadeOut(5, 500);
    EXPECT_EQ(audio().play(sound).channel, 5);
    wait(100);
    EXPECT_EQ(audio().play(sound).channel, 1);
}

TEST_F(AudioTest, MissingAndDamagedFilesDoNotPlay)
{
    record();
    std::ofstream(resources.path() / "noise.mp3") << "no sound at all";
    std::vector<std::string> began;
    const auto listening = audio().began().subscribe([&](std::string_view file) { began.emplace_back(file); });

    EXPECT_EQ(audio().play(audio().loadSound("absent.mp3")).channel, kNoChannel);
    EXPECT_EQ(audio().play(audio().loadSound("noise.mp3")).channel, kNoChannel);
    const auto shrinking = stream(500, ramp);
    EXPECT_EQ(audio().play(shrinking, {.loops = kEndlessLoops}).channel, 1);
    // Emptied while it loops endlessly: a pass that yields no frames must not keep the mixing
    // going round for ever.
    std::filesystem::resize_file(shrinking->path, 0);
    wait(100);

    EXPECT_THAT(console, ElementsAre(HasSubstr("absent.mp3")));
    EXPECT_THAT(began, ElementsAre("1.wav"));
}

TEST_F(AudioTest, EventSoundsOverlapAndTheSingleSoundIsReplaced)
{
    const Recording heard = record();
    MediaPlayer& media = engine().media;
    const auto click = media.newEventSound(write(100, steady(0.1)));
    media.playEventSound(click);
    media.playEventSound(click);
    EXPECT_FALSE(audio().isChannelActive(1));
    wait(100);
    media.setSoundVolume(0.5);
    media.playSound(write(500, steady(0.8)));
    wait(100);
    media.playSound(write(500, steady(0.6)));
    wait(100);
    media.stopSound();
    wait(100);

    EXPECT_NEAR(heard.at(50), 0.2, kExact);
    // The sound volume halves 0.8 to 0.4. At 250 the second sound is alone at 0.3; with the first
    // still going it would be 0.7.
    EXPECT_NEAR(heard.at(150), 0.4, kExact);
    EXPECT_NEAR(heard.at(250), 0.3, kExact);
    EXPECT_EQ(heard.at(350), 0);
}

TEST_F(AudioTest, TwoEnginesMixApartAndALateRecordingJoinsIn)
{
    const Recording heard = record();
    HeadlessHost other(config);
    const std::string file = write(300, ramp);
    other.engine().audio.play(other.engine().audio.loadStream(file), {.loops = 1});
    // Recording starts 400 ms in, when the looped file of 300 is 100 into its second and last
    // pass.
    other.wait(400);
    other.recordAudio(documents.path() / "mix.wav");

    audio().play(sample(500, steady(0.5)));
    // Eighteen frames of a sixtieth of a second make 300 ms, and taking turns lets both engines
    // mix side by side.
    for (int frame = 0; frame < 18; ++frame) {
        host().step();
        other.step();
    }

    SoundFile wav = SoundFile::open(documents.path() / "mix.wav").value();
    std::vector<StereoFrame> frames(wav.format().frames);
    wav.read(frames);
    EXPECT_DOUBLE_EQ(wav.format().length(), 300);
    // The recording's 100 falls at 200 in the ramp. The last pass ends at the recording's 200, so
    // 250 is silent, and the other engine's 0.5 is not in it.
    EXPECT_NEAR(Recording(frames).at(100), 0.2, kExact);
    EXPECT_EQ(Recording(frames).at(250), 0);
    EXPECT_NEAR(heard.at(100), 0.5, kExact);
}

} // namespace
} // namespace test
