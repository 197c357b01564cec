// tone.ogg is half a second of 440 Hz in mono. music.ogg is stereo: three seconds of 300 Hz, then three of 600 Hz.
#include <cmath>
#include <thread>

#include <gmock/gmock.h>

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioDevice.h"
#include "engine/basic/Log.h"
#include "platform/FileSystem.h"
#include "tests/support/Sandbox.h"

namespace X7 {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

std::string Fixture(const std::string& name) {
    return test::SourcePath("tests/engine/audio/" + name);
}

struct Heard {
    double level = 0;
    double hertz = 0;
};

// Listens through a loopback device, in step with the clock.
class AudioTest : public testing::Test {
protected:
    static constexpr int kRate = 8000;
    static constexpr int kTicksPerSecond = 50;
    static constexpr double kSilence = 1e-4;
    static constexpr ALCint kFormat[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, kRate, 0};

    Heard Listen(double seconds, bool tick = true) {
        std::vector<float> samples(std::lround(seconds * kRate));
        for (size_t at = 0; at < samples.size(); at += kRate / kTicksPerSecond) {
            alcRenderSamplesSOFT(device, &samples[at], kRate / kTicksPerSecond);
            clock.Advance(1.0s / kTicksPerSecond);
            if (tick) audio.Update();
        }
        Heard heard;
        for (size_t at = 1; at < samples.size(); ++at) {
            heard.level += samples[at] * samples[at];
            heard.hertz += (samples[at - 1] < 0 && samples[at] >= 0) / seconds;
        }
        heard.level = std::sqrt(heard.level / samples.size());
        return heard;
    }

    // After the device has smoothed out the last change.
    double Level() {
        Listen(0.04);
        return Listen(0.1).level;
    }

    platform::ManualClock clock;
    ALCdevice* device = alcLoopbackOpenDeviceSOFT(nullptr);
    Audio audio{AudioDevice::Adopt(device, kFormat)};
    ISound* tone = audio.GetSound(Fixture("tone"));
    ISound* music = audio.GetSound(Fixture("music.ogg"));
};

TEST_F(AudioTest, ASoundIsHeardOnceAndThenDisposedOf) {
    EXPECT_FLOAT_EQ(tone->GetDuration(), 0.5f);
    const GUtWeak<ISoundInstance> instance = tone->Play();
    const Heard heard = Listen(0.4);
    EXPECT_GT(heard.level, 0.1);
    EXPECT_NEAR(heard.hertz, 440, 5);
    Listen(0.2);
    EXPECT_LT(Level(), kSilence);
    EXPECT_FALSE(instance);
}

TEST_F(AudioTest, ALayerFadeTakesOnlyItsOwnSoundsToSilence) {
    tone->Play(SoundLayer::Background, 0, true);
    const double full = Level();
    audio.SetLayerVolume(SoundLayer::Background, 0, 2);
    Listen(0.92);
    EXPECT_NEAR(Level() / full, 0.5, 0.03);
    Listen(1);
    EXPECT_LT(Level(), kSilence);
    EXPECT_EQ(audio.GetLayerVolume(SoundLayer::Background), 0);

    audio.SetLayerVolume(SoundLayer::Dubbing, 0.5f);
    tone->Play(SoundLayer::Dubbing, 0, true)->SetVolume(0.5f);
    EXPECT_NEAR(Level() / full, 0.25, 0.02);
}

TEST_F(AudioTest, AHeldInstanceFadesOutOnTimeAndPlaysAgain) {
    ISoundInstance* instance = tone->Play(SoundLayer::UI, 1, true, false);
    const double early = Level();
    Listen(1);
    const double full = Level();
    EXPECT_LT(early, full / 5);

    instance->Stop(1);
    Listen(0.5);
    instance->Play();
    EXPECT_NEAR(Level() / full, 1, 0.03);

    for (int tick = 0; tick < 15; ++tick) {
        instance->Stop(0.25f);
        Listen(0.02);
    }
    EXPECT_FALSE(instance->IsPlaying());
    EXPECT_LT(Level(), kSilence);
    instance->Play();
    EXPECT_NEAR(Level() / full, 1, 0.03);
}

TEST_F(AudioTest, MusicIsStreamedInOrderThroughStallsAndRepeats) {
    const GUtWeak<ISoundInstance> once = music->Play();
    EXPECT_NEAR(Listen(3).hertz, 300, 5);
    EXPECT_NEAR(Listen(3).hertz, 600, 5);
    Listen(0.1);
    EXPECT_FALSE(once);

    // The four queued seconds run out during the stall, and the music goes on from there.
    music->Play(SoundLayer::Background, 0, true);
    Listen(5, false);
    audio.Update();
    EXPECT_NEAR(Listen(2).hertz, 600, 5);
    EXPECT_NEAR(Listen(3).hertz, 300, 5);
}

TEST_F(AudioTest, ReleasingAllSilencesButKeepsHeldInstancesValid) {
    const GUtWeak<ISound> sound = tone;
    const GUtWeak<ISoundInstance> loose = tone->Play(SoundLayer::UI, 0, true);
    const GUtWeak<ISoundInstance> held = music->Play(SoundLayer::UI, 0, true, false);
    audio.Release();

    EXPECT_FALSE(sound || loose || audio.GetSound(Fixture("tone"), false));
    held->Play();
    EXPECT_LT(Level(), kSilence);
    held->DestroySelf();
    EXPECT_FALSE(held);
}

TEST_F(AudioTest, NamesShareASoundAndBadFilesAreLogged) {
    EXPECT_EQ(audio.GetSound(Fixture("TONE.ogg"), false), tone);

    OpenLog();
    platform::WriteFile("cut.ogg", platform::ReadFile(Fixture("tone.ogg"))->substr(0, 1000));
    EXPECT_FALSE(audio.GetSound("cut"));
    EXPECT_FALSE(audio.GetSound("absent.ogg"));
    EXPECT_THAT(*platform::ReadFile("engine.rep"), AllOf(HasSubstr("cut is damaged"), HasSubstr("absent.ogg")));
}

TEST_F(AudioTest, ALoaderThreadMayPlayMoreSoundsThanThereAreSources) {
    std::vector<ISoundInstance*> instances(400);
    std::thread loader([&] {
        for (auto& instance : instances) instance = audio.GetSound(Fixture("tone"))->Play(0, 0, false, false);
    });
    Listen(0.1);
    loader.join();
    Listen(0.6);
    EXPECT_TRUE(std::ranges::none_of(instances, &ISoundInstance::IsPlaying));
}

TEST(AudioWithoutDevice, SaysSoOnceAndKeepsTime) {
    platform::ManualClock clock;
    OpenLog();
    Audio audio(nullptr);
    const GUtWeak<ISoundInstance> instance = audio.GetSound(Fixture("tone"))->Play();
    clock.Advance(0.4s);
    audio.Update();
    EXPECT_TRUE(instance && instance->IsPlaying());
    clock.Advance(0.2s);
    audio.Update();
    EXPECT_FALSE(instance);
    EXPECT_EQ(platform::ReadFile("engine.rep"), "There is no sound device; the game stays silent \n");
}

}  // namespace
}  // namespace X7
