#pragma once

// Index of the live currency amounts and of the saved currency list.
enum class CurrencyType : int {
    NormalCoin = 0,
    Gem = 1,
    HumanCoin = 2,
    OrcCoin = 3,
    ElvenCoin = 4,
    UndeadCoin = 5,
    GoddessCoin = 6,
    AncientCoin = 7,
    ExpeditionKey = 8,
    Max = 9,
};
