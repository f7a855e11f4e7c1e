/*
 * Collects the sprite names held by the interface tree, the taskbar, the faction records and the
 * coin icons, then looks for each one in the web shell's icon table. The table is searched as
 * plain text and never run as a script, so the result depends on how its keys are laid out. Names
 * go through a set, so a sprite used in several places is checked once.
 */
#include <fstream>
#include <set>
#include <sstream>

#include "game/flow/FactionCatalogue.hpp"
#include "tests/unit/ui/InterfaceFixture.hpp"

using namespace Testing;

namespace {

// Every sprite name the interface can show, read from the built tree and the faction records.
std::set<std::string> SpritesShown(const UI::Interface& ui, const HeadlessHost& host) {
    std::set<std::string> names;
    std::vector<std::uint32_t> stack(host.View().Roots().begin(), host.View().Roots().end());
    while (!stack.empty()) {
        const MirrorNode* n = host.View().Get(stack.back());
        stack.pop_back();
        // An id without a node is passed over, and the walk goes on with the rest.
        if (!n) continue;
        if (!n->sprite.empty()) names.insert(n->sprite);
        stack.insert(stack.end(), n->children.begin(), n->children.end());
    }
    names.insert(ui.taskbar->noFactionBuildingsIcon);
    names.insert(ui.taskbar->noFactionUnitsIcon);
    for (const FactionRecord& faction : FactionCatalogue::Get().Records()) {
        names.insert(faction.buildingsIcon);
        names.insert(faction.unitsIcon);
    }
    for (int c = 0; c < static_cast<int>(CurrencyType::Max); ++c)
        names.insert(ui.screenShower->GetCoinIcon(static_cast<CurrencyType>(c)));
    return names;
}

class SpritesTest : public InterfaceTest {};

TEST_F(SpritesTest, EverySpriteTheInterfaceShowsHasAPictureInTheWebBuild) {
    std::ifstream file(std::string(THORNVALE_SOURCE_DIR) + "/platform/web/shell/scripts/icons.mjs");
    ASSERT_TRUE(file) << "the icon table is missing";
    std::stringstream text;
    text << file.rdbuf();
    const std::string table = text.str();
    for (const std::string& name : SpritesShown(ui, host)) {
        // A key is found either in quotes or bare after a line break and two spaces; other spacing
        // before the bracket reads as a missing picture.
        const bool listed = table.find("\"" + name + "\": [") != std::string::npos ||
                            table.find("\n  " + name + ": [") != std::string::npos;
        EXPECT_TRUE(listed) << "no picture for sprite '" << name << "'";
    }
}

} // namespace
