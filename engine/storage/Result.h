#pragma once
// Result<T> and Status: what readers and writers of outside data return. The message names
// the file and the place; a failure is a value, never an exception.

#include <string>
#include <utility>

namespace Engine {

struct [[nodiscard]] Status {
    bool ok = true;
    std::string error;

    static Status Ok() { return {}; }
    static Status Fail(std::string message) { return {false, std::move(message)}; }
    explicit operator bool() const { return ok; }
};

template <class T>
struct [[nodiscard]] Result {
    bool ok = false;
    T value{};
    std::string error;

    static Result Ok(T v) { return {true, std::move(v), {}}; }
    static Result Fail(std::string message) { return {false, T{}, std::move(message)}; }
    explicit operator bool() const { return ok; }
};

}  // namespace Engine
