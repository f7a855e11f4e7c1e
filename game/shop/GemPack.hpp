#pragma once
#include <string>

// A pack of gems sold for real money. The store knows it by storeKey and as the product named
// Value followed by " Gems".
struct GemPack {
    std::string storeKey;
    int Value = 0;
    std::string Description;
    std::string Icon;

    std::string ProductName() const { return std::to_string(Value) + " Gems"; }
};
