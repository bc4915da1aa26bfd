/*
 * Counts frames and turns them into a rate once a span of real time has passed. Awake finds or
 * makes the text and starts the clock; Update handles the key first, then hands the time to Tick,
 * which closes the span.
 */
#include "scenery/FPSDisplay.hpp"

#include "engine/core/Device.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"

#include <cstdio>

std::string FPSDisplay::Text(double framesPerSecond, int systemMemoryMB, int graphicsMemoryMB) {
    char fps[32];
    std::snprintf(fps, sizeof fps, "%.1f", framesPerSecond);
    return std::string(fps) + "\n  memory  " + std::to_string(systemMemoryMB) + "\n graphics   " +
           std::to_string(graphicsMemoryMB);
}

void FPSDisplay::Awake() {
    eng::GUIText* text = gameObject().GetComponent<eng::GUIText>();
    // A text already on the object keeps its own place and style; only a new one is laid out here.
    if (!text) {
        text = &gameObject().AddComponent<eng::GUIText>();
        text->SetAlignment(eng::TextAlignment::UpperLeft);
        text->SetFontSize(14);
        text->SetDepth(100.0f); // over every screen
        transform().SetPosition({0.01f, 0.98f, 0.0f});
    }
    text->SetEnabled(false);
    textFrame = eng::Handle<eng::GUIText>(text);
    time = eng::Time::realtimeSinceStartup();
}

bool FPSDisplay::shown() const {
    const eng::GUIText* text = textFrame.get();
    return text && text->enabled();
}

void FPSDisplay::Tick(double now) {
    ++count;
    const double span = now - time;
    // The rate divides by the true span, not by kSpan: 121 frames in 2.02 s read 59.9.
    if (span < kSpan) return;
    // The figure is written only while it shows: making its text takes the heap, and a race frame must
    // not (the overlay is in every race, hidden).
    const eng::IDevice& device = eng::Device::Get();
    if (eng::GUIText* text = textFrame.get(); text && shown())
        text->SetText(Text(count / span, device.SystemMemoryMB(), device.GraphicsMemoryMB()));
    // The span restarts even while hidden, so a later figure never averages over old frames.
    count = 0;
    time = now;
}

void FPSDisplay::Update() {
    if (eng::Input::GetKeyDown(eng::KeyCode::F3))
        if (eng::GUIText* text = textFrame.get()) text->SetEnabled(!text->enabled());
    Tick(eng::Time::realtimeSinceStartup());
}
