#include "platform/PlatformObject.hpp"

#include "platform/Platform.hpp"

#include "engine/core/GameObject.hpp"

PlatformObject::PlatformObject(Platform& platform) : m_platform(&platform) {
    for (const std::string& name : Platform::MessageNames())
        RegisterMethod(name, [this, name] {
            if (m_platform) m_platform->OnMessage(name, std::string());
        });
}

// A second bridge object (a scene that builds its own) gives way to the one that survived.
void PlatformObject::Awake() {
    if (!m_platform) return;
    if (m_platform->instance && m_platform->instance.get() != this) {
        eng::GameObject::Destroy(&gameObject());
        return;
    }
    m_platform->instance = this;
    gameObject().SetName(Platform::OBJECT_NAME);
    eng::GameObject::DontDestroyOnLoad(&gameObject());
}

void PlatformObject::Update() {
    if (!IsTheBridgeObject()) return;
    for (const auto& [name, argument] : m_platform->messages.TakeAll())
        m_platform->OnMessage(name, argument);
    m_platform->VideoReceiveSuccess();
}

void PlatformObject::OnDestroy() {
    if (IsTheBridgeObject()) m_platform->instance.reset();
}

// Regaining focus during a race pauses it as its pause button does; with no screens there is no race
// control to ask.
void PlatformObject::OnApplicationFocus(bool focused) {
    if (!focused || !IsTheBridgeObject()) return;
    if (auto* hooks = m_platform->uiHooks.TryGet()) hooks->PauseRunningRace();
}

bool PlatformObject::IsTheBridgeObject() const {
    return m_platform && m_platform->instance.get() == this;
}
