/*
 * Builds the short-lived texts that float up or pop over the interface. Each is an inactive object
 * with an Animation holding one clip, and a component that gets that animation before the object
 * is returned. Showing them is left to the caller.
 */
#include "game/ui/prefabs/NoticePrefabs.hpp"

#include <string>

#include "game/ui/prefabs/Widgets.hpp"

namespace UI::Prefabs {

Engine::GameObject& BuildEarnTapMoney(Engine::GameObject& parent) {
    // The count is read before the child exists, so the first under an empty parent is
    // EarnTapMoney[0] and the fourth is EarnTapMoney[3].
    Engine::GameObject& o = parent.CreateChild("EarnTapMoney[" + std::to_string(parent.ChildCount()) + "]");
    o.SetClass("floating");
    o.SetActive(false);
    auto* anim = o.AddComponent<Engine::Animation>();
    anim->AddClip({EarnTapMoney::Clip, EarnTapMoneyLength, false, {}});
    auto* effect = o.AddComponent<EarnTapMoney>();
    effect->anim = anim;
    effect->moneyValueText = &MakeText(o, "moneyValueText", "", "value");
    // The gold coin is only the starting picture; the component holds the image and can be given
    // another.
    effect->moneyIcon = &MakeIcon(o, "moneyIcon", "coin-gold");
    return o;
}

Popup& BuildPopup(Engine::GameObject& parent, std::string_view name, std::string_view text) {
    Engine::GameObject& o = parent.CreateChild(name);
    o.SetClass("popup");
    o.SetActive(false);
    auto* anim = o.AddComponent<Engine::Animation>();
    anim->AddClip({Popup::Clip, NotifyLength, false, {}});
    auto* popup = o.AddComponent<Popup>();
    popup->anim = anim;
    // The component gets no pointer to this text, unlike the notice below.
    MakeText(o, "text", text, "label");
    return *popup;
}

CannotBuyNotify& BuildCannotBuyNotify(Engine::GameObject& parent, std::string_view defaultText) {
    Engine::GameObject& o = parent.CreateChild("notify");
    o.SetClass("notify");
    o.SetActive(false);
    auto* anim = o.AddComponent<Engine::Animation>();
    anim->AddClip({CannotBuyNotify::Clip, NotifyLength, false, {}});
    auto* notify = o.AddComponent<CannotBuyNotify>();
    notify->anim = anim;
    notify->defaultText = std::string(defaultText);
    notify->description = &MakeText(o, "description", defaultText, "label");
    return *notify;
}

} // namespace UI::Prefabs
