/*
 * Saves the rectangles of a composite button on press, draws the shrunk look, and puts the saved
 * values back on release; a text's scale is handled the same way. The two flags mark that a saved
 * state is held, so each press must be paired with a release before the next one can show.
 */
#include "ui/ButtonUpDownState.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/gui/GUITexture.hpp"

#include <algorithm>

void ButtonUpDownState::BtnDownState(const std::vector<eng::GUITexture*>& btn, int iSpecTextrue,
                                     bool bLeftSide, float left, float top, bool bEquipUp) {
    // A second press before the release would save the shrunk rectangles as the originals, and the
    // button would never return to full size.
    if (bArrDown) return;
    const size_t n = std::min(btn.size(), static_cast<size_t>(nLen));
    for (size_t i = 0; i < n; ++i) {
        const eng::Rect r = btn[i]->pixelRect();
        arrLeft[i] = r.x;
        arrTop[i] = r.y;
        arrWidth[i] = r.width;
        arrHeight[i] = r.height;
        if (static_cast<int>(i) == iSpecTextrue) {
            btn[i]->SetPixelRect({N * r.x, N * r.y, N * r.width, N * r.height});
        } else {
            // Only the size and y shrink by N here; x is shifted instead. With left 100, a texture
            // at x 200 goes to 189.8 on the left side or 205 on the right.
            const float x = bLeftSide ? r.x - kLeftSideShift * left : r.x + kRightSideShift * left;
            btn[i]->SetPixelRect({x, kTopShift * top + N * r.y, N * r.width, N * r.height});
        }
        if (i == 1 && bEquipUp) {
            eng::Transform& t = btn[i]->transform();
            vtOriYellowPos = t.position();
            t.SetPosition(vtOriYellowPos + eng::Vector3(0.0f, kEquipRise, 0.0f));
        }
    }
    bArrDown = true;
}

// Needs the same list and bEquipUp as the press: rectangles are restored by index, without a check
// that any were saved.
void ButtonUpDownState::BtnUpState(const std::vector<eng::GUITexture*>& btn, bool bEquipUp) {
    const size_t n = std::min(btn.size(), static_cast<size_t>(nLen));
    for (size_t i = 0; i < n; ++i) {
        btn[i]->SetPixelRect({arrLeft[i], arrTop[i], arrWidth[i], arrHeight[i]});
        if (i == 1 && bEquipUp) btn[i]->transform().SetPosition(vtOriYellowPos);
    }
    bArrDown = false;
}

void ButtonUpDownState::DownStateOfText(eng::Transform& text) {
    if (bScale) return;
    const eng::Vector3 s = text.localScale();
    scale_x = s.x;
    scale_y = s.y;
    text.SetLocalScale({N * s.x, N * s.y, s.z});
    bScale = true;
}

void ButtonUpDownState::UpStateOfText(eng::Transform& text) {
    text.SetLocalScale({scale_x, scale_y, text.localScale().z});
    bScale = false;
}

// Forgets the saved state without restoring anything on screen.
void ButtonUpDownState::ResetClassState() {
    bArrDown = false;
    arrLeft = arrTop = arrWidth = arrHeight = {};
    vtOriYellowPos = eng::Vector3(0.0f);
    scale_x = scale_y = 0.0f;
    bScale = false;
}
