#pragma once
// The display operations the shell runtime uses, behind a header that names no input type.

#include <cstdint>
#include <functional>
#include <string>

namespace Engine {
class Display;
}

namespace Vellumink::App {

std::uint64_t AddBeforePresent(Engine::Display& display, std::function<void()> f);
void RemoveBeforePresent(Engine::Display& display, std::uint64_t id);
// Writes the frame about to be shown to a PNG; false (with the reason) when it cannot.
bool WriteScreenPng(const std::string& path, std::string& error);

}  // namespace Vellumink::App
