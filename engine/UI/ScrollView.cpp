/*
 * Marks its node as a scroll area that takes pointer input, and passes scroll positions to the
 * host as attribute text.
 */
#include "engine/UI/ScrollView.hpp"

#include <string>

#include "engine/GameObject.hpp"

namespace Engine {

void ScrollView::OnAttached() {
    Object().SetClass("scroll");
    Object().SetHitTest(true);
}

void ScrollView::SetScrollPosition(float normalized) {
    Object().SetAttr("scroll", std::to_string(normalized));
}

} // namespace Engine
