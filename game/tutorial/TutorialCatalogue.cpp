/*
 * Turns the tutorial's JSON into the panel's places and one Lesson per entry, held against the
 * list of scripts from TutorialLessons. A fault in the data goes to the reader as a problem, and
 * reading continues, so one run can name several. Read copies the collected problems into the
 * catalogue last, and Ok and Problems answer from that copy. CheckFlags is a separate step,
 * because only its caller knows the game's other flags.
 */
#include "game/tutorial/TutorialCatalogue.hpp"

#include <algorithm>
#include <set>

#include "game/tutorial/TutorialLessons.hpp"

namespace {

// Gives no place when the value is unusable, so the callers keep the value they already had. Both
// edges count as inside: on a screen 1080 wide, x = 1080 passes and x = 1081 is refused.
std::optional<Engine::Vec2> ReadPlace(Data::Reader& r, const Data::Json& object, std::string_view key,
                                      std::string_view entry) {
    const Data::Json& p = r.Array(object, key, entry);
    if (p.size() != 2 || !p[0].is_number() || !p[1].is_number()) {
        if (!p.empty()) r.Fail(entry, "\"" + std::string(key) + "\" must be two numbers [x, y]");
        return std::nullopt;
    }
    const Engine::Vec2 at{p[0].get<float>(), p[1].get<float>()};
    if (at.x < 0 || at.x > Engine::ReferenceWidth || at.y < 0 || at.y > Engine::ReferenceHeight) {
        r.Fail(entry, "\"" + std::string(key) + "\" lies outside the 1080 x 1920 screen");
        return std::nullopt;
    }
    return at;
}

bool Contains(const std::vector<std::string_view>& list, std::string_view value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// A plain string is the path of an object of the scene; the object form is for a help arrow. The
// result is returned even after a problem, with whatever could be read.
TutorialCatalogue::Object ReadObject(Data::Reader& r, const std::string& field, const Data::Json& value,
                                     const std::string& entry) {
    TutorialCatalogue::Object object;
    object.field = field;
    object.entry = entry;
    if (value.is_string()) {
        object.path = value.get<std::string>();
    } else if (value.is_object()) {
        object.path = r.String(value, "path", entry);
        object.arrow = r.String(value, "arrow", entry);
        const auto& arrows = TutorialCatalogue::Arrows;
        if (!object.arrow.empty() &&
            std::find(std::begin(arrows), std::end(arrows), object.arrow) == std::end(arrows))
            r.Fail(entry, "\"arrow\" is \"" + object.arrow +
                              "\"; an arrow points down, up, left, right or at a tap");
        // Only a tap arrow is placed by coordinates when it is built, so a position on another
        // arrow would have no effect and is refused.
        if (object.arrow == "tap") {
            if (auto at = ReadPlace(r, value, "position", entry)) object.position = *at;
        } else if (value.contains("position")) {
            r.Fail(entry, "only a tap arrow has a \"position\"; the others sit at their parent");
        }
    } else {
        r.Fail(entry, "an object is a path, or {\"path\": ..., \"arrow\": ...} for a help arrow");
    }
    // A value of the wrong kind already has its message from above, and an object without a "path"
    // key is left out of this check; only a path that is present but empty is named here.
    if (object.path.empty() && (value.is_string() || value.contains("path")))
        r.Fail(entry, "the path is empty");
    return object;
}

} // namespace

const TutorialCatalogue& TutorialCatalogue::Get() {
    // The first call reads the file and later calls return the same object. The reader may end
    // with the lambda, since Read has copied its problems.
    static const TutorialCatalogue catalogue = [] {
        Data::Reader reader(File);
        return Read(reader);
    }();
    return catalogue;
}

TutorialCatalogue TutorialCatalogue::Read(Data::Reader& r) {
    TutorialCatalogue c;
    const Data::Json& root = r.Root();
    const Data::Json& panel = r.Object(root, "panel", "");
    c.panelPath = r.OptionalString(panel, "path", c.panelPath);
    // When the place can't be read, the default from the class stays.
    if (auto at = ReadPlace(r, panel, "position", "panel")) c.panelPosition = *at;
    if (auto at = ReadPlace(r, panel, "center", "panel")) c.panelCenter = *at;

    const std::vector<TutorialLesson>& scripts = TutorialLessons();
    const Data::Json& list = r.Array(root, "lessons", "");
    // A wrong count does not stop the reading; the entries that are there are still checked one by
    // one.
    if (list.size() != scripts.size())
        r.Fail("lessons", "the tutorial has exactly " + std::to_string(scripts.size()) +
                              " lessons, this file " + std::to_string(list.size()));
    std::vector<std::string> flags;
    std::set<std::string> arrowPaths;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Data::Json& item = list[i];
        Lesson lesson;
        lesson.entry = "lessons[" + std::to_string(i) + "]";
        // This refers into lesson, so lesson may be moved into the list only after the last use of
        // entry.
        const std::string& entry = lesson.entry;
        lesson.state = r.String(item, "state", entry);
        // Null for an entry beyond the scripts: with eight scripts, lessons[8] has none, and the
        // checks against a script are skipped for it.
        const TutorialLesson* script = i < scripts.size() ? &scripts[i] : nullptr;
        // The hooks address the lessons by position, so the order is the game's and not the file's.
        if (script && !lesson.state.empty() && lesson.state != script->state)
            r.Fail(entry, "is " + lesson.state + " but the lesson at this position is " +
                              std::string(script->state));
        lesson.flag = r.String(item, "flag", entry);
        // An empty flag is kept out of the comparison, so two empty ones are not also reported as
        // a repeat.
        if (!lesson.flag.empty()) r.Unique(flags, lesson.flag, entry, "flag");
        for (const auto& window : r.Array(item, "windows", entry)) {
            if (!window.is_string() || window.get<std::string>().empty())
                r.Fail(entry, "\"windows\" lists window names");
            else
                lesson.windows.push_back(window.get<std::string>());
        }

        // Without a script the list is empty, so the loop over required fields below asks for
        // nothing.
        const std::vector<std::string_view> fields =
            script ? script->fields() : std::vector<std::string_view>{};
        const Data::Json& objects = r.Object(item, "objects", entry);
        for (const auto& [field, value] : objects.items()) {
            const std::string where = entry + ".objects." + field;
            if (script && !Contains(fields, field)) {
                r.Fail(where, std::string(script->state) + " has no field " + field);
                continue;
            }
            Object object = ReadObject(r, field, value, where);
            // The set spans all lessons, and only entries with an arrow go into it. A later entry
            // that gives just the path shares the arrow already made there.
            if (!object.arrow.empty() && !object.path.empty() && !arrowPaths.insert(object.path).second)
                r.Fail(where,
                       "the arrow at " + object.path + " is made twice; name its path alone the second time");
            lesson.objects.push_back(std::move(object));
        }
        // The loop above refuses fields the script does not know; this one finds those it lacks.
        // Together they demand exactly the script's fields.
        for (std::string_view field : fields)
            if (!objects.contains(std::string(field)))
                r.Fail(entry,
                       std::string(script->state) + " needs the object \"" + std::string(field) + "\"");
        c.lessons.push_back(std::move(lesson));
    }
    // Has to come after the last check, or later problems would be lost and Ok would be true too
    // often.
    c._problems = r.Problems();
    return c;
}

// Gives at most one problem per lesson, even when otherFlags holds the same name twice.
std::vector<Data::Problem> TutorialCatalogue::CheckFlags(const std::vector<std::string>& otherFlags) const {
    std::vector<Data::Problem> problems;
    for (const Lesson& lesson : lessons)
        if (std::find(otherFlags.begin(), otherFlags.end(), lesson.flag) != otherFlags.end())
            problems.push_back(
                {File, lesson.entry, "the flag \"" + lesson.flag + "\" is already a flag of the game"});
    return problems;
}
