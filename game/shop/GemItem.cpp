/*
 * Fills the widgets of one gem pack row. Each widget is optional: a setter whose widget is missing
 * leaves it out.
 */
#include "game/shop/GemItem.hpp"

#include "game/shop/ShopText.hpp"

namespace UI::Windows {

void GemItem::SetName(int gems) {
    if (packName) packName->SetText(std::to_string(gems) + ShopText::PackSuffix);
}

void GemItem::SetPrice(const std::string& price) {
    if (realPriceValue) realPriceValue->SetText(price.empty() ? std::string(ShopText::NoPrice) : price);
    // The same test decides the text and the button, so a row without a price cannot be pressed.
    if (buyButton) buyButton->SetInteractable(!price.empty());
}

void GemItem::SetDescription(const std::string& text) {
    if (description) description->SetText(text);
}

void GemItem::SetIcon(const std::string& sprite) {
    // An empty name keeps the sprite already shown.
    if (icon && !sprite.empty()) icon->SetSprite(sprite);
}

void GemItem::SetBuyButtonEvent(std::function<void()> action) {
    if (buyButton) buyButton->AddListener(std::move(action));
}

} // namespace UI::Windows
