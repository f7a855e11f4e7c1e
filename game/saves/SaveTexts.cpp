/*
 * Builds the short phrases that tell a save's contents and its age.
 */
#include "game/saves/SaveTexts.hpp"

#include "game/flow/FactionCatalogue.hpp"

namespace Saves {

namespace {
// Amounts below a thousand carry the empty suffix's space: not in the middle of a sentence.
std::string Amount(const BigNumber& n) {
    std::string text = n.ToString();
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}
} // namespace

std::string Summary(FactionType faction, const BigNumber& gold, const BigNumber& soul) {
    // A faction without a record reads "no faction yet", so the summary needs no chosen faction.
    const FactionRecord* record = FactionCatalogue::Get().Find(faction);
    std::string text = record ? record->name : std::string("no faction yet");
    text += ", " + Amount(gold) + " gold, soul level " + Amount(soul);
    return text;
}

std::string Age(std::int64_t then, std::int64_t now) {
    // Whole units round down: 1500 seconds give "25 min ago", 172799 give "47 h ago" and 172800
    // give "2 days ago". If then lies after now, the span is negative and reads "just now".
    const std::int64_t seconds = now - then;
    if (seconds < 60) return "just now";
    if (seconds < 3600) return std::to_string(seconds / 60) + " min ago";
    if (seconds < 2 * 86400) return std::to_string(seconds / 3600) + " h ago";
    return std::to_string(seconds / 86400) + " days ago";
}

} // namespace Saves
