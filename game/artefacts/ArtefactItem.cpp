/*
 * Fills the detail panel of one artefact and passes presses of its enchant button on.
 * SetProperties stores the id and the list item, writes what does not change with the level, then
 * calls RefreshProperties for what does, which in turn sets the button. A press goes to the
 * artefact manager, and the panel and list item are redrawn only if the enchant succeeded. Widget
 * pointers are tested before use, so a panel may lack some of them.
 */
#include "game/artefacts/ArtefactItem.hpp"

#include "engine/GameObject.hpp"
#include "game/artefacts/ArtefactManager.hpp"
#include "game/flow/FactionCatalogue.hpp"
#include "game/player/Player.hpp"

namespace UI::Windows {

void ArtefactItem::Awake() {
    if (enchantButton) enchantButton->AddListener([this] { AskDisenchant(); });
    if (closeButton) closeButton->AddListener([this] { Hide(); });
}

// Normal falls to the default, which is the same colour the enchant text has while it can be
// pressed.
Engine::Color ArtefactItem::GetNameColor(ArtefactRarity rarity) const {
    switch (rarity) {
    case ArtefactRarity::Uncommon:
        return uncommonName;
    case ArtefactRarity::Rare:
        return rareName;
    case ArtefactRarity::Epic:
        return epicName;
    case ArtefactRarity::Legendary:
        return legendaryName;
    default:
        return availableText;
    }
}

// Normal is shown as "Common", so this wording differs from the rarity names in the catalogue
// file.
std::string ArtefactItem::GetRarityText(ArtefactRarity rarity) {
    switch (rarity) {
    case ArtefactRarity::Uncommon:
        return "Uncommon";
    case ArtefactRarity::Rare:
        return "Rare";
    case ArtefactRarity::Epic:
        return "Epic";
    case ArtefactRarity::Legendary:
        return "Legendary";
    default:
        return "Common";
    }
}

// These words are for display only; a faction without a case of its own reads as "All".
std::string ArtefactItem::GetFactionText(FactionType faction) {
    switch (faction) {
    case FactionType::Human:
        return "Human";
    case FactionType::Elf:
        return "Elves";
    case FactionType::Undead:
        return "Undead";
    case FactionType::Orc:
        return "Orc";
    default:
        return "All";
    }
}

// The line break goes before each bonus but the first, so the text has no trailing empty line; no
// bonuses give an empty text.
std::string ArtefactItem::BonusText(const std::vector<ArtefactBonus>& bonus, const BigNumber& level) {
    std::string text;
    for (std::size_t i = 0; i < bonus.size(); ++i) {
        if (i > 0) text += "\n";
        text += "- " + bonus[i].GetDescription(level);
    }
    return text;
}

bool ArtefactItem::IsShowing() const {
    return Object().ActiveSelf();
}

void ArtefactItem::Hide() {
    Object().SetActive(false);
}

// Without a manager the panel keeps what it showed. An unknown id is not refused: the manager
// answers with its placeholder, named "Null".
void ArtefactItem::SetProperties(std::int16_t artefactId, ArtefactSmallItem* parentItem) {
    const ArtefactManager* manager = ArtefactManager::Existing();
    if (!manager) return;
    const Artefact& artefact = manager->GetArtefactById(artefactId);
    // Must be set before RefreshProperties, which looks the artefact up by this member and not by
    // the argument.
    myArtefactId = artefactId;
    parent = parentItem;
    if (artefactName) {
        artefactName->SetText(artefact.Name);
        artefactName->SetColor(GetNameColor(artefact.Rarity));
    }
    if (artefactRarity) artefactRarity->SetText("Rarity: " + GetRarityText(artefact.Rarity));
    if (artefactFaction) artefactFaction->SetText("Faction: " + GetFactionText(artefact.UsableForFaction));
    if (artefactText) artefactText->SetText(artefact.Text);
    if (artefactIcon) artefactIcon->SetSprite(artefact.Icon);
    RefreshProperties();
    const Player* player = Player::Instance();
    // With no player there is no faction to compare, so the artefact counts as usable.
    const bool usable = !player || artefact.IsUsableBy(player->Data.Faction);
    if (activeObj) activeObj->SetActive(usable);
    if (notActiveObj) notActiveObj->SetActive(!usable);
    if (notActiveText && !usable) {
        // The catalogue's adjective is preferred; GetFactionText fills in when the faction has no
        // record.
        const FactionRecord* record = FactionCatalogue::Get().Find(artefact.UsableForFaction);
        notActiveText->SetText("Works only for the " +
                               (record ? record->adjective : GetFactionText(artefact.UsableForFaction)) +
                               " faction.");
    }
}

// Needs both the manager and the player; without either it returns early and does not show the
// panel.
void ArtefactItem::RefreshProperties() {
    const ArtefactManager* manager = ArtefactManager::Existing();
    const Player* player = Player::Instance();
    if (!manager || !player) return;
    const Artefact& artefact = manager->GetArtefactById(myArtefactId);
    const BigNumber level = player->GetArtefactLevel(myArtefactId);
    if (artefactBonusDescription) artefactBonusDescription->SetText(BonusText(artefact.Bonus, level));
    if (levelValue) levelValue->SetText(std::to_string(BigNumber::GetInt(level)));
    if (enchantPrice)
        enchantPrice->SetText(level >= BigNumber::From(Artefact::MaxLevel)
                                  ? std::string(MaxText)
                                  : artefact.GetEnchantValueByRarity(level).ToString());
    RefreshEnchantButton();
    Object().SetActive(true);
}

void ArtefactItem::RefreshEnchantButton() {
    const ArtefactManager* manager = ArtefactManager::Existing();
    const Player* player = Player::Instance();
    if (!manager || !player || !enchantButton) return;
    const Artefact& artefact = manager->GetArtefactById(myArtefactId);
    const BigNumber level = player->GetArtefactLevel(myArtefactId);
    // The level is tested first, so no price is asked for at the highest level. Faction plays no
    // part here: EnchantArtefact refuses an artefact the player's faction cannot use.
    const bool active =
        level < BigNumber::From(Artefact::MaxLevel) &&
        player->HasEnoughCurrency(artefact.GetEnchantValueByRarity(level), CurrencyType::AncientCoin);
    enchantButton->SetInteractable(active);
    if (enchantText) enchantText->SetColor(active ? availableText : unavailableText);
}

void ArtefactItem::AskDisenchant() {
    ArtefactManager* manager = ArtefactManager::Existing();
    if (!manager || !IsShowing()) return;
    // A refusal leaves level and texts as they were, so only the button is brought up to date, for
    // instance when the coins no longer suffice.
    if (!manager->EnchantArtefact(myArtefactId)) {
        RefreshEnchantButton();
        return;
    }
    RefreshProperties();
    // The weak pointer yields null once the list has been rebuilt, and the panel then updates
    // alone.
    if (ArtefactSmallItem* item = parent.Get()) item->RefreshProperties();
}

} // namespace UI::Windows
