#pragma once
// The store's in-app review prompt. On a desktop each request is a line in <data>/review.jsonl.

namespace Engine {

class Application;

class ReviewPrompt {
public:
    explicit ReviewPrompt(Application&) {}
    static ReviewPrompt& Current();
    void Request();
    int Count() const { return _count; }

private:
    int _count = 0;
};

}  // namespace Engine
