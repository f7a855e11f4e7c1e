/*
 * Fills one entry of the owned-artefact list and forwards its tap. SetProperties stores the id,
 * colour and click action that the other methods use, so it comes before RefreshProperties or a
 * tap means anything. The level is read from the player record by id, while the name and icon are
 * copied into the widgets once.
 */
#include "game/artefacts/ArtefactSmallItem.hpp"

#include "game/player/Player.hpp"

namespace UI::Windows {

void ArtefactSmallItem::Awake() {
    if (button) button->AddListener([this] { OnButtonClick(); });
}

void ArtefactSmallItem::SetProperties(const Artefact& artefact, Engine::Color nameColor, ClickAction action) {
    myArtefactId = artefact.Id;
    clickAction = std::move(action);
    // Kept because SetAvailable puts the name back in this colour, and it runs at the end of this
    // method.
    _nameColor = nameColor;
    SetName(artefact.Name, nameColor);
    RefreshProperties();
    if (!artefact.Icon.empty()) SetIcon(artefact.Icon);
    // With no player record the artefact counts as usable.
    const Player* player = Player::Instance();
    if (player && !artefact.IsUsableBy(player->Data.Faction))
        SetUnavailable();
    else
        SetAvailable();
}

void ArtefactSmallItem::SetName(const std::string& name, Engine::Color color) {
    if (!Name) return;
    Name->SetText(name);
    Name->SetColor(color);
}

void ArtefactSmallItem::SetIcon(const std::string& sprite) {
    if (Icon) Icon->SetSprite(sprite);
}

void ArtefactSmallItem::SetLevel(const BigNumber& level) {
    if (Level) Level->SetText(level.ToString());
}

void ArtefactSmallItem::SetAvailable() {
    if (Name) Name->SetColor(_nameColor);
    if (Level) Level->SetColor(availableText);
    if (Icon) Icon->SetColor(availableImage);
    Object().SetClass("unavailable", false);
}

void ArtefactSmallItem::SetUnavailable() {
    if (Name) Name->SetColor(unavailableText);
    if (Level) Level->SetColor(unavailableText);
    if (Icon) Icon->SetColor(unavailableImage);
    Object().SetClass("unavailable", true);
}

void ArtefactSmallItem::RefreshProperties() {
    if (const Player* player = Player::Instance()) SetLevel(player->GetArtefactLevel(myArtefactId));
}

void ArtefactSmallItem::OnButtonClick() {
    // The item passes itself along with the id, so the receiver knows which entry was tapped.
    if (clickAction) clickAction(myArtefactId, this);
}

} // namespace UI::Windows
