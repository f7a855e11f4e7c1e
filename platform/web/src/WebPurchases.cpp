/*
 * Keeps a copy of the catalogue with the store's prices and forwards purchase calls to the page.
 * Initialize gets its prices within the call, while the outcome of a purchase arrives through
 * Finished, which picks the listener's handler.
 */
#include "platform/web/src/WebPurchases.hpp"

#include <nlohmann/json.hpp>

#include "engine/Log.hpp"
#include "platform/web/src/JsBridge.hpp"

namespace Web {

void WebPurchases::Initialize(const std::vector<Product>& catalogue) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& p : catalogue)
        list.push_back({{"name", p.name}, {"storeKey", p.storeKey}, {"localizedPrice", p.localizedPrice}});
    std::string text = list.dump();
    // The store answers with each product's price, in catalogue order.
    auto answer = Js::TakeBlock(tvjs_purchases_initialize(text.data(), Js::Length(text)));
    // No answer is parsed as empty text, which gives a discarded value and so leads to the warning
    // below.
    auto prices = nlohmann::json::parse(answer.value_or(std::string{}), nullptr, false);
    _catalogue = catalogue;
    // Prices are matched by position, so the counts must agree: two prices for three products are
    // all ignored. A single entry that is not a string leaves just that product's price as it was.
    if (prices.is_array() && prices.size() == _catalogue.size()) {
        for (std::size_t i = 0; i < _catalogue.size(); ++i)
            if (prices[i].is_string()) _catalogue[i].localizedPrice = prices[i].get<std::string>();
    } else {
        Engine::Log::Warning("Purchases: the store answered no prices; the catalogue's prices stay.");
    }
    // Set even when no prices came.
    _initialized = true;
}

void WebPurchases::Buy(const std::string& storeKey) {
    tvjs_purchases_buy(storeKey.data(), Js::Length(storeKey));
}

std::optional<WebPurchases::Product> WebPurchases::GetProduct(const std::string& storeKey) {
    // The first match wins, and the caller gets a copy; before Initialize the list is empty.
    for (const auto& p : _catalogue)
        if (p.storeKey == storeKey) return p;
    return std::nullopt;
}

void WebPurchases::Restore() {
    tvjs_purchases_restore();
}

void WebPurchases::Confirm(const std::string& transactionId) {
    tvjs_purchases_confirm(transactionId.data(), Js::Length(transactionId));
}

void WebPurchases::Finished(bool completed, const std::string& storeKey,
                            const std::string& reasonOrTransaction) {
    // Copied: a handler may set a new listener while it runs.
    auto listener = _listener;
    if (completed) {
        if (listener.completed) listener.completed(storeKey, reasonOrTransaction);
    } else if (listener.failed) {
        listener.failed(storeKey, reasonOrTransaction);
    }
}

} // namespace Web
