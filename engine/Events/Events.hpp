#pragma once
#include <any>
#include <functional>

namespace Engine::Events {

// General callbacks with one, two or three object arguments and no result. Read an argument with
// std::any_cast<T>(&arg), which gives nullptr instead of failing on a wrong type.
using ActionOne = std::function<void(const std::any&)>;
using ActionTwo = std::function<void(const std::any&, const std::any&)>;
using ActionThree = std::function<void(const std::any&, const std::any&, const std::any&)>;

} // namespace Engine::Events
