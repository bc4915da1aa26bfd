#pragma once
// Facts about the device the game runs on, behind one interface so that tests can set them.
#include <memory>

namespace eng {

// Local calendar date and time of the device clock.
struct LocalDateTime {
    int year = 1;
    int month = 1; // 1..12
    int day = 1;   // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

class IDevice {
public:
    virtual ~IDevice() = default;
    virtual int ScreenWidth() const = 0;
    virtual int ScreenHeight() const = 0;
    virtual int GraphicsMemoryMB() const = 0;
    virtual int SystemMemoryMB() const = 0;
    virtual bool IsAndroid() const = 0;
    virtual LocalDateTime LocalNow() const = 0;
};

// Settable device for tests and for the headless runner. Its clock stands still unless moved.
class TestDevice : public IDevice {
public:
    int screenWidth = 800;
    int screenHeight = 480;
    int graphicsMemoryMB = 1024;
    int systemMemoryMB = 4096;
    bool isAndroid = false;
    LocalDateTime now{2026, 1, 1, 12, 0, 0, 0};

    int ScreenWidth() const override { return screenWidth; }
    int ScreenHeight() const override { return screenHeight; }
    int GraphicsMemoryMB() const override { return graphicsMemoryMB; }
    int SystemMemoryMB() const override { return systemMemoryMB; }
    bool IsAndroid() const override { return isAndroid; }
    LocalDateTime LocalNow() const override { return now; }
};

// The desktop device: screen from `Screen`, memory from the OS, clock from the local time zone.
class DesktopDevice : public IDevice {
public:
    int ScreenWidth() const override;
    int ScreenHeight() const override;
    int GraphicsMemoryMB() const override;
    int SystemMemoryMB() const override;
    bool IsAndroid() const override { return false; }
    LocalDateTime LocalNow() const override;
};

class Device {
public:
    static IDevice& Get();
    static void Set(std::shared_ptr<IDevice> device);
    // Back to the desktop device.
    static void Reset();
};

} // namespace eng
