#pragma once
// The vibrator. A desktop has none: each request is counted and logged.

namespace Engine {

class Application;

class Vibration {
public:
    explicit Vibration(Application&) {}
    static Vibration& Current();
    void Vibrate(int milliseconds = 40);
    int Count() const { return _count; }

private:
    int _count = 0;
};

}  // namespace Engine
