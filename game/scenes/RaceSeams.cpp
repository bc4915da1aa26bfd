#include "scenes/RaceSeams.hpp"
#include "ai/AiPaceMakers.hpp"
#include "ai/CAutoplayBot.hpp"

#include "audio/CGameScenceAudio.hpp"
#include "course/CManagerPool.hpp"
#include "course/CloneToolParticleEffect.hpp"
#include "course/ICoursePool.hpp"
#include "course/ICourseSounds.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "horse/CHorseHooks.hpp"
#include "horse/IRacePlayer.hpp"
#include "player/IHoofSounds.hpp"
#include "player/IRaceTutorial.hpp"
#include "race/IRaceOverlays.hpp"
#include "race/IRaceSounds.hpp"
#include "scenery/ISceneryWind.hpp"
#include "scenes/RaceSoundSeams.hpp"
#include "ui/GamingScenceUIMgr.hpp"
#include "ui/RacePause.hpp"
#include "ui/RaceProgressHooks.hpp"
#include "ui/RaceTutorialSteps.hpp"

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

eng::Handle<CGameScenceAudio> ScenePlayer() {
    return CGameScenceAudio::m_oInstance;
}

class RaceHorseHooks : public IHorseHooks {
public:
    explicit RaceHorseHooks(eng::Handle<CGameScenceAudio> player) : m_player(std::move(player)) {}
    void ForbidPlayerAddSpeed() override {
        if (IRacePlayer* p = IRacePlayer::m_oInstance.get()) p->SetCollisionForbidAddSpeed();
    }
    void PlayEasySound() override { Play(EuAudioType::enum_type_easy); }
    void PlayWaterSound() override { Play(EuAudioType::enum_type_water); }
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
    void Play(EuAudioType type) {
        if (CGameScenceAudio* player = m_player.get()) player->PlaySound(type);
    }
    eng::Handle<CGameScenceAudio> m_player;
};

} // namespace

void RegisterCoursePool(eng::Scene& scene) {
    CManagerPool::Install();
    eng::GameObject& keeper = scene.CreateObject("SeamKeeper_ICoursePool");
    keeper.AddComponent<SeamKeeper>().clears.push_back([] {
        if (const CManagerPool* pool = CManagerPool::TryInstance()) ICoursePool::Slot().Clear(pool);
    });
}

// The race scene's sound player answers the race, the course, the speed lines' wind and the hooves.
void RegisterRaceSounds(eng::Scene& scene) {
    auto& player = scene.CreateObject("GameScenceAudio").AddComponent<CGameScenceAudio>();
    const auto seams = std::make_shared<RaceSoundSeams>(&player);
    FillForScene<IRaceSounds>(scene, IRaceSounds::Slot(), seams);
    FillForScene<ICourseSounds>(scene, ICourseSounds::Slot(), seams);
    FillForScene<ISceneryWind>(scene, ISceneryWind::Slot(), seams);
    FillForScene<IHoofSounds>(scene, IHoofSounds::Instance(), seams);
}

// The race scene's overlay loader fills the overlay seam itself when it wakes and clears it when it
// goes (ui/RaceOverlaysBridge), as it owns the overlays the race loop switches.
void RegisterRaceOverlays(eng::Scene& scene) {
    GamingScenceUIMgr::Create(scene);
    scene.CreateObject("RacePauseKeys").AddComponent<RacePauseKeys>();
    race_pause::RegisterPlatformHooks(scene);
    race_progress_hooks::Register(scene);
    scene.CreateObject("RaceTutorial").AddComponent<RaceTutorialSteps>();
}

void RegisterHorseHooks(eng::Scene& scene) {
    FillForScene<IHorseHooks>(scene, CHorseHooks::Slot(), std::make_shared<RaceHorseHooks>(ScenePlayer()));
}

// The AI actors pick the race's pace makers when the race loop asks, before the first frame.
void RegisterPaceMakers(eng::Scene& scene) {
    FillForScene<IAiPaceMakers>(scene, IAiPaceMakers::Slot(), std::make_shared<AiPaceMakers>());
    // Until a person holds the controls, the autoplay bot fills the player's control record.
    FillForScene<IRacerBot>(scene, IRacerBot::Slot(), std::make_shared<CAutoplayBot>());
}

void RegisterRaceSeams(eng::Scene& scene) {
    RegisterCoursePool(scene);
    RegisterPaceMakers(scene);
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
    add(ISceneryWind::Slot());
    add(IHoofSounds::Instance());
    add(IAiPaceMakers::Slot());
    add(IRacerBot::Slot());
    add(IRaceTutorial::Slot());
    return out;
}

} // namespace race_seams
