#pragma once
// The state of one guided step, kept in the preference store as an integer.

namespace Vellumink::Tutorial {

enum class StepState { Disabled = 0, Active = 1, Complete = 2 };

}  // namespace Vellumink::Tutorial
