// The application services and audio on SDL: the data folder, the device language, refused links,
// the platform; mixer sources that play, loop, stop and follow their volume; the generated tones.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <map>
#include <optional>
#include <filesystem>
#include <thread>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/sdl/app_sdl.h"
#include "platform/sdl/audio_sdl.h"
#include "sdl_support.h"

using namespace tabula;
using namespace tabula::sdl;

namespace {

// Environment variables set for one test and put back after it.
class EnvGuard {
public:
    void set(const char* name, const char* value) {
        // Only the first call for a name records the old value. The language loop sets LANG four
        // times, and the destructor still puts back what was there before the first.
        if (!saved_.count(name)) {
            const char* old = std::getenv(name);
            // An empty optional means the variable was not set at all, which differs from set to
            // an empty string, so the destructor knows whether to unset or restore.
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~EnvGuard() {
        for (auto& [name, value] : saved_)
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
    }

private:
    std::map<std::string, std::optional<std::string>> saved_;
};

class ServicesTest : public sdltest::WindowTest {};

}  // namespace

TEST_F(ServicesTest, DataFolderLanguageLinksAndPlatform) {
    EnvGuard env;
    const std::string home = (std::filesystem::temp_directory_path() / ("tabula-home-" + std::to_string(getpid()))).string();
    // Set before the SdlApp exists, so the app's folder lands under a directory that remove_all
    // can delete whole. The process id in its name keeps parallel runs apart.
    env.set("XDG_DATA_HOME", home.c_str());
    {
        SdlApp app;
        const std::string path = app.persistent_data_path();
        // rfind with position 0 can match only at the start, so 0 means the path begins with home;
        // otherwise it gives npos.
        EXPECT_EQ(path.rfind(home, 0), 0u) << path;
        EXPECT_NE(path.back(), '/');  // the game appends "/saves/"
        EXPECT_TRUE(files::is_directory(path));
        EXPECT_EQ(app.platform(), Platform::Linux);
        EXPECT_EQ(app.target_frame_rate(), -1);
        app.set_target_frame_rate(120);
        EXPECT_EQ(app.target_frame_rate(), 120);

        struct Case {
            const char* lang;
            Language expected;
        } cases[] = {{"ru_RU.UTF-8", Language::Russian}, {"es_ES.UTF-8", Language::Spanish},
                     {"uk_UA.UTF-8", Language::Ukrainian}, {"fr_FR.UTF-8", Language::Other}};
        // By the usual locale rules these three outrank LANG, so a value inherited from the shell
        // could hide the one under test.
        env.set("LANGUAGE", nullptr);
        env.set("LC_ALL", nullptr);
        env.set("LC_MESSAGES", nullptr);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.lang);
            env.set("LANG", c.lang);
            EXPECT_EQ(app.device_language(), c.expected);
        }

        LogCapture log;
        // Three have a scheme other than http, one has no scheme and one has a space in its
        // address. Each refusal must log one line, hence the count of 5 below.
        for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "--help", "http:// x", "ftp://host/"}) {
            SCOPED_TRACE(url);
            EXPECT_FALSE(app.open_link(url));
        }
        EXPECT_EQ(log.count("Link not opened"), 5u);
        EXPECT_FALSE(app.quit_requested());
        app.quit();
        EXPECT_TRUE(app.quit_requested());
    }
    std::filesystem::remove_all(home);
    EXPECT_EQ(platform_from_name("Android"), Platform::Android);
    EXPECT_EQ(platform_from_name("Windows"), Platform::Windows);
}

TEST_F(ServicesTest, MixerSourcesPlayLoopAndStop) {
    MixerAudio audio;
    if (!audio.ok()) GTEST_SKIP() << "no audio device, not even SDL's dummy one";
    const AudioClip click = audio.load("click"), coin = audio.load("coin");
    EXPECT_EQ(audio.load("click"), click);
    EXPECT_NE(click, coin);
    audio.play(1, click, 0.5f, false);
    audio.play(2, coin, 1.0f, true);
    EXPECT_TRUE(audio.is_playing(1));
    EXPECT_TRUE(audio.is_playing(2));
    EXPECT_FALSE(audio.is_playing(3));
    // The tone lasts 0.12 s: once it is over, only the looping source still plays.
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    // The 600 ms wait is five times the tone's length, which leaves slack for a device that starts
    // late.
    EXPECT_FALSE(audio.is_playing(1));
    EXPECT_TRUE(audio.is_playing(2));
    audio.set_volume(2, 0.25f);
    audio.stop(2);
    EXPECT_FALSE(audio.is_playing(2));
    audio.play(1, AudioClip{}, 1, false);  // no clip: nothing
    audio.play(1, AudioClip{99}, 1, false);  // not a clip of this backend: nothing
    // Source 1 had already fallen silent above, so true here could only come from one of these two
    // calls.
    EXPECT_FALSE(audio.is_playing(1));
}

TEST_F(ServicesTest, WithoutAnAudioDeviceTheGameRunsSilent) {
    EnvGuard env;
    // The fixture's SetUp has already run and never overwrites a set variable; this call does. It
    // must come before the MixerAudio is constructed, and the log capture must too, to catch its
    // message.
    env.set("SDL_AUDIODRIVER", "no-such-driver");
    LogCapture log;
    MixerAudio audio;
    EXPECT_FALSE(audio.ok());
    EXPECT_TRUE(log.contains("No sound"));
    const AudioClip c = audio.load("click");
    EXPECT_FALSE(c.none());  // sources keep their clips; they only make no sound
    audio.play(1, c, 1, true);
    audio.set_volume(1, 0.5f);
    EXPECT_FALSE(audio.is_playing(1));
    audio.stop(1);
}

TEST(GeneratedTones, ShortSoftAndApartByName) {
    const auto a = MixerAudio::tone_for("click", 44100), b = MixerAudio::tone_for("coin", 44100);
    // 44100 * 0.12 gives 5292 frames, so 10584 samples. The cast comes before the doubling, which
    // keeps the count even.
    EXPECT_EQ(a.size(), static_cast<std::size_t>(44100 * 0.12f) * 2);  // stereo frames
    int peak = 0;
    for (std::int16_t s : a) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_GT(peak, 3000);
    // 0.35 * 32767 is 11468.45, cut to 11468; the extra 1 allows for rounding, so the peak may
    // reach 11469.
    EXPECT_LE(peak, static_cast<int>(0.35 * 32767) + 1);
    EXPECT_EQ(a[0], 0);        // starts from silence: no click
    EXPECT_EQ(a[0], a[1]);     // both channels alike
    EXPECT_NE(a, b);
}
