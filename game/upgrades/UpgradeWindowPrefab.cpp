/*
 * Builds the objects of the upgrade window and stores pointers to them in the fields of its
 * components. BuildUpgradeWindow makes the frame, the tabs, both sections and the one notice they
 * share, but no upgrade rows and no talent cards. Those come later, through two functions it
 * leaves with the sections: upgradeItemTemplate calls BuildUpgradeItem and talentTree calls
 * BuildTalentTree. Rows and cards get their price button from BuildBuyButton. The tree takes rows
 * and columns from UpgradeCatalogue, and TalentTreeLayout turns them into positions for the cards
 * and for the arrows between them.
 */
#include "game/upgrades/UpgradeWindowPrefab.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "engine/UI/ScrollView.hpp"
#include "game/flow/FactionCatalogue.hpp"
#include "game/flow/FactionManager.hpp"
#include "game/player/Player.hpp"
#include "game/ui/prefabs/CannotBuyNotifyPrefab.hpp"
#include "game/ui/prefabs/NoticePrefabs.hpp"
#include "game/ui/prefabs/Sprites.hpp"
#include "game/ui/prefabs/Widgets.hpp"
#include "game/ui/prefabs/WindowFrame.hpp"

namespace UI::Prefabs {

namespace {

constexpr float Pi = 3.14159265358979f;

std::string SlotName(FactionType slot) {
    return std::string(FactionManager::GetFactionName(slot));
}

// Faction and id together make the name, so equal ids in two factions still give different object
// names.
std::string TalentName(const Upgrades::Upgrade& talent) {
    return "FactionUpgradeItem[" + SlotName(talent.Faction) + "." + std::to_string(talent.Id) + "]";
}

// The faction-free slot has a fixed title. A faction without a catalogue record falls back to its
// slot name, so the heading is still filled.
std::string SectionTitle(FactionType slot) {
    if (slot == FactionType::None) return "Goddess Talents";
    const FactionRecord* record = FactionCatalogue::Get().Find(slot);
    return (record ? record->adjective : SlotName(slot)) + " Talents";
}

// A buy button with the price and its coin, the parts every row and card share.
void BuildBuyButton(Engine::GameObject& parent, Windows::UpgradeItem& item, std::string_view coin) {
    item.buyButton = &MakeButton(parent, "buyButton", "", "buy");
    // The image is a second component on the button's own object, not a child of it.
    item.upgradeButtonImage = item.buyButton->Object().AddComponent<Engine::Image>();
    Engine::GameObject& cost = item.buyButton->Object().CreateChild("costTextObject");
    cost.SetClass("cost");
    item.costTextObject = &cost;
    Engine::Image& coinIcon = MakeIcon(cost, "currencyIcon", coin);
    // Only a talent card has a currencyIcon field. For a plain row the cast gives null and the
    // coin passed in is simply left in place.
    if (auto* card = dynamic_cast<Windows::FactionUpgradeItem*>(&item)) card->currencyIcon = &coinIcon;
    item.upgradePriceText = &MakeText(cost, "upgradePriceText", "", "price");
    // Both fields point to the same text, so writing a label through one replaces the price
    // written through the other.
    item.upgradeButtonText = item.upgradePriceText;
}

// Builds one card at its catalogue place. Name, description, price and coin start empty; the card
// gets its talent's id and faction to identify it.
Windows::FactionUpgradeItem& BuildTalentCard(Engine::GameObject& section,
                                             const UpgradeCatalogue::TalentPlace& place,
                                             float sectionHeight) {
    Engine::GameObject& card = section.CreateChild(TalentName(*place.talent));
    card.SetClass("talent");
    // The section's height is needed because y counts up from the bottom while rows count down
    // from the top.
    card.SetPosition(TalentTreeLayout::CardCentre(place.row, place.column, sectionHeight));
    card.SetSize({TalentTreeLayout::CardWidth, TalentTreeLayout::CardHeight});
    auto* item = card.AddComponent<Windows::FactionUpgradeItem>();
    item->upgradeId = place.talent->Id;
    item->upgradeFaction = place.talent->Faction;
    item->itemBackground = card.AddComponent<Engine::Image>();
    // A new card starts in the colours of a talent that is not learned, as its arrows do in
    // BuildTalentTree.
    item->itemBackground->SetColor(item->notLearnedBackground);
    item->infoButton = card.AddComponent<Engine::Button>();
    // The table is indexed by the number of the faction type. Entry 0 gets the goddess coin before
    // the loop, so a record whose type is 0 would replace it.
    item->currencyIconsByFactionType[0] = std::string(Sprites::Currency(CurrencyType::GoddessCoin));
    for (const FactionRecord& record : FactionCatalogue::Get().Records()) {
        const auto i = static_cast<std::size_t>(record.type);
        // A type number beyond the end of the table is skipped instead of written out of bounds;
        // such a faction gets no coin here.
        if (i < item->currencyIconsByFactionType.size())
            item->currencyIconsByFactionType[i] = record.coinIcon;
    }
    item->upgradeIcon = &MakeIcon(card, "upgradeIcon", "upgrades");
    item->upgradeNameText = &MakeText(card, "upgradeNameText", "", "name");
    item->upgradeDescriptionText = &MakeText(card, "upgradeDescriptionText", "", "description");
    BuildBuyButton(card, *item, "");
    // Takes the button's place once the talent is learned (the card's "learned" class shows it).
    MakeText(card, "learnedMark", "Learned", "learned-mark");
    return *item;
}

// An arrow from the bottom of one card to the top of the next, drawn under the cards.
Engine::Image& BuildArrow(Engine::GameObject& arrows, const std::string& name, Engine::Vec2 from,
                          Engine::Vec2 to) {
    Engine::GameObject& o = arrows.CreateChild(name);
    o.SetClass("talent-arrow");
    auto* image = o.AddComponent<Engine::Image>();
    // The arrow takes no pointer hits, so it cannot catch a tap meant for something it overlaps.
    image->SetRaycastTarget(false);
    const float dx = to.x - from.x, dy = to.y - from.y;
    // The arrow is a flat box as long as the line, centred on its midpoint and then turned. In a
    // section of two rows, the arrow from row 0 to row 1 in column 1 runs from (500, 735) to (500,
    // 645): centre (500, 690), length 90, angle -90.
    o.SetPosition({(from.x + to.x) / 2, (from.y + to.y) / 2});
    o.SetSize({std::sqrt(dx * dx + dy * dy), TalentTreeLayout::ArrowThickness});
    // atan2 gives radians and the rotation is set in degrees. With y pointing up, an arrow that
    // leads down has a negative angle.
    o.SetRotation(std::atan2(dy, dx) * 180 / Pi);
    return *image;
}

} // namespace

// Column 1 is the middle one: columns 0, 1 and 2 give x = 170, 500 and 830, so cards 310 wide span
// 15 to 985 of the 1000 units. Row 0 is the top row. In a section 1490 high it is centred at 1490
// - 110 - 345 = 1035, and row 1 at 345.
Engine::Vec2 TalentTreeLayout::CardCentre(int row, int column, float sectionHeight) {
    const float x = Width / 2 + (static_cast<float>(column) - 1) * ColumnPitch;
    const float y = sectionHeight - HeaderHeight - (static_cast<float>(row) + 0.5f) * RowPitch;
    return {x, y};
}

// Must agree with CardCentre, which measures down from this height. Two rows give 110 + 2 * 690 =
// 1490, which leaves 45 units below the cards of the last row.
float TalentTreeLayout::SectionHeight(int rows) {
    return HeaderHeight + static_cast<float>(rows) * RowPitch;
}

// Either pointer may be null: without taskButton no badge is made, without popupLayer no popup,
// and the section's matching field is not set here.
Windows::UpgradeWindow& BuildUpgradeWindow(Engine::GameObject& parent, Engine::GameObject* taskButton,
                                           Engine::GameObject* popupLayer) {
    auto& window = BuildWindow<Windows::UpgradeWindow>(parent, {"Upgrades", "Close", ""});
    window.Object().SetClass("upgrade-window");
    Engine::GameObject& root = window.Object();
    window.subTitle = &MakeText(root, "subTitle", "Normal", "subtitle");

    Engine::GameObject& tabs = root.CreateChild("upgradeCategories");
    tabs.SetClass("tabs");
    window.upgradeCategories = &tabs;
    window.normalTab = &MakeButton(tabs, "normalTab", "Normal", "tab");
    window.talentsTab = &MakeButton(tabs, "talentsTab", "Talents", "tab");
    // The window starts on the normal section, so three things must agree: this tab is disabled,
    // the subtitle reads "Normal" and the talents section below is inactive.
    window.normalTab->SetInteractable(false);

    Engine::GameObject& normal = root.CreateChild("normalUpgradeSection");
    normal.SetClass("upgrade-section");
    auto* section = normal.AddComponent<Windows::NormalUpgradeSection>();
    window.normalUpgradeSection = section;
    section->window = &window;
    MakeText(normal, "offeredTitle", "Available", "heading");
    // The field keeps the text's object rather than the text, so the whole hint can be switched on
    // and off.
    section->informationNotPurchased =
        &MakeText(normal, "informationNotPurchased", "Nothing new yet: keep building to discover upgrades.",
                  "hint")
             .Object();
    section->notPurchasedListParent = &normal.CreateChild("notPurchasedListParent");
    section->notPurchasedListParent->SetClass("rows");
    MakeText(normal, "purchasedTitle", "Purchased", "heading");
    section->informationPurchased =
        &MakeText(normal, "informationPurchased", "Nothing bought yet.", "hint").Object();
    section->purchasedListParent = &normal.CreateChild("purchasedListParent");
    section->purchasedListParent->SetClass("rows");
    // Makes a fresh row on each call. It captures nothing, so it can be called long after this
    // function has returned.
    section->upgradeItemTemplate = [](Engine::GameObject& rowParent) -> Engine::GameObject& {
        return BuildUpgradeItem(rowParent);
    };

    Engine::GameObject& talents = root.CreateChild("factionUpgradeSection");
    talents.SetClass("upgrade-section");
    talents.SetActive(false);
    auto* talentSection = talents.AddComponent<Windows::FactionUpgradeSection>();
    window.factionUpgradeSection = talentSection;
    MakeText(talents, "information",
             "Talents stay through every soul reset. Learn them with the coins of their faction.", "hint");
    Engine::GameObject& scroll = talents.CreateChild("scrollRect");
    scroll.SetClass("talent-scroll");
    talentSection->scrollRect = scroll.AddComponent<Engine::ScrollView>();
    // The tree is built under the object that carries the ScrollView, so that its cards scroll.
    talentSection->treeParent = &scroll;
    // The player is looked up at each call, not when the window is built, so a tree built after a
    // faction choice puts that faction first. Without a player the faction-free talents lead.
    talentSection->talentTree = [](Engine::GameObject& treeParent) -> Engine::GameObject& {
        Player* player = Player::Instance();
        return BuildTalentTree(treeParent, UpgradeCatalogue::Get(),
                               player ? player->Data.Faction : FactionType::None);
    };

    window.notify = &BuildCannotBuyNotify(root, "You cannot buy this yet.");
    // Drawn as the window's own pill at the bottom of its list.
    window.notify->Object().SetClass("notify");
    // Both sections point to the same notice, so a message from one replaces that of the other.
    section->notify = window.notify;
    talentSection->notify = window.notify;

    // The badge hangs on the task button, outside the window, so it does not depend on the window
    // being open. It starts hidden.
    if (taskButton) {
        Engine::GameObject& badge = MakeText(*taskButton, "upgradeNotify", "!", "badge").Object();
        badge.SetActive(false);
        section->upgradeNotify = &badge;
    }
    if (popupLayer) section->popupNotify = &BuildPopup(*popupLayer, "popupNotify", "New upgrade available!");
    return window;
}

// The texts go into a child of their own, so the row has three parts: icon, texts and button. The
// coin is fixed to the normal currency, unlike on a talent card.
Engine::GameObject& BuildUpgradeItem(Engine::GameObject& parent) {
    Engine::GameObject& row = parent.CreateChild("UpgradeItem");
    row.SetClass("row");
    row.SetClass("upgrade-item");
    auto* item = row.AddComponent<Windows::UpgradeItem>();
    item->upgradeIcon = &MakeIcon(row, "upgradeIcon", "upgrades");
    item->upgradeIcon->Object().SetClass("icon");
    Engine::GameObject& texts = row.CreateChild("texts");
    texts.SetClass("row-texts");
    item->upgradeNameText = &MakeText(texts, "upgradeNameText", "", "name");
    item->upgradeDescriptionText = &MakeText(texts, "upgradeDescriptionText", "", "description");
    BuildBuyButton(row, *item, Sprites::Currency(CurrencyType::NormalCoin));
    return row;
}

Engine::GameObject& BuildTalentTree(Engine::GameObject& parent, const UpgradeCatalogue& catalogue,
                                    FactionType first) {
    Engine::GameObject& root = parent.CreateChild("FactionUpgradeTree");
    root.SetClass("talent-tree");
    auto* tree = root.AddComponent<Windows::FactionUpgradeTree>();

    // With records A, B and C and B as first, the order is B, None, A, C. With None as first it is
    // None, A, B, C.
    std::vector<FactionType> order;
    if (first != FactionType::None) order.push_back(first);
    order.push_back(FactionType::None);
    for (const FactionRecord& record : FactionCatalogue::Get().Records())
        if (record.type != first) order.push_back(record.type);

    for (FactionType slot : order) {
        const auto& places = catalogue.Tree(slot);
        // A slot without talents gets no section, not even a heading.
        if (places.empty()) continue;
        // Rows count from 0, so the highest row plus one is the number needed. Places in rows 0
        // and 2 give 3, which keeps the empty row between them.
        int rows = 0;
        for (const auto& place : places)
            rows = std::max(rows, place.row + 1);
        const float height = TalentTreeLayout::SectionHeight(rows);
        Engine::GameObject& section = root.CreateChild("FactionSection[" + SlotName(slot) + "]");
        section.SetClass("talent-section");
        section.SetSize({TalentTreeLayout::Width, height});
        Engine::GameObject& heading = section.CreateChild("heading");
        heading.SetClass("talent-heading");
        MakeIcon(heading, "coin", Sprites::Currency(FactionManager::GetFactionCurrency(slot)));
        MakeText(heading, "title", SectionTitle(slot), "title");
        // Created before the cards, so that it precedes them among the section's children and the
        // arrows lie beneath.
        Engine::GameObject& arrows = section.CreateChild("arrows");
        arrows.SetClass("talent-arrows");

        // These maps last for one section only, so arrows are only drawn between cards of the same
        // section.
        std::map<const Upgrades::Upgrade*, Windows::FactionUpgradeItem*> cards;
        std::map<const Upgrades::Upgrade*, Engine::Vec2> centres;
        for (const auto& place : places) {
            Windows::FactionUpgradeItem& card = BuildTalentCard(section, place, height);
            cards[place.talent] = &card;
            centres[place.talent] = TalentTreeLayout::CardCentre(place.row, place.column, height);
            // The tree's list runs across all sections, in the order they are shown.
            tree->factionUpgradeItems.push_back(&card);
        }
        // A second pass, because a prerequisite may come later in the list than the talent that
        // needs it; all centres must be known first.
        for (const auto& place : places) {
            Windows::FactionUpgradeItem* card = cards[place.talent];
            for (const Upgrades::Upgrade* required : place.talent->requiredUpgrades) {
                auto from = centres.find(required);
                // A prerequisite that has no card in this section gets no arrow.
                if (from == centres.end()) continue;
                // With y up, the bottom edge is the centre minus half a card (300) and the top
                // edge the centre plus 300.
                const Engine::Vec2 start{from->second.x, from->second.y - TalentTreeLayout::CardHeight / 2};
                const Engine::Vec2 end{centres[place.talent].x,
                                       centres[place.talent].y + TalentTreeLayout::CardHeight / 2};
                Engine::Image& arrow = BuildArrow(arrows,
                                                  "Arrow[" + std::to_string(required->Id) + ">" +
                                                      std::to_string(place.talent->Id) + "]",
                                                  start, end);
                arrow.SetColor(card->deactiveArrow);
                // The arrow belongs to the card it points at, so a talent with two prerequisites
                // in its section holds two arrows.
                card->arrowsToActivate.push_back(&arrow);
            }
        }
    }
    return root;
}

} // namespace UI::Prefabs
