#pragma once
// The scene object named "Platform" that the activity sends its messages to. It survives scene loads,
// drains the bridge's message queue once per frame and forwards focus changes; the bridge itself (the
// Platform service) outlives it and works without it.
#include "engine/core/Behaviour.hpp"

class Platform;

class PlatformObject : public eng::Behaviour {
public:
    // The messages are also registered as methods, so the engine's invocation by name reaches them
    // (with an empty argument).
    explicit PlatformObject(Platform& platform);
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;
    // The bridge is going away before the scene (the end of a test): the object stops forwarding.
    void Detach() { m_platform = nullptr; }

private:
    bool IsTheBridgeObject() const;

    Platform* m_platform;
};
