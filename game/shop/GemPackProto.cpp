/*
 * Reads the gem packs from the data file and keeps the problems found beside the packs that
 * passed. An entry with a problem is left out while the rest are still read, so the list can hold
 * packs even when Ok is false.
 */
#include "game/shop/GemPackProto.hpp"

const GemPackProto& GemPackProto::Get() {
    // The file is read on the first call only; later calls return the same object.
    static const GemPackProto packs = [] {
        Data::Reader reader(File);
        return Read(reader);
    }();
    return packs;
}

GemPackProto GemPackProto::Read(Data::Reader& r) {
    GemPackProto proto;
    if (r.Ok()) {
        std::vector<std::string> keys, values;
        int i = 0;
        for (const auto& item : r.Array(r.Root(), "packs", "")) {
            const std::string entry = "packs[" + std::to_string(i++) + "]";
            // The count is compared again at the end of the entry: 2 before and 3 after means this
            // entry failed and is not stored.
            const std::size_t before = r.Problems().size();
            GemPack pack;
            pack.storeKey = r.String(item, "storeKey", entry);
            // A completed purchase is matched by its store key and the pack is named by its value:
            // either one repeated would pay one pack for another.
            if (!pack.storeKey.empty()) r.Unique(keys, pack.storeKey, entry, "storeKey");
            if (auto value = r.Int(item, "value", entry, 1, 1'000'000)) {
                pack.Value = static_cast<int>(*value);
                r.Unique(values, std::to_string(pack.Value), entry, "value");
            }
            pack.Description = r.String(item, "description", entry);
            // The icon text only has to be present. The sprite is named by the value, so 80 gives
            // "gempack-80".
            if (!r.String(item, "icon", entry).empty()) pack.Icon = SpritePrefix + std::to_string(pack.Value);
            if (item.contains("devPrice") && !item["devPrice"].is_string())
                r.Fail(entry, "\"devPrice\" must be text (the development store's price)");
            if (r.Problems().size() == before) proto._packs.push_back(std::move(pack));
        }
        // Reported only when nothing else failed, so an earlier problem is not followed by this
        // one.
        if (i == 0 && r.Ok()) r.Fail("packs", "there are no gem packs");
    }
    proto._problems = r.Problems();
    return proto;
}
