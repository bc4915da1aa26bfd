#pragma once
// The exit prompt over the first page: yes ends the application, no (or the back key) returns to the
// first page, more games asks the host. It rearranges itself around the host's small advert.
#include "engine/core/Object.hpp"
#include "engine/math/Math.hpp"
#include "ui/UI_Logic.hpp"

class UIExit : public UI_Logic {
public:
    static inline eng::Handle<UIExit> instance;
    static void ResetClassState() { instance.reset(); }

    eng::Handle<eng::Transform> objButtonParent, oTextRemark;
    eng::Vector3 vtButtonParentPos{}, vtTextRemarkPos{};

    void Awake() override;
    void OnDestroy() override;
    void findTransform() override;
    void Start() override;
    void Update() override;
    void commonLeaveButton(BaseButton& button) override;
    void commonClickButton(BaseButton& button) override;

    void ResetUI();
    void onPlatfomFullScreenSmallClosed();
    void SetExitUI();
    void DisableMyself();

private:
    void ResetRects();
};
