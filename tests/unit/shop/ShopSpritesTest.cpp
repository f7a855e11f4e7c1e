// Every picture the shop shows is drawn by the web build: the interface's own table, or the shop's
// script, which draws one per catalogue item and gem pack.
#include <fstream>
#include <set>
#include <sstream>

#include "game/shop/GemPackProto.hpp"
#include "tests/unit/shop/ShopFixture.hpp"

using namespace Testing;

namespace {

// Reads a web shell script from the source tree as plain text. A file that cannot be opened gives
// an empty string, which then fails the searches made in it.
std::string ReadScript(const char* name) {
    std::ifstream file(std::string(THORNVALE_SOURCE_DIR) + "/platform/web/shell/scripts/" + name);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST_F(ShopTest, EverySpriteTheShopShowsHasAPictureInTheWebBuild) {
    // The last argument keeps the real catalogue; the small one has no "time-away" item to press.
    Play(Record(FactionType::Human, 1000, 10), true);
    OpenShop();
    // Consumables comes last, so its page is the open one when the "time-away" row is pressed.
    for (const char* tab : {"Boosts", "Packages", "Gems", "Consumables"}) {
        ASSERT_TRUE(host->Click(Tab(tab)));
        host->Step();
    }
    ASSERT_TRUE(host->Click(Row("time-away", "side/BuyButton")));
    host->Step();

    std::set<std::string> shown;
    // Walks the window's whole node tree with a stack of ids. Visibility is not tested, so hidden
    // nodes count too.
    std::vector<std::uint32_t> stack{host->Node(Window)->id};
    while (!stack.empty()) {
        const MirrorNode* n = host->View().Get(stack.back());
        stack.pop_back();
        if (!n->sprite.empty()) shown.insert(n->sprite);
        stack.insert(stack.end(), n->children.begin(), n->children.end());
    }
    std::set<std::string> drawnFromCatalogue;
    for (int c = 0; c < static_cast<int>(ShopCategories::Max); ++c)
        for (const ShopItem* item :
             manager().ShopItemHolder().GetShopItemInCategory(static_cast<ShopCategories>(c)))
            drawnFromCatalogue.insert(item->Icon);
    for (const GemPack& pack : GemPackProto::Get().GemPacks())
        drawnFromCatalogue.insert(pack.Icon);
    // Without this, a walk that found no sprites would pass, as the loop below would have nothing
    // to check.
    EXPECT_GE(shown.size(), drawnFromCatalogue.size());

    const std::string icons = ReadScript("icons.mjs");
    const std::string shop = ReadScript("icons-shop.mjs");
    ASSERT_NE(shop.find("`shop-${item.key}`"), std::string::npos) << "the script draws the items";
    ASSERT_NE(shop.find("`gempack-${pack.value}`"), std::string::npos) << "the script draws the packs";
    for (const std::string& name : shown) {
        // Matches the scripts' layout: a quoted name, or in icons.mjs also a bare one indented by
        // two spaces, followed by ": [". Reformatting those tables breaks the search.
        const bool listed = icons.find("\"" + name + "\": [") != std::string::npos ||
                            icons.find("\n  " + name + ": [") != std::string::npos ||
                            shop.find("\"" + name + "\": [") != std::string::npos ||
                            drawnFromCatalogue.count(name);
        EXPECT_TRUE(listed) << "no picture for sprite '" << name << "'";
    }
}

} // namespace
