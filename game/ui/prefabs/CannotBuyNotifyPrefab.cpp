/*
 * Builds one hidden notice whose text starts as the given default. The component receives its
 * animation, its own copy of the default text and the text part, so the caller's string_view need
 * not outlive the call.
 */
#include "game/ui/prefabs/CannotBuyNotifyPrefab.hpp"

#include "game/ui/prefabs/NoticePrefabs.hpp"
#include "game/ui/prefabs/Widgets.hpp"

namespace UI::Prefabs {

CannotBuyNotify& BuildCannotBuyNotify(Engine::GameObject& parent, std::string_view defaultText) {
    Engine::GameObject& o = parent.CreateChild("notify");
    o.SetClass("popup");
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
