/*
 * Runs a timed flame display on two child objects looked up in Awake, a textured quad and its
 * shadow. StartUp arms a delayed BeginDisplay, which stamps the start time and sets bStayData;
 * from then on Update turns elapsed time into a share for SetShare, until time runs out or
 * bManualDisable is set and EndDisplay hides both. Either child may be missing, since each use
 * checks its handle first.
 */
#include "player/AddSpeedEightSec.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/resources/ComponentRegistry.hpp"
#include "engine/resources/JsonFields.hpp"

#include <algorithm>
#include <memory>

AddSpeedEightSec::AddSpeedEightSec() {
    // Invoke and CancelInvoke in StartUp refer to this callback by name, so the strings must
    // match.
    RegisterMethod("BeginDisplay", [this] { BeginDisplay(); });
}

void AddSpeedEightSec::Awake() {
    if (eng::Transform* flame = transform().Find(strFlamePath))
        if (auto* r = flame->gameObject().GetComponent<eng::MeshRenderer>()) {
            // Its texture coordinates change, so the flame gets a mesh of its own.
            if (const eng::MeshPtr& shared = r->mesh()) {
                auto own = std::make_shared<eng::Mesh>("BoosterFlame");
                own->vertices = shared->vertices;
                own->indices = shared->indices;
                own->MarkChanged();
                r->SetMesh(own);
            }
            m_oFlame = eng::Handle<eng::MeshRenderer>(r);
        }
    if (eng::Transform* shadow = transform().Find(strShadowPath))
        m_oShadow = eng::Handle<eng::Transform>(shadow);
    ShowFlame(false);
}

// Also restarts a display that is already running: clearing bStayData halts Update, and cancelling
// the pending call keeps an earlier start from showing the flame too soon.
void AddSpeedEightSec::StartUp() {
    ShowFlame(false);
    bStayData = false;
    bManualDisable = false;
    CancelInvoke("BeginDisplay");
    Invoke("BeginDisplay", kShowDelay);
}

void AddSpeedEightSec::BeginDisplay() {
    m_fStartTime = eng::Time::time();
    SetShare(flameMin);
    ShowFlame(true);
    bStayData = true;
}

void AddSpeedEightSec::Update() {
    if (!bStayData) return;
    const float p = (eng::Time::time() - m_fStartTime) / stayTime;
    // Halfway through stayTime p is 0.5, so the default flameMin of 0.35 gives 0.35 + 0.5 * 0.65 =
    // 0.675. The clamp holds the share at 1 on the last frame, where p has passed 1.
    SetShare(flameMin + std::min(p, 1.0f) * (1.0f - flameMin));
    if (p > 1.0f || bManualDisable) EndDisplay();
}

void AddSpeedEightSec::EndDisplay() {
    ShowFlame(false);
    bStayData = false;
    bManualDisable = false;
}

void AddSpeedEightSec::ShowFlame(bool show) {
    if (eng::MeshRenderer* flame = m_oFlame.get()) flame->gameObject().SetActive(show);
    if (eng::Transform* shadow = m_oShadow.get()) shadow->gameObject().SetActive(show);
}

void AddSpeedEightSec::SetShare(float m) {
    m_fShare = m;
    if (eng::MeshRenderer* flame = m_oFlame.get()) {
        // The quad's corners (0, 0), (1, 0), (1, m), (0, m): more of the flame texture shows as m grows.
        eng::Mesh& mesh = *flame->mesh();
        // The corners are addressed by index, so a mesh without exactly four vertices keeps its
        // texture coordinates.
        if (mesh.vertices.size() == 4) {
            mesh.vertices[0].uv = {0.0f, 0.0f};
            mesh.vertices[1].uv = {1.0f, 0.0f};
            mesh.vertices[2].uv = {1.0f, m};
            mesh.vertices[3].uv = {0.0f, m};
            mesh.MarkChanged();
        }
    }
    if (eng::Transform* shadow = m_oShadow.get()) {
        eng::Vector3 s = shadow->localScale();
        // Set from the full-flame scale, not from the current one, so repeated calls do not
        // compound.
        s.z = flamePlaneStartScale * m;
        shadow->SetLocalScale(s);
    }
}

void AddSpeedEightSec::RegisterComponent() {
    eng::ComponentRegistry::Register("AddSpeedEightSec",
                                     [](eng::GameObject& o, const nlohmann::json& fields) {
                                         eng::JsonFields f(fields, "AddSpeedEightSec");
                                         auto& a = o.AddComponent<AddSpeedEightSec>();
                                         a.strFlamePath = f.String("flame", a.strFlamePath);
                                         a.strShadowPath = f.String("shadow", a.strShadowPath);
                                         a.flameMin = f.Float("flameMin", a.flameMin);
                                         f.RejectUnknown();
                                     });
}
