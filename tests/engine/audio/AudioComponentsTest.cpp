/*
 * Checks how audio sources are built from data, both through a whole prefab and by calling the
 * registered factory directly. Each test starts with empty registries, registers the audio
 * components again and writes a one-second WAV file into a temporary asset folder. Prefabs written
 * there are instantiated through Assets, which leads to the same AudioSource factory that the
 * error test looks up by name. The registry and the asset store are global, so they are cleared
 * both before and after each test.
 */
#include "AudioFixture.hpp"

#include "engine/audio/AudioComponents.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/resources/Assets.hpp"
#include "engine/resources/ComponentRegistry.hpp"

#include <nlohmann/json.hpp>

using namespace eng;
using audio_test::AudioFixture;
using audio_test::Sine;

class AudioComponentsTest : public AudioFixture {
protected:
    // The base class has to go first, since it creates the folder that WriteWav fills and points
    // Resources at it. Registration follows the registry reset, which would otherwise wipe it.
    void SetUp() override {
        AudioFixture::SetUp();
        ComponentRegistry::Reset();
        Assets::Reset();
        RegisterAudioComponents();
        WriteWav("Audio/wind.wav", Sine(1.0f));
    }
    void TearDown() override {
        // The base class clears the engine first, so live sources go before the registry and the
        // asset store are emptied.
        AudioFixture::TearDown();
        ComponentRegistry::Reset();
        Assets::Reset();
    }
    void WritePrefab(const std::string& path, const std::string& text) const {
        std::vector<uint8_t> bytes(text.begin(), text.end());
        WriteBytes(path, bytes);
    }
};

TEST_F(AudioComponentsTest, APrefabSourceGetsItsFieldsAndPlaysOnAwake) {
    WritePrefab("Tool/Wind.json", R"({
        "name": "Wind",
        "components": [{"type": "AudioSource", "clip": "Audio/wind", "volume": 0.7, "pitch": 0.85,
                        "loop": true, "mute": true}],
        "children": [{"name": "quiet", "components": [{"type": "AudioSource", "clip": "Audio/wind",
                                                       "playOnAwake": false}]}]
    })");
    GameObject& o = Assets::Instantiate("Tool/Wind");
    auto* s = o.GetComponent<AudioSource>();
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->clip(), nullptr);
    EXPECT_EQ(s->clip()->name(), "Audio/wind");
    EXPECT_FLOAT_EQ(s->volume(), 0.7f);
    EXPECT_FLOAT_EQ(s->pitch(), 0.85f);
    EXPECT_TRUE(s->loop());
    EXPECT_TRUE(s->mute());
    EXPECT_TRUE(s->isPlaying()) << "playOnAwake defaults to on";
    auto* quiet = o.transform().Find("quiet")->gameObject().GetComponent<AudioSource>();
    EXPECT_FALSE(quiet->isPlaying());
    // This compares pointers, not names, so loading the same path twice must give the same clip
    // object.
    EXPECT_EQ(quiet->clip(), s->clip()) << "one clip shared by both";
}

TEST_F(AudioComponentsTest, BadFieldsAndMissingClipsFailWithTheirNames) {
    const ComponentRegistry::Factory* make = ComponentRegistry::Find("AudioSource");
    ASSERT_NE(make, nullptr);
    const std::vector<std::pair<nlohmann::json, std::string>> cases = {
        {{{"volum", 1.0}}, "volum"},
        {{{"volume", "loud"}}, "volume"},
        {{{"loop", 3}}, "loop"},
        {{{"clip", "Audio/none"}}, "Audio/none"},
    };
    for (const auto& [fields, name] : cases) {
        // A new object for each row keeps a component left by one failure from affecting the check
        // of the next.
        GameObject& o = GameObject::Create("o");
        try {
            (*make)(o, fields);
            ADD_FAILURE() << "no error for " << fields.dump();
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
        }
        EXPECT_EQ(o.GetComponent<AudioSource>(), nullptr) << "nothing half-made";
    }
}
