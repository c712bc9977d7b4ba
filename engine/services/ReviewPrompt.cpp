/*
 * Counts each request for a review and appends it to review.jsonl; the count lives only in memory.
 */
#include "engine/services/ReviewPrompt.h"

#include "engine/core/Application.h"
#include "engine/services/ServicesFolder.h"

namespace Engine {

ReviewPrompt& ReviewPrompt::Current() {
    return Application::Current().Use<ReviewPrompt>();
}

void ReviewPrompt::Request() {
    ++_count;
    AppendJsonLine("review.jsonl", {{"action", "request"}});
}

}  // namespace Engine
