/*
 * Reads the shop's JSON into item objects and gathers problems as it goes, so one pass reports
 * them together. Read checks the top-level names, then passes the root to a single ItemReader:
 * first the issued tier ids, then the adverts, then the items page by page. The issued table has
 * to come first because each boost tier is checked against it. The ItemReader lives through all
 * the pages, so keys, names and tier ids are compared across the whole shop. An item that adds a
 * problem is left out of the catalogue, and the problem list is copied over at the end.
 */
#include "game/shop/ShopCatalogue.hpp"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string_view>

#include "game/player/Point.hpp"
#include "game/shop/ShopBoost.hpp"
#include "game/shop/ShopSelectItem.hpp"

namespace {

// The readers cast their numbers to int; these upper limits keep the values well inside that type.
constexpr int MaxPrice = 100'000;
constexpr int MaxKeys = 10'000;
// The position of a name is cast straight to ShopItemType, so the order here must follow the
// enumerators.
constexpr std::array<std::string_view, 2> ItemTypeNames = {"Normal", "RandomArtefact"};
// Indexed like ItemTypeNames: a name's position becomes the ShopSelectType value.
constexpr std::array<std::string_view, 2> SelectTypeNames = {"OfflineProduction", "ExpeditionKeys"};

// Keys name sprites and rows: lower-case letters, digits and single dashes.
bool IsKey(std::string_view key) {
    // Refusing a leading dash here is also what lets the loop look at key[i - 1]: a dash is never
    // met at i = 0. In "big--box" the first dash follows a letter and passes, the second follows a
    // dash and fails.
    if (key.empty() || key.front() == '-' || key.back() == '-') return false;
    for (std::size_t i = 0; i < key.size(); ++i) {
        const char c = key[i];
        const bool plain = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (!plain && !(c == '-' && key[i - 1] != '-')) return false;
    }
    return true;
}

// Gives the position of the name, which callers cast to the matching enum, or nothing for an
// unknown text. The comparison is exact, including upper and lower case.
template <std::size_t N>
std::optional<std::size_t> FindName(const std::array<std::string_view, N>& names, std::string_view text) {
    const auto found = std::find(names.begin(), names.end(), text);
    if (found == names.end()) return std::nullopt;
    return static_cast<std::size_t>(found - names.begin());
}

std::string Quoted(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}

// A boost on a soul point would compound across soul resets (they keep those points), mana is
// spent and refilled, and None raises nothing.
bool IsForbidden(PointType point) {
    if (point == PointType::None || point == PointType::Mana) return true;
    const auto soul = Point::GetSoulPoints();
    return std::find(soul.begin(), soul.end(), point) != soul.end();
}

// Accepts each id in one spelling only: "7" is read, "07" is refused, so two keys of the table
// cannot mean the same flag. The limit of two characters keeps the sum at 99 or less, and the last
// test then cuts it to the range of the flags: "63" passes, "64" does not.
std::optional<int> ParseTierId(const std::string& text) {
    if (text.empty() || text.size() > 2 || (text.size() > 1 && text.front() == '0')) return std::nullopt;
    int id = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        id = id * 10 + (c - '0');
    }
    if (id >= ShopBoost::MaxBoosts) return std::nullopt;
    return id;
}

// Carries what has been seen so far from one item to the next, so one instance must read the whole
// shop. It keeps a reference to the reader, which has to outlive it.
class ItemReader {
public:
    explicit ItemReader(Data::Reader& r) : _r(r) {}

    // Fills _issued, which ReadBoost looks up, so it runs before any item is read. A refused entry
    // is not stored; a tier that carries its id is then reported as well. An id that no tier in
    // the pages carries is not reported.
    void ReadIssued(const Data::Json& root) {
        const Data::Json& table = _r.Object(root, "issued", "");
        // Catches one tier listed under two ids, such as 3 and 9 both naming "production/1":
        // whichever is visited second is refused.
        std::set<std::string> given;
        for (auto it = table.begin(); it != table.end(); ++it) {
            const std::string entry = "issued." + it.key();
            const auto id = ParseTierId(it.key());
            if (!id) {
                _r.Fail(entry, Quoted(it.key()) + " is not a tier id in 0.." +
                                   std::to_string(ShopBoost::MaxBoosts - 1));
                continue;
            }
            // A value that is not a string becomes an empty one, which has no slash and so gets
            // the same message as a badly formed name.
            const std::string tier = it.value().is_string() ? it.value().get<std::string>() : std::string();
            // In "production/12" the slash is at 10, the key is the part before it and the number
            // starts at 11. IsKey allows no slash, so there can be only one. The length test is
            // needed for "production/", where the search for a non-digit finds nothing and would
            // let the missing number pass. Tiers count from 1 without leading zeros, so "/0" and
            // "/01" are refused.
            const auto slash = tier.rfind('/');
            const bool named = slash != std::string::npos && IsKey(std::string_view(tier).substr(0, slash)) &&
                               slash + 1 < tier.size() &&
                               tier.find_first_not_of("0123456789", slash + 1) == std::string::npos &&
                               tier[slash + 1] != '0';
            if (!named) {
                _r.Fail(entry, "must name the boost and tier the id was given to, as \"production/1\"");
                continue;
            }
            if (!given.insert(tier).second) {
                _r.Fail(entry, Quoted(tier) + " already has an id; a tier keeps the id it was given");
                continue;
            }
            _issued.emplace(*id, tier);
        }
    }

