#pragma once
#include <vector>

#include "game/data/Catalogue.hpp"
#include "game/shop/GemPack.hpp"

// data/gempacks.json: the gem packs in display order. The development store of the web build
// reads the same file (and each pack's "devPrice", which only it shows).
class GemPackProto {
public:
    static constexpr const char* File = "gempacks.json";
    static constexpr const char* SpritePrefix = "gempack-";

    static const GemPackProto& Get();
    static GemPackProto Read(Data::Reader& reader);

    const std::vector<GemPack>& GemPacks() const { return _packs; }
    const std::vector<Data::Problem>& Problems() const { return _problems; }
    bool Ok() const { return _problems.empty(); }

private:
    std::vector<GemPack> _packs;
    std::vector<Data::Problem> _problems;
};
