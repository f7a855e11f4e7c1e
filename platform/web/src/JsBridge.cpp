/*
 * Copies the length-prefixed bytes into a string before freeing the block; a length of zero gives
 * an empty string, not nullopt.
 */
#include "platform/web/src/JsBridge.hpp"

#include <cstdlib>
#include <cstring>

namespace Web::Js {

std::optional<std::string> TakeBlock(std::uint8_t* block) {
    if (!block) return std::nullopt;
    std::uint32_t length;
    std::memcpy(&length, block, sizeof length);
    std::string bytes(reinterpret_cast<const char*>(block + sizeof length), length);
    std::free(block);
    return bytes;
}

} // namespace Web::Js
