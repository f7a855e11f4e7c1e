#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

// The shop's texts. Placeholders {0}, {1}, ... are filled by plain replacement in one pass: a
// value is never read as a format, and a value that itself holds "{1}" stays as it is.
namespace ShopText {

inline constexpr const char* AskBuyItem = "Do you want to buy {0} for {1} gems?";
inline constexpr const char* AskBuyOption = "Do you want to buy {0}: {1} for {2} gems?";
inline constexpr const char* AskWatchAd = "Do you want to watch an ad? You will receive {0} gems.";
inline constexpr const char* GemsSuffix = " gems";
inline constexpr const char* PackSuffix = " Gems";
inline constexpr const char* Check = "Check";
inline constexpr const char* Buy = "Buy";
inline constexpr const char* Ready = "Ready";
inline constexpr const char* BoostIsPermanent = "\nBoost is permanent.";
inline constexpr const char* UnlocksAnother = "\nThis will unlock another boost.";
// A gem pack the store gives no price for.
inline constexpr const char* NoPrice = "\u2014";
inline constexpr const char* AllArtefactsOwned = "You have obtained all artifacts.";
inline constexpr const char* NothingToProduce = "Your kingdom produces nothing yet: there is nothing to pay.";
inline constexpr const char* PurchaseFailed = "The purchase did not go through.";

std::string Fill(std::string_view text, std::initializer_list<std::string_view> values);

} // namespace ShopText
