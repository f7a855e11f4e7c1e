#pragma once
#include "engine/Services/Purchases.hpp"

namespace Web {

// Purchases through the page's development store: a confirmation sheet with the product and its
// price; buying completes (at once, late or twice), failing and cancelling fail. A completed
// purchase stays with the store until the game confirms it.
class WebPurchases final : public Engine::IPurchases {
public:
    bool IsInitialized() override { return _initialized; }
    void Initialize(const std::vector<Product>& catalogue) override;
    void SetListener(Listener listener) override { _listener = std::move(listener); }
    void Buy(const std::string& storeKey) override;
    std::optional<Product> GetProduct(const std::string& storeKey) override;
    void Restore() override;
    void Confirm(const std::string& transactionId) override;

    // reasonOrTransaction: the transaction id of a completed purchase, the reason of a failed one.
    void Finished(bool completed, const std::string& storeKey, const std::string& reasonOrTransaction);

private:
    std::vector<Product> _catalogue;
    Listener _listener;
    bool _initialized = false;
};

} // namespace Web
