/*
 * Builds the tutorial's scene objects in two stages. BuildTutorial makes the shared panel and the
 * manager; BuildLessons then takes the catalogue, places the panel, adds the help arrows, and
 * gives each lesson script its objects by path. The windows must exist before the second stage,
 * since the paths lead into them. Objects that can't be found are returned as problems, or as
 * waiting when their window is not there yet.
 */
#include "game/tutorial/TutorialPrefabs.hpp"

#include <algorithm>

#include "engine/UI/ClickBlocker.hpp"
#include "game/tutorial/TutorialLessons.hpp"
#include "game/ui/prefabs/Widgets.hpp"

namespace UI::Prefabs {

// Makes three children of parent, in drawing order: blocker, center mark, panel. BuildTutorial
// relies on all three being direct children when it moves them.
TutorialPanel& BuildTutorialPanel(Engine::GameObject& parent) {
    Engine::GameObject& blocker = parent.CreateChild("clickBlocker");
    blocker.AddComponent<Engine::ClickBlocker>();
    blocker.SetActive(false);

    Engine::GameObject& center = parent.CreateChild("centerPosition");
    center.SetClass("anchor");
    center.SetPosition(TutorialCenterPosition);

    Engine::GameObject& o = parent.CreateChild("TutorialPanel");
    o.SetClass("tutorial");
    // Only its button catches a tap: the body lets taps through to the world and the windows below,
    // and the blocker alone holds them back while a text is typed.
    o.SetHitTest(false);
    o.SetPosition(TutorialPanelPosition);
    o.SetActive(false);
    auto* panel = o.AddComponent<TutorialPanel>();
    panel->clickBlocker = &blocker;
    panel->centerPosition = &center;
    MakeIcon(o, "portrait", "guide");
    panel->description = &MakeText(o, "description", "", "description");
    Engine::GameObject& bar = o.CreateChild("buttonBar");
    bar.SetClass("button-bar");
    bar.SetActive(false);
    panel->buttonBar = &bar;
    auto& next = MakeButton(bar, "nextButton", "OK", "accept");
    // The raw pointer is enough: the button lies under the panel's own object.
    next.AddListener([panel] { panel->ClosePanel(); });
    return *panel;
}

Tutorial BuildTutorial(Engine::Runtime& runtime, Interface& ui) {
    Tutorial tutorial;
    Engine::Runtime::BuildScope scope(runtime);
    // Right above the windows: the blocker covers them, and nothing built later lies below it.
    int at = ui.windows->Object().SiblingIndex() + 1;
    const int first = static_cast<int>(ui.root->ChildCount());
    tutorial.panel = &BuildTutorialPanel(*ui.root);
    // Moves the new children up one by one and keeps their order. With the windows at 3 and six
    // children before, the new ones stand at 6, 7 and 8 and go to 4, 5 and 6; each move shifts
    // only children before the next one, so index i still finds it.
    for (int i = first; i < static_cast<int>(ui.root->ChildCount()); ++i)
        ui.root->Child(static_cast<std::size_t>(i))->SetSiblingIndex(at++);

    // A root of its own: the lessons' objects are added under it.
    Engine::GameObject& root = runtime.CreateObject("TutorialManager");
    tutorial.manager = root.AddComponent<TutorialManager>();
    tutorial.manager->tutPanel = tutorial.panel;
    return tutorial;
}

// The arrow starts inactive. The position counts only for "tap"; the other directions stay where
// their parent puts them.
Engine::GameObject& BuildHelpArrow(Engine::GameObject& parent, std::string_view name, std::string_view points,
                                   Engine::Vec2 position) {
    Engine::GameObject& o = parent.CreateChild(name);
    o.SetClass("help-arrow");
    o.SetClass("points-" + std::string(points));
    if (points == "tap") o.SetPosition(position);
    MakeIcon(o, "icon", "help-arrow");
    o.SetActive(false);
    return o;
}

namespace {

// "UI/Windows/<name>/...": the window a path lies in, or empty.
std::string WindowOf(const std::string& path) {
    constexpr std::string_view prefix = "UI/Windows/";
    if (path.rfind(prefix, 0) != 0) return {};
    const std::size_t end = path.find('/', prefix.size());
    // "UI/Windows/shop/list" gives "shop", and so does "UI/Windows/shop", where no further slash
    // is found and the rest is taken whole.
    return path.substr(prefix.size(), end == std::string::npos ? std::string::npos : end - prefix.size());
}

bool IsHelpArrow(std::string_view field) {
    auto endsWith = [field](std::string_view end) {
        // The size is compared first, because the unsigned subtraction would wrap for a field
        // shorter than the ending.
        return field.size() >= end.size() && field.substr(field.size() - end.size()) == end;
    };
    return endsWith("Helper") || endsWith("Arrow") || endsWith("Arrows");
}

} // namespace

// Call once per manager, after BuildTutorial: the scripts are appended to its list, so a second
// call would add them all again. The manager must exist, while a null panel is accepted.
LessonsBuilt BuildLessons(Engine::Runtime& runtime, Interface& ui, const Tutorial& tutorial,
                          const TutorialCatalogue& catalogue) {
    LessonsBuilt built;
    const std::string file = TutorialCatalogue::File;
    std::vector<std::string> present;
    for (UIWindow* window : ui.windows->AllWindows())
        if (window) present.push_back(window->Object().Name());
    // A path inside a window the lesson waits for, which this build lacks, is not an error yet.
    auto waitsForWindow = [&present](const TutorialCatalogue::Lesson& lesson, const std::string& path) {
        const std::string window = WindowOf(path);
        // All three must hold. A path into an absent window that the lesson does not list is still
        // reported as a problem.
        return !window.empty() &&
               std::find(lesson.windows.begin(), lesson.windows.end(), window) != lesson.windows.end() &&
               std::find(present.begin(), present.end(), window) == present.end();
    };

    Engine::Runtime::BuildScope scope(runtime);
    if (Engine::GameObject* panel = tutorial.panel ? &tutorial.panel->Object() : nullptr) {
        // Set before the panel first becomes active, because Awake then records this place as the
        // one Hide goes back to.
        panel->SetPosition(catalogue.panelPosition);
        if (Engine::GameObject* center = tutorial.panel->centerPosition)
            center->SetPosition(catalogue.panelCenter);
        if (runtime.Find(catalogue.panelPath) != panel)
            built.problems.push_back({file, "panel", "the tutorial panel is not at " + catalogue.panelPath});
    }

    // The arrows first: a later lesson may name an arrow an earlier one made.
    for (const TutorialCatalogue::Lesson& lesson : catalogue.lessons) {
        for (const TutorialCatalogue::Object& object : lesson.objects) {
            if (object.arrow.empty() || waitsForWindow(lesson, object.path)) continue;
            // A path without a slash has no parent to search for. It ends in the problem below,
            // where substr with npos names the whole path.
            const std::size_t slash = object.path.rfind('/');
            Engine::GameObject* parent =
                slash == std::string::npos ? nullptr : runtime.Find(object.path.substr(0, slash));
            if (!parent) {
                built.problems.push_back(
                    {file, object.entry,
                     "no object at " + object.path.substr(0, slash) + " to put the arrow in"});
                continue;
            }
            // The last part of the path becomes the name, so the search by full path in the next
            // loop finds this arrow.
            BuildHelpArrow(*parent, object.path.substr(slash + 1), object.arrow, object.position);
        }
    }

    const std::vector<TutorialLesson>& scripts = TutorialLessons();
    // Stops at the shorter list; the catalogue's reader has already reported a differing count.
    for (std::size_t i = 0; i < catalogue.lessons.size() && i < scripts.size(); ++i) {
        const TutorialCatalogue::Lesson& lesson = catalogue.lessons[i];
        Engine::GameObject& o = tutorial.manager->Object().CreateChild(scripts[i].state);
        TutorialScript* script = scripts[i].add(o);
        script->stateProgressFlag = lesson.flag;
        script->tutPanel = tutorial.panel;
        script->windows = lesson.windows;
        for (const TutorialCatalogue::Object& object : lesson.objects) {
            // Skipped objects leave no entry in the script's objects, and the lesson itself is
            // still built.
            if (waitsForWindow(lesson, object.path)) {
                built.waiting.push_back(object.field + " waits for " + WindowOf(object.path));
                continue;
            }
            Engine::GameObject* found = runtime.Find(object.path);
            if (!found) {
                // An arrow that is missing here had no parent in the first loop and was reported
                // there. An entry with the path alone was not, so it is reported now.
                if (object.arrow.empty())
                    built.problems.push_back({file, object.entry, "no object at " + object.path});
                continue;
            }
            script->objects[object.field] = found;
            // Judged by the field's name and not by object.arrow, which is empty when a lesson
            // reuses an arrow that another one made.
            if (IsHelpArrow(object.field)) script->helpArrows.push_back(found);
        }
        // Added even when some objects are missing, so the position in the list stays equal to the
        // position among the scripts, which the hooks use as the address.
        tutorial.manager->tutorialStateList.push_back(script);
    }
    return built;
}

} // namespace UI::Prefabs