    void ReadAdverts(const Data::Json& root, ShopAdvertSettings& out) {
        const Data::Json& adverts = _r.Object(root, "adverts", "");
        if (!adverts.is_object()) return;
        // Without a usable value the default delay of ShopAdvertSettings stays.
        if (auto delay = _r.Float(adverts, "requestDelay", "adverts", ShopCatalogue::MinRequestDelay, 60))
            out.requestDelay = *delay;
        // The order gives the advert's index, 0 for low and 1 for big. If AdvertCount grows, each
        // new index needs a name here: the rest of the array would be null pointers, which cannot
        // be appended to a string.
        const char* names[AdvertCount] = {"low", "big"};
        for (int i = 0; i < AdvertCount; ++i) {
            const std::string entry = std::string("adverts.") + names[i];
            const Data::Json& advert = _r.Object(adverts, names[i], "adverts");
            // A skipped advert keeps its reward and cooldown of 0.
            if (!advert.is_object() || advert.empty()) continue;
            const auto reward = _r.Int(advert, "reward", entry, 1, 10'000);
            const auto cooldown = _r.Int(advert, "cooldown", entry, 1, 86'400);
            out.adverts[static_cast<std::size_t>(i)] = {static_cast<int>(reward.value_or(0)),
                                                        static_cast<int>(cooldown.value_or(0))};
        }
    }

    // The item of one entry, or nullptr when it has a problem (each one reported).
    std::unique_ptr<ShopItem> Read(const Data::Json& item, const std::string& entry,
                                   std::string_view category) {
        // The helpers below report problems without returning a failure, so the count is compared
        // at the end. With 2 problems before and a bad price making 3, the item is dropped
        // although its object was built.
        const std::size_t before = _r.Problems().size();
        const std::string key = _r.String(item, "key", entry);
        if (!key.empty()) {
            if (!IsKey(key))
                _r.Fail(entry,
                        "\"key\" " + Quoted(key) + " must be lower-case letters, digits and single dashes");
            // The key is recorded even if the item is refused later, so a second use of it is
            // still found. The category stored is that of the first item with the key, for the
            // message.
            auto [at, fresh] = _keys.emplace(key, std::string(category));
            // A key seen twice is one item in two places (or two in one): each item has one page.
            if (!fresh)
                _r.Fail(entry, "\"key\" " + Quoted(key) + " is already an item of " + at->second +
                                   "; an item sits in exactly one category");
        }
        const std::string kind = _r.String(item, "kind", entry);
        std::unique_ptr<ShopItem> made;
        if (kind == "item")
            made = ReadPlain(item, entry);
        else if (kind == "boost")
            made = ReadBoost(item, entry, key);
        else if (kind == "select")
            made = ReadSelect(item, entry);
        else if (!kind.empty())
            _r.Fail(entry, "\"kind\" is " + Quoted(kind) + ", not one of item, boost, select");
        // After an unknown kind a plain item stands in, so that the name, icon and line count are
        // still checked in the same pass.
        if (!made) made = std::make_unique<ShopItem>();
        made->Key = key;
        made->Name = _r.String(item, "name", entry);
        if (!made->Name.empty()) _r.Unique(_names, made->Name, entry, "name");
        // The icon's text is only tested for being present and is not kept. The sprite name comes
        // from the key: "lucky-box" gives "shop-lucky-box".
        if (!_r.String(item, "icon", entry).empty() && !key.empty())
            made->Icon = ShopCatalogue::SpritePrefix + key;
        // The field is optional: the reader is asked only when it is there, and a row without it
        // gets no extra lines.
        made->LineCount =
            item.contains("lineCount")
                ? static_cast<int>(
                      _r.Int(item, "lineCount", entry, 0, ShopCatalogue::MaxLineCount).value_or(0))
                : 0;
        if (_r.Problems().size() != before) return nullptr;
        return made;
    }

    const std::map<int, std::string>& Issued() const { return _issued; }

private:
    // Shared by plain items, boosts and the options of select items. The lowest price is 1, so
    // none of them can be free.
    int ReadPrice(const Data::Json& item, const std::string& entry) {
        return static_cast<int>(_r.Int(item, "price", entry, 1, MaxPrice).value_or(0));
    }

    std::unique_ptr<ShopItem> ReadPlain(const Data::Json& item, const std::string& entry) {
        auto made = std::make_unique<ShopItem>();
        made->Description = _r.String(item, "description", entry);
        made->Price = ReadPrice(item, entry);
        const std::string type = _r.String(item, "type", entry);
        if (auto index = FindName(ItemTypeNames, type)) {
            made->Type = static_cast<ShopItemType>(*index);
            // Normal is a known name but still refused: ShopItem::OnObtain answers true for it
            // without giving anything, so the player would pay gems for nothing.
            if (made->Type == ShopItemType::Normal)
                _r.Fail(entry, "a plain item of type Normal gives nothing: make it a chest roll "
                               "(RandomArtefact), a boost or a select item");
        } else if (!type.empty()) {
            _r.Fail(entry, "\"type\" is " + Quoted(type) + ", not one of Normal, RandomArtefact");
        }
        return made;
    }

    // Reads one price that holds for every tier. No description is read, because ShopBoost builds
    // its text from the points of the current tier.
    std::unique_ptr<ShopItem> ReadBoost(const Data::Json& item, const std::string& entry,
                                        const std::string& key) {
        auto made = std::make_unique<ShopBoost>();
        made->Price = ReadPrice(item, entry);
        const Data::Json& tiers = _r.Array(item, "tiers", entry);
        if (tiers.is_array() && tiers.empty())
            _r.Fail(entry, "\"tiers\" is empty: a boost has at least one tier");
        int t = 0;
        for (const auto& tier : tiers) {
            const std::string tierEntry = entry + ".tiers[" + std::to_string(t) + "]";
            ShopBoostTierProto proto;
            if (auto id = _r.Int(tier, "id", tierEntry, 0, ShopBoost::MaxBoosts - 1)) {
                proto.Id = static_cast<int>(*id);
                // The set spans all boosts, since two tiers with the same id would share one flag
                // and buying either would mark both as owned.
                if (!_tierIds.insert(proto.Id).second)
                    _r.Fail(tierEntry, "id " + std::to_string(proto.Id) + " is already another tier's");
                // Tier names count from 1 while t counts from 0, so the first tier of "production"
                // is "production/1". The name depends on the position: an id issued to
                // "production/2" is refused once its tier moves to the front. New tiers therefore
                // go at the end, with new ids.
                const std::string named = key + "/" + std::to_string(t + 1);
                const auto given = _issued.find(proto.Id);
                // Without a key the comparison is left out, as the name would be no more than
                // "/1".
                if (given == _issued.end())
                    _r.Fail(tierEntry, "id " + std::to_string(proto.Id) +
                                           " is not in \"issued\": add it there as " + Quoted(named));
                else if (!key.empty() && given->second != named)
                    _r.Fail(tierEntry, "id " + std::to_string(proto.Id) + " was given to " +
                                           Quoted(given->second) +
                                           "; players own it by that id, so it never names another tier");
            }
            const Data::Json& points = _r.Array(tier, "points", tierEntry);
            if (points.is_array() && points.empty())
                _r.Fail(tierEntry, "\"points\" is empty: the tier would give nothing");
            int p = 0;
            for (const auto& point : points)
                proto.BoostPoints.push_back(
                    ReadPoint(point, tierEntry + ".points[" + std::to_string(p++) + "]"));
            // Added even when it has problems, because Read throws the whole boost away in that
            // case.
            made->TierProto.push_back(std::move(proto));
            ++t;
        }
        return made;
    }

    ShopBoostPointProto ReadPoint(const Data::Json& point, const std::string& entry) {
        ShopBoostPointProto proto;
        const std::string name = _r.String(point, "point", entry);
        // The index in PointTypeNames becomes the PointType, so that table has to keep the order
        // of the enum.
        if (auto index = FindName(PointTypeNames, name)) {
            proto.pointType = static_cast<PointType>(*index);
            if (IsForbidden(proto.pointType))
                _r.Fail(entry,
                        "\"point\" " + name +
                            " cannot be raised by a boost (soul points, Mana and None are not allowed)");
        } else if (!name.empty()) {
            _r.Fail(entry, "\"point\" is " + Quoted(name) + ", not a point");
        }
        // Starts at 1: a boost can neither lower a point nor leave it as it is.
        proto.Value = static_cast<int>(_r.Int(point, "value", entry, 1, 1'000'000).value_or(0));
        proto.Description = _r.String(point, "description", entry);
        // GetPointDescription puts the value in place of {0}; without it the player would not see
        // how much the tier gives.
        if (!proto.Description.empty() && proto.Description.find("{0}") == std::string::npos)
            _r.Fail(entry, "\"description\" has no {0} for the value");
        return proto;
    }

    std::unique_ptr<ShopItem> ReadSelect(const Data::Json& item, const std::string& entry) {
        auto made = std::make_unique<ShopSelectItem>();
        made->Description = _r.String(item, "description", entry);
        // The options carry the prices: the item's own is 0.
        if (item.contains("price")) {
            // The range runs up to MaxPrice although only 0 is accepted, so a price of 50 gets the
            // message that explains where prices belong instead of a range error.
            const auto price = _r.Int(item, "price", entry, 0, MaxPrice);
            if (price && *price != 0)
                _r.Fail(entry, "a select item's \"price\" is 0: its options carry the prices");
        }
        const std::string type = _r.String(item, "select", entry);
        if (auto index = FindName(SelectTypeNames, type))
            made->SelectType = static_cast<ShopSelectType>(*index);
        else if (!type.empty())
            _r.Fail(entry,
                    "\"select\" is " + Quoted(type) + ", not one of OfflineProduction, ExpeditionKeys");
        made->OptionDescription = _r.String(item, "optionDescription", entry);
        if (!made->OptionDescription.empty() && made->OptionDescription.find("{0}") == std::string::npos)
            _r.Fail(entry, "\"optionDescription\" has no {0} for the option's value");
        // The limit depends on the kind of select item, so "select" has to be read before the
        // options: up to 24 for offline production, up to 10,000 for expedition keys.
        const int maxValue =
            made->SelectType == ShopSelectType::OfflineProduction ? ShopCatalogue::MaxHours : MaxKeys;
        const Data::Json& options = _r.Array(item, "options", entry);
        if (options.is_array() && options.empty())
            _r.Fail(entry, "\"options\" is empty: the item would give nothing");
        int o = 0;
        for (const auto& option : options) {
            const std::string optionEntry = entry + ".options[" + std::to_string(o++) + "]";
            SelectOptionProto proto;
            proto.Value = static_cast<int>(_r.Int(option, "value", optionEntry, 1, maxValue).value_or(0));
            proto.Price = ReadPrice(option, optionEntry);
            made->SelectOptions.push_back(proto);
        }
        return made;
    }

    Data::Reader& _r;
    // Tier id to the boost and tier it was given to, such as "production/2".
    std::map<int, std::string> _issued;
    // Item key to the category where it was first seen.
    std::map<std::string, std::string> _keys;
    std::vector<std::string> _names;
    // Ids already carried by a tier of any boost read so far.
    std::set<int> _tierIds;
};

} // namespace

// Loaded on the first call and kept until the program ends. The items are held by unique_ptr, so
// this catalogue cannot be copied; code that needs its own set calls Load.
const ShopCatalogue& ShopCatalogue::Get() {
    static const ShopCatalogue catalogue = Load();
    return catalogue;
}

ShopCatalogue ShopCatalogue::Load() {
    Data::Reader reader(File);
    return Read(reader);
}

// A reader that already failed skips the parsing, and its problems still reach the catalogue, so
// Ok() is false for it.
ShopCatalogue ShopCatalogue::Read(Data::Reader& r) {
    ShopCatalogue catalogue;
    if (r.Ok()) {
        const Data::Json& root = r.Root();
        if (!root.is_object()) {
            r.Fail("", "the shop is an object with issued, adverts, Consumables, Boosts and Packages");
        } else {
            // Unknown names are reported, so a misspelt page does not just vanish from the shop.
            for (auto it = root.begin(); it != root.end(); ++it)
                if (it.key() != "issued" && it.key() != "adverts" && !FindName(ShopCategoryNames, it.key()))
                    r.Fail(it.key(),
                           "is not a part of the shop (issued, adverts, Consumables, Boosts, Packages)");
            ItemReader items(r);
            items.ReadIssued(root);
            items.ReadAdverts(root, catalogue._adverts);
            int count = 0;
            for (std::size_t c = 0; c < ShopCategoryNames.size(); ++c) {
                const std::string_view category = ShopCategoryNames[c];
                int i = 0;
                for (const auto& item : r.Array(root, category, "")) {
                    const std::string entry = std::string(category) + "[" + std::to_string(i++) + "]";
                    if (auto made = items.Read(item, entry, category))
                        catalogue._items.Add(static_cast<ShopCategories>(c), std::move(made));
                    // Refused items count too: the complaint about an empty shop is for pages
                    // without entries, not for pages whose entries had problems.
                    ++count;
                }
            }
            if (count == 0 && r.Ok()) r.Fail("", "the shop has no items");
        }
    }
    catalogue._problems = r.Problems();
    return catalogue;
}
