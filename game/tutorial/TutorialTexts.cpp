/*
 * Loads the lesson texts once and checks them in both directions: entries against the keys the
 * lessons read, then those keys against the entries. Faults are collected as problems instead of
 * stopping the load, so lookups still work on what was read.
 */
#include "game/tutorial/TutorialTexts.hpp"

#include <algorithm>

#include "game/tutorial/TutorialLessons.hpp"

const TutorialTexts& TutorialTexts::Get() {
    static const TutorialTexts texts = [] {
        Data::Reader reader(File);
        return Read(reader, TutorialTextKeys());
    }();
    return texts;
}

TutorialTexts TutorialTexts::Read(Data::Reader& reader, const std::vector<std::string_view>& keys) {
    TutorialTexts texts;
    const Data::Json& table = reader.Object(reader.Root(), "texts", "");
    for (const auto& [key, value] : table.items()) {
        const std::string entry = "texts." + key;
        if (!value.is_string() || value.get<std::string>().empty()) {
            reader.Fail(entry, "a text must be a string that is not empty");
            // Stored empty so the key counts as present; otherwise the later check would report it
            // a second time as missing.
            texts._texts.emplace(key, std::string());
            continue;
        }
        if (std::find(keys.begin(), keys.end(), key) == keys.end())
            reader.Fail(entry, "no lesson reads this text");
        texts._texts.emplace(key, value.get<std::string>());
    }
    for (std::string_view key : keys)
        if (!texts._texts.count(key))
            reader.Fail("texts", "the lessons read \"" + std::string(key) + "\", which is missing");
    // Taken last, so that it includes the failures from both loops.
    texts._problems = reader.Problems();
    return texts;
}

const std::string& TutorialTexts::Text(std::string_view key) const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string none;
    auto it = _texts.find(key);
    return it == _texts.end() ? none : it->second;
}
