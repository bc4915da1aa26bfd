#include "scenes/RaceSeams.hpp"

#include "course/CManagerPool.hpp"
#include "course/CloneToolParticleEffect.hpp"
#include "course/ICoursePool.hpp"
#include "course/ICourseSounds.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/gui/GUIText.hpp"
#include "horse/CHorseHooks.hpp"
#include "horse/IRacePlayer.hpp"
#include "race/IRaceOverlays.hpp"
#include "race/IRaceSounds.hpp"
#include "scenes/RaceToneSounds.hpp"

#include <functional>
#include <memory>

namespace race_seams {
namespace {

// Clears its seams when the scene that filled them goes, unless a newer scene has refilled them.
class SeamKeeper : public eng::Behaviour {
public:
    std::vector<std::function<void()>> clears;
    void OnDestroy() override {
        for (auto& clear : clears)
            clear();
    }
};

template <class T> void FillForScene(eng::Scene& scene, Seam<T>& seam, std::shared_ptr<T> impl) {
    seam.Fill(impl);
    eng::GameObject& keeper = scene.CreateObject(std::string("SeamKeeper_") + seam.Name());
    keeper.AddComponent<SeamKeeper>().clears.push_back([&seam, raw = impl.get()] { seam.Clear(raw); });
}

eng::Handle<RaceToneSounds> SceneTones(const eng::Scene& scene) {
    for (const auto& o : scene.objects())
        if (RaceToneSounds* tones = o->GetComponent<RaceToneSounds>())
            return eng::Handle<RaceToneSounds>(tones);
    return {};
}

// The wrong-way warning: a large text in the upper middle of the screen, hidden until asked for.
class RaceWrongWayText : public IRaceOverlays {
public:
    explicit RaceWrongWayText(eng::Handle<eng::GameObject> text) : m_text(std::move(text)) {}
    void ActiveWrongDirectionUI() override { Show(true); }
    void InactiveWrongDirectionUI() override { Show(false); }

private:
    void Show(bool shown) {
        if (eng::GameObject* o = m_text.get(); o && o->activeSelf() != shown) o->SetActive(shown);
    }
    eng::Handle<eng::GameObject> m_text;
};

class RaceHorseHooks : public IHorseHooks {
public:
    explicit RaceHorseHooks(eng::Handle<RaceToneSounds> tones) : m_sounds(std::move(tones)) {}
    void ForbidPlayerAddSpeed() override {
        if (IRacePlayer* p = IRacePlayer::m_oInstance.get()) p->SetCollisionForbidAddSpeed();
    }
    void PlayEasySound() override { m_sounds.Play(RaceToneSounds::easy); }
    void PlayWaterSound() override { m_sounds.Play(RaceToneSounds::water); }
    // No effect object (a small phone makes none): nothing to show.
    void SetSplashPos(int id, const eng::Vector3& p) override {
        if (auto* fx = CloneToolParticleEffect::instance.get()) fx->SetParticleSplashPos(id, p);
    }
    void ResetSplashPos(int id) override {
        if (auto* fx = CloneToolParticleEffect::instance.get()) fx->ReSetParticleSplashPos(id);
    }
    void SetDustPos(int id, const eng::Vector3& p) override {
        if (auto* fx = CloneToolParticleEffect::instance.get()) fx->SetParticleDustPos(id, p);
    }
    void ResetDustPos(int id) override {
        if (auto* fx = CloneToolParticleEffect::instance.get()) fx->ReSetParticleDustPos(id);
    }

private:
    RaceToneRaceSounds m_sounds;
};

constexpr float kWrongWayAnchorY = 0.7f;
constexpr int kWrongWayFontSize = 40;

} // namespace

void RegisterCoursePool(eng::Scene& scene) {
    CManagerPool::Install();
    eng::GameObject& keeper = scene.CreateObject("SeamKeeper_ICoursePool");
    keeper.AddComponent<SeamKeeper>().clears.push_back([] {
        if (const CManagerPool* pool = CManagerPool::TryInstance()) ICoursePool::Slot().Clear(pool);
    });
}

void RegisterRaceSounds(eng::Scene& scene) {
    scene.CreateObject("RaceToneSounds").AddComponent<RaceToneSounds>();
    FillForScene<IRaceSounds>(scene, IRaceSounds::Slot(),
                              std::make_shared<RaceToneRaceSounds>(SceneTones(scene)));
    FillForScene<ICourseSounds>(scene, ICourseSounds::Slot(),
                                std::make_shared<RaceToneCourseSounds>(SceneTones(scene)));
}

void RegisterRaceOverlays(eng::Scene& scene) {
    eng::GameObject& text = scene.CreateObject("WrongWayText");
    text.transform().SetPosition({0.5f, kWrongWayAnchorY, 0.0f});
    auto& gui = text.AddComponent<eng::GUIText>();
    gui.SetText("Wrong way!");
    gui.SetFontSize(kWrongWayFontSize);
    gui.SetAlignment(eng::TextAlignment::MiddleCenter);
    gui.SetColor({1.0f, 0.25f, 0.2f, 1.0f});
    text.SetActive(false);
    FillForScene<IRaceOverlays>(scene, IRaceOverlays::Slot(),
                                std::make_shared<RaceWrongWayText>(eng::Handle<eng::GameObject>(&text)));
}

void RegisterHorseHooks(eng::Scene& scene) {
    FillForScene<IHorseHooks>(scene, CHorseHooks::Slot(),
                              std::make_shared<RaceHorseHooks>(SceneTones(scene)));
}

void RegisterRaceSeams(eng::Scene& scene) {
    RegisterCoursePool(scene);
    RegisterRaceSounds(scene);
    RegisterRaceOverlays(scene);
    RegisterHorseHooks(scene);
}

std::vector<SeamState> RaceSeamStates() {
    std::vector<SeamState> out;
    auto add = [&out](const auto& seam) { out.push_back({seam.Name(), seam.IsFilled(), seam.NullReason()}); };
    add(ICoursePool::Slot());
    add(IRaceSounds::Slot());
    add(ICourseSounds::Slot());
    add(IRaceOverlays::Slot());
    add(CHorseHooks::Slot());
    return out;
}

} // namespace race_seams
