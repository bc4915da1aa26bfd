#pragma once
// The level information panel: the chosen level's race and venue names, distance, horses, three tasks
// and earned stars, and the way on to the horse selection.
#include "engine/core/Object.hpp"
#include "engine/gui/GUIText.hpp"
#include "ui/UI_Logic.hpp"

#include <array>

class CurLevelInfo : public UI_Logic {
public:
    static inline eng::Handle<CurLevelInfo> instance;
    static void ResetClassState() { instance.reset(); }

    CurLevelInfo();
    void Awake() override;
    void OnDestroy() override;
    void findTransform() override;
    void Update() override;
    bool commonTouchButton(BaseButton& button) override;
    void commonClickButton(BaseButton& button) override;
    void InitText();

private:
    bool bInitText = true;
    eng::Handle<eng::GUIText> textRaceName, textSiteName, textRound, textCompetitors, textCoin, textStar;
    std::array<eng::Handle<eng::GUIText>, 3> textTask;
    std::array<eng::Handle<eng::GameObject>, 3> objStar;
    eng::Handle<eng::GameObject> m_next;
};
