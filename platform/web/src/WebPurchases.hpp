#pragma once
#include "engine/Services/Purchases.hpp"

namespace Web {

// Purchases through the page's development store: a confirmation sheet with the product and its
// price; buying completes, cancelling fails.
class WebPurchases final : public Engine::IPurchases {
public:
    bool IsInitialized() override { return _initialized; }
    void Initialize(const std::vector<Product>& catalogue) override;
    void SetListener(Listener listener) override { _listener = std::move(listener); }
    void Buy(const std::string& storeKey) override;
    std::optional<Product> GetProduct(const std::string& storeKey) override;
    void Restore() override;

    void Finished(bool completed, const std::string& storeKey, const std::string& reason);

private:
    std::vector<Product> _catalogue;
    Listener _listener;
    bool _initialized = false;
};

} // namespace Web
