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
        std::function<void(const std::string& storeKey)> completed;
        std::function<void(const std::string& storeKey, const std::string& reason)> failed;
    };
    virtual ~IPurchases() = default;
    virtual bool IsInitialized() = 0;
    virtual void Initialize(const std::vector<Product>& catalogue) = 0;
    virtual void SetListener(Listener listener) = 0;
    virtual void Buy(const std::string& storeKey) = 0;
    virtual std::optional<Product> GetProduct(const std::string& storeKey) = 0;
    virtual void Restore() = 0;
};

} // namespace Engine
