#pragma once
#include <string_view>

namespace Engine {

// A file compiled into the binary (see cmake/Embed.cmake); tables end with a null name.
struct EmbeddedFile {
    const char* name;
    std::string_view text;
};

// The text of the named file in a table, or an empty view with found = false.
inline std::string_view FindEmbedded(const EmbeddedFile* table, std::string_view name,
                                     bool* found = nullptr) {
    for (; table && table->name; ++table) {
        if (name == table->name) {
            if (found) *found = true;
            return table->text;
        }
    }
    if (found) *found = false;
    return {};
}

} // namespace Engine
