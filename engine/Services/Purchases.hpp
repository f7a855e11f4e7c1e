#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

class IPurchases {
public:
    struct Product {
        std::string name;     // the product name, for example "100 Gems"
        std::string storeKey; // the store's identifier
        std::string localizedPrice;
    };
    struct Listener {
        // The store took the payment. A purchase that is not confirmed is delivered again (at the
        // next start, or twice by a faulty store), always with the same transaction id.
        std::function<void(const std::string& storeKey, const std::string& transactionId)> completed;
        std::function<void(const std::string& storeKey, const std::string& reason)> failed;
    };
    virtual ~IPurchases() = default;
    virtual bool IsInitialized() = 0;
    // Purchases still waiting for their confirmation are delivered to the listener after this.
    virtual void Initialize(const std::vector<Product>& catalogue) = 0;
    virtual void SetListener(Listener listener) = 0;
    virtual void Buy(const std::string& storeKey) = 0;
    virtual std::optional<Product> GetProduct(const std::string& storeKey) = 0;
    virtual void Restore() = 0;
    // The game has credited and stored the purchase: the store never delivers it again.
    virtual void Confirm(const std::string& transactionId) = 0;
};

} // namespace Engine
