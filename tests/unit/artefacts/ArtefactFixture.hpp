#pragma once
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "game/artefacts/ArtefactManager.hpp"
#include "game/artefacts/ArtefactWindow.hpp"
#include "game/soul/FactionSelectWindow.hpp"
#include "tests/unit/flow/GameFixture.hpp"

namespace Testing {

// A small catalogue whose numbers the tests can reason about, in the chest's order.
inline std::vector<Artefact> SmallCatalogue() {
    auto make = [](std::int16_t id, const char* name, ArtefactRarity rarity, FactionType faction,
                   std::vector<ArtefactBonus> bonus) {
        Artefact a;
        a.Id = id;
        a.Name = name;
        a.Icon = std::string("artefact-") + name;
        a.Text = "A line about it.";
        a.Rarity = rarity;
        a.UsableForFaction = faction;
        a.Bonus = std::move(bonus);
        return a;
    };
    using R = ArtefactRarity;
    using P = PointType;
    return {
        make(1, "Ring", R::Normal, FactionType::None, {{P::TotalProduction, 10, 2, 0, "+{0}% production"}}),
        make(2, "Candle", R::Normal, FactionType::None, {{P::MaxMana, 5, 1, 0, "+{0} maximum mana"}}),
        make(3, "Pendant", R::Rare, FactionType::Elf,
             {{P::MaxMana, 20, 3, 0, "+{0} maximum mana"},
              {P::TotalProduction, 40, 8, 0, "+{0}% production"}}),
        make(4, "Crown", R::Legendary, FactionType::None,
             {{P::TapProduction, 5, 5, 100, "+{0} gold per tap"}}),
        make(5, "Tusk", R::Uncommon, FactionType::Orc, {{P::ExpeditionReward, 10, 2, 0, "+{0}% rewards"}}),
    };
}

// The main scene with the artefact catalogue under test: a player of a faction, a record that owns
// some artefacts (id and level, in the order gained) and holds some ancient coins.
class ArtefactTest : public GameTest {
protected:
    static constexpr const char* Window = "UI/Windows/ArtefactWindow";
    static constexpr const char* Details = "UI/Windows/ArtefactWindow/artefactTooltip";
    static constexpr const char* Chest = "UI/Windows/BuyArtefactWindow";
    static constexpr const char* AskAccept = "UI/Windows/AskWindow/acceptButton";

    struct Owned {
        std::int16_t id;
        int level;
    };

    static PlayerData RecordOwning(FactionType faction, std::initializer_list<Owned> owned, int coins = 0) {
        PlayerData data = Record(faction);
        for (const Owned& o : owned)
            data.Artefacts.push_back({o.id, BigNumber::From(o.level), false});
        data.Currencies[static_cast<std::size_t>(CurrencyType::AncientCoin)].Value = BigNumber::From(coins);
        return data;
    }
    // Starts the game on that record, with the small catalogue unless the real one is wanted.
    void Play(const PlayerData& data, bool realCatalogue = false) {
        StoreConsent();
        StoreRecord(data);
        Start();
        if (!realCatalogue) manager().ArtefactList = SmallCatalogue();
        Load();
        // The lessons are over: every task-bar button shows.
        host.PressKey("u");
    }

    ArtefactManager& manager() { return *ArtefactManager::Existing(); }
    UI::Windows::ArtefactWindow& window() { return *UI::Windows::ArtefactWindow::Find(); }
    BigNumber Coins() { return player().GetCurrencyValue(CurrencyType::AncientCoin); }
    void GiveCoins(int coins) { game().AddCurrency(BigNumber::From(coins), CurrencyType::AncientCoin); }
    std::int32_t PointOf(PointType p) { return player().GetExactPointValue(p); }
    std::vector<std::int16_t> OwnedIds() {
        std::vector<std::int16_t> ids;
        for (const auto& a : player().Data.Artefacts)
            ids.push_back(a.id);
        return ids;
    }

    // The record a crash would leave, as the next start reads it.
    PlayerData StoredRecord() {
        auto stored = host.preferences.Durable().find(Player::GameKey);
        if (stored == host.preferences.Durable().end()) return {};
        auto decoded = SaveCodec::Decode(stored->second, host.crypto, host.device.identifier);
        return decoded.data ? *decoded.data : PlayerData{};
    }

    void OpenWindow() {
        ASSERT_TRUE(host.Click("UI/Taskbar/buttons/artifactsBtn"));
        host.Advance(UI::Windows::ArtefactWindow::CreateDelay + Frame);
        ASSERT_TRUE(host.Visible(Window));
    }
    static std::string Item(int i, const char* part = "") {
        std::string path =
            std::string(Window) + "/scrollObject/contentList/ArtefactSmallItem[" + std::to_string(i) + "]";
        return *part ? path + "/" + part : path;
    }
    static std::string Detail(const char* part) { return std::string(Details) + "/" + part; }
    // Asks for the chest and accepts its question once the question is fully open.
    void AcceptChest() {
        ASSERT_TRUE(host.Click(std::string(Window) + "/header/chestButton"));
        host.Advance(0.3);
        ASSERT_TRUE(host.Click(AskAccept));
    }
};

} // namespace Testing
