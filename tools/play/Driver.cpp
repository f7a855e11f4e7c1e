#include "tools/play/Driver.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/Log.hpp"
#include "game/flow/FactionManager.hpp"
#include "game/flow/GameManager.hpp"
#include "game/flow/LoadManager.hpp"
#include "game/flow/PlayerBuildings.hpp"
#include "game/player/Player.hpp"
#include "game/soul/FactionSelectWindow.hpp"
#include "game/ui/AskWindow.hpp"
#include "game/ui/WindowsManager.hpp"

namespace Play {

namespace {

using Json = nlohmann::ordered_json;

constexpr double Minute = 60;
// Gold earned by the time the first soul travel is in reach.
constexpr double SoulTravelGold = 1e12;
constexpr const char* FactionWindow = "UI/Windows/FactionSelectWindow";
constexpr const char* AskAccept = "UI/Windows/AskWindow/acceptButton";
// The tutorial as the player meets it: a text holds the screen behind its blocker until its button
// is pressed; a button a lesson shows comes once its text is typed.
constexpr const char* TutorialBlocker = "UI/Windows/clickBlocker";
constexpr const char* TutorialPanel = "UI/TutorialPanel";
constexpr const char* TutorialNext = "UI/TutorialPanel/buttonBar/nextButton";
constexpr double RevealWait = 3;

// Warnings and errors of the game go to standard error and are counted; its trace lines are dropped.
class CountingLog : public Engine::ILogSink {
public:
    explicit CountingLog(int& problems) : _problems(problems), _previous(Engine::Log::SetSink(this)) {}
    ~CountingLog() override { Engine::Log::SetSink(_previous); }
    CountingLog(const CountingLog&) = delete;
    CountingLog& operator=(const CountingLog&) = delete;
    void Write(Engine::LogLevel level, std::string_view message) override {
        if (level == Engine::LogLevel::Info) return;
        ++_problems;
        std::fprintf(stderr, "[%s] %.*s\n", Engine::LogLevelName(level), static_cast<int>(message.size()),
                     message.data());
    }

private:
    int& _problems;
    Engine::ILogSink* _previous;
};

Json OrNull(const std::optional<double>& value) {
    return value ? Json(*value) : Json(nullptr);
}

} // namespace

Driver::Driver(RunOptions options, Strategy& strategy, std::ostream& out)
    : _options(std::move(options)), _strategy(strategy), _out(out) {}

Driver::~Driver() = default;

double Driver::ToDouble(const BigNumber& value) {
    double result = 0;
    for (int i = BigNumber::TopGroup; i >= 0; --i)
        result = result * 1000 + value.Array()[static_cast<std::size_t>(i)];
    return result;
}

// Seconds as written: to the hundredth, so that sums of frame times print alike.
double Driver::Time(double seconds) const {
    return std::round(seconds * 100) / 100;
}

double Driver::Gold() const {
    return ToDouble(_session->GetPlayer().GetCurrencyValue(CurrencyType::NormalCoin));
}

double Driver::TapRate() const {
    return Played() < _tapEnd ? _options.tapsPerSecond : 0;
}

double Driver::Income(CurrencyType currency) {
    if (currency != CurrencyType::NormalCoin) return 0;
    const Player& player = GetPlayer();
    Faction* faction = FactionManager::FindPlayerFaction();
    const double production = faction ? ToDouble(faction->earnPerSecond) : 0;
    // What a gold tap pays (a few taps drop faction coins instead; close enough to choose by).
    const double perTap = 1 + player.GetPoint(PointType::TapProduction) +
                          production * player.GetPoint(PointType::TapProductionOfTotalPct) / 1000.0;
    return production + TapRate() * perTap;
}

void Driver::Line(Json line) {
    _out << line.dump() << '\n';
}

void Driver::Event(std::string_view type, const Json& fields) {
    _firstOfKind.try_emplace(std::string(type), Clock());
    Json line;
    line["type"] = type;
    line["t"] = Time(Clock());
    line["played"] = Time(Played());
    for (const auto& [key, value] : fields.items())
        line[key] = value;
    Line(std::move(line));
}

// --- the run -----------------------------------------------------------------------------------

bool Driver::Run() {
    CountingLog log(_logProblems);
    if (_options.tapsPerSecond < 0 || _options.tapsPerSecond > MaxTapsPerSecond) {
        _error = "taps per second must be between 0 and 25 (a tap takes two frames)";
        return false;
    }
    _session = std::make_unique<Session>(_options.session);
    _sources = MakeActionSources();
    _firstBuilding.assign(FactionManager::BuildingsPerFaction, std::nullopt);
    const double tapMinutes = _options.tapMinutes.value_or(_strategy.DefaultTapMinutes());
    _tapSeconds = _options.tapsPerSecond > 0 ? tapMinutes * Minute : 0;
    _tapEnd = _tapSeconds;
    if (!Begin()) return false;
    _nextTap = Played();

    const double end = _options.hours * 3600;
    const auto& segments = _options.away.segments;
    bool endedAway = false;
    for (std::size_t i = 0; Clock() < end - 1e-9; ++i) {
        if (segments.empty()) {
            PlayFor(end - Clock());
            continue;
        }
        const Schedule::Segment& s = segments[i % segments.size()];
        const double length = std::min(s.seconds, end - Clock());
        endedAway = s.away;
        if (s.away)
            Absence(length);
        else
            PlayFor(length);
    }
    // An absence that reached the end still comes back: its welcome back is part of the run.
    if (endedAway) PlayFor(2);
    CloseWait();
    Summary();
    _session->Leave();
    _finalSave = _session->StoredSave();
    return true;
}

bool Driver::Begin() {
    // A save that does not load would start a new game in its place: that is no run from the save.
    if (_options.session.save && GetPlayer().IsNewRecord()) {
        const auto& report = GetPlayer().LoadReport();
        _error = "the save does not load (" + (report.empty() ? std::string("no record") : report.front()) +
                 "): is --device-id the device it belongs to?";
        return false;
    }
    // Loading ends with the faction's world, or with the faction choice for a new game.
    auto ready = [this] {
        if (!LoadManager::IsGameLoaded()) return false;
        const Player& player = GetPlayer();
        if (player.Data.Faction != FactionType::None) return !FactionManager::Existing()->IsLoadingWorld();
        return Scene().factionSelectWindow->IsOpen();
    };
    if (!WaitFor(ready, 30)) {
        _error = "the game did not finish loading within 30 s of play";
        return false;
    }
    const FactionType playing = GetPlayer().Data.Faction;
    if (playing == FactionType::None) return ChooseFaction();
    if (_options.faction != FactionType::None && _options.faction != playing) {
        _error = "the save plays " + std::string(FactionManager::GetFactionName(playing)) + ", not " +
                 std::string(FactionManager::GetFactionName(_options.faction));
        return false;
    }
    return true;
}

bool Driver::ChooseFaction() {
    if (_options.faction == FactionType::None) {
        _error = "a new game needs a faction (--faction human|elf|undead|orc)";
        return false;
    }
    const std::string button = std::string(FactionWindow) + "/factions/FactionButton[" +
                               std::to_string(static_cast<int>(_options.faction)) + "]";
    UI::Windows::AskWindow* ask = Scene().ui.askWindow;
    if (!Click(button) || !WaitFor([ask] { return ask->IsOpen(); }, 5) || !Click(AskAccept)) {
        _error = "the faction choice did not ask to continue";
        return false;
    }
    UI::Windows::FactionSelectWindow* window = Scene().factionSelectWindow;
    auto chosen = [this, window] {
        return GetPlayer().Data.Faction == _options.faction && !window->IsReloading() &&
               !window->Object().ActiveSelf();
    };
    if (!WaitFor(chosen, 30)) {
        _error = "the faction reload did not end within 30 s of play";
        return false;
    }
    Event("faction", {{"faction", FactionManager::GetFactionName(_options.faction)}});
    return true;
}

void Driver::PlayFor(double seconds) {
    const double end = Played() + seconds;
    while (Played() < end - 1e-9) {
        // Everything that depends on time alone happens at a frame of its own: the minute lines, the
        // taps and the end of tapping, so strategies see the same frames whether frames are skipped.
        const bool tapping = Played() < _tapEnd;
        double boundary = std::min(end, _nextMinute);
        if (tapping) boundary = std::min({boundary, _nextTap, _tapEnd});
        while (Played() < boundary) {
            _session->Advance(boundary);
            Consult();
        }
        if (Played() >= _nextMinute) {
            MinuteLine();
            while (_nextMinute <= Played())
                _nextMinute += Minute;
        }
        if (tapping && Played() >= _nextTap && Played() < _tapEnd) {
            Tap();
            const double period = 1 / _options.tapsPerSecond;
            while (_nextTap <= Played())
                _nextTap += period;
            Consult();
        }
    }
}

void Driver::Absence(double seconds) {
    CloseWait();
    const auto whole = static_cast<std::int64_t>(std::llround(seconds));
    Event("away", {{"seconds", whole}});
    _session->Away(whole);
    // Taps are counted in play: the schedule of taps goes on where it left off.
    _nextTap = std::max(_nextTap, Played());
}

void Driver::NewReign() {
    if (_tapSeconds <= 0) return;
    _tapEnd = Played() + _tapSeconds;
    _nextTap = std::max(_nextTap, Played());
    _laterReign = true;
}

void Driver::StopTappingOnceBuilt() {
    // A later reign taps to get its buildings going, and stops once they earn more than the taps,
    // at most for the strategy's minutes of tapping.
    if (!_laterReign || Played() >= _tapEnd) return;
    Faction* faction = FactionManager::FindPlayerFaction();
    const double production = faction ? ToDouble(faction->earnPerSecond) : 0;
    if (production > Income(CurrencyType::NormalCoin) - production) _tapEnd = Played();
}

void Driver::Tap() {
    _session->TapWorld();
    ++_taps;
}

bool Driver::Click(std::string_view path) {
    ReadTutorial();
    Testing::HeadlessHost& host = Host();
    // A lesson shows its button once its text is typed, a second or so after the event.
    if (host.Exists(path) && !host.Visible(path) && host.Visible(TutorialPanel))
        WaitFor([&host, path] { return host.Visible(path); }, RevealWait);
    return _session->Click(path);
}

void Driver::ReadTutorial() {
    Testing::HeadlessHost& host = Host();
    for (int texts = 0; texts < 100 && host.Visible(TutorialBlocker); ++texts) {
        auto readable = [&host] { return !host.Visible(TutorialBlocker) || host.Visible(TutorialNext); };
        if (!WaitFor(readable, 10)) return;
        if (host.Visible(TutorialNext)) _session->Click(TutorialNext);
    }
}

void Driver::Consult() {
    ReadTutorial();
    // What the frame brought is seen before the strategy spends it, and what it left after.
    TrackWait();
    bool acted = false;
    for (int guard = 0; guard < 10000 && _strategy.Act(*this); ++guard)
        acted = true;
    // Done for now, the player closes the windows and watches the world: an open buildings window
    // keeps its help circles turning, so no frame would be quiet.
    if (acted)
        if (UI::WindowsManager* windows = Scene().ui.windows) windows->HideAllWindows();
    StopTappingOnceBuilt();
    TrackWait();
    if (!_earned1T && ToDouble(GetPlayer().GetFlag("earnedMoney")) >= SoulTravelGold) _earned1T = Clock();
}

// --- offers and purchases ----------------------------------------------------------------------

const std::vector<Offer>& Driver::Offers() {
    // Prices and gains follow the levels, the bonuses and the buy amount, which all show in the
    // production or the purchases; the gold does not change them.
    Faction* faction = FactionManager::FindPlayerFaction();
    const BigNumber production = faction ? faction->earnPerSecond : BigNumber::zero;
    GameManager* gm = GameManager::Existing();
    const BigNumber count = gm ? gm->BuyCount : BigNumber::one;
    if (_offersRead && production == _offersProduction && count == _offersCount &&
        _purchases == _offersPurchases)
        return _offers;
    _offers.clear();
    for (auto& source : _sources)
        source->Offers(*this, _offers);
    for (Offer& o : _offers) {
        o.priceValue = ToDouble(o.price);
        o.gainValue = ToDouble(o.gain);
    }
    _offersRead = true;
    ++_offersVersion;
    _offersProduction = production;
    _offersCount = count;
    _offersPurchases = _purchases;
    return _offers;
}

bool Driver::Take(const Offer& offer) {
    if (!offer.source) return false;
    const BigNumber& gold = GetPlayer().GetCurrencyValue(offer.currency);
    if (offer.kind == _refusedKind && offer.id == _refusedId && gold == _refusedGold) return false;
    const Offer bought = offer; // the offers are read again after the purchase
    if (!bought.source->Take(*this, bought)) {
        _refusedKind = bought.kind;
        _refusedId = bought.id;
        _refusedGold = gold;
        std::fprintf(stderr, "play: buying %s %d (%s) did not go through at %.2f s\n", bought.kind.c_str(),
                     bought.id, bought.name.c_str(), Clock());
        return false;
    }
    ++_purchases;
    _firstOfKind.try_emplace(bought.kind, Clock());
    if (bought.kind == "building" && bought.id >= 0 && bought.id < static_cast<int>(_firstBuilding.size()) &&
        !_firstBuilding[static_cast<std::size_t>(bought.id)])
        _firstBuilding[static_cast<std::size_t>(bought.id)] = Clock();
    Json fields;
    fields["kind"] = bought.kind;
    fields["id"] = bought.id;
    fields["name"] = bought.name;
    if (bought.level >= 0) fields["level"] = bought.level;
    fields["price"] = ToDouble(bought.price);
    fields["gold"] = ToDouble(GetPlayer().GetCurrencyValue(bought.currency));
    Faction* faction = FactionManager::FindPlayerFaction();
    fields["production"] = faction ? ToDouble(faction->earnPerSecond) : 0.0;
    Event("purchase", fields);
    return true;
}

bool Driver::Tend(const Style& style) {
    for (auto& source : _sources)
        if (source->Tend(*this, style)) return true;
    return false;
}

// --- what is written ---------------------------------------------------------------------------

void Driver::TrackWait() {
    const std::vector<Offer>& offers = Offers();
    bool affordable = false;
    for (const Offer& o : offers)
        affordable = affordable || GetPlayer().GetCurrencyValue(o.currency) >= o.price;
    if (!affordable && !offers.empty()) {
        if (!_waitStart) _waitStart = Played();
    } else {
        CloseWait();
    }
}

void Driver::CloseWait() {
    if (!_waitStart) return;
    const double length = Played() - *_waitStart;
    if (length > _longestWait) {
        _longestWait = length;
        _longestWaitAt = *_waitStart;
    }
    _waitStart.reset();
}

void Driver::MinuteLine() {
    Json line;
    line["type"] = "minute";
    line["t"] = Time(Clock());
    line["played"] = Time(Played());
    line["gold"] = Gold();
    Faction* faction = FactionManager::FindPlayerFaction();
    line["production"] = faction ? ToDouble(faction->earnPerSecond) : 0.0;
    line["taps"] = _taps;
    line["purchases"] = _purchases;
    if (const auto next = _strategy.Next()) {
        const double have = ToDouble(GetPlayer().GetCurrencyValue(next->currency));
        const double missing = std::max(0.0, ToDouble(next->price) - have);
        const double income = Income(next->currency);
        Json n;
        n["kind"] = next->kind;
        n["id"] = next->id;
        n["name"] = next->name;
        n["price"] = ToDouble(next->price);
        n["wait"] = missing <= 0 ? Json(0.0) : income > 0 ? Json(Time(missing / income)) : Json(nullptr);
        line["next"] = n;
    } else {
        line["next"] = nullptr;
    }
    Line(std::move(line));
}

void Driver::Summary() {
    Json line;
    line["type"] = "summary";
    line["faction"] = FactionManager::GetFactionName(GetPlayer().Data.Faction);
    line["strategy"] = _strategy.Name();
    line["seed"] = _options.session.seed;
    line["hours"] = _options.hours;
    line["tapsPerSecond"] = _options.tapsPerSecond;
    line["tapMinutes"] = _tapSeconds / Minute;
    line["away"] = _options.away.text;
    line["t"] = Time(Clock());
    line["played"] = Time(Played());
    line["gold"] = Gold();
    Faction* faction = FactionManager::FindPlayerFaction();
    line["production"] = faction ? ToDouble(faction->earnPerSecond) : 0.0;
    line["taps"] = _taps;
    line["purchases"] = _purchases;
    Json levels = Json::array();
    for (int i = 0; i < FactionManager::BuildingsPerFaction; ++i)
        levels.push_back(ToDouble(PlayerBuildings::GetBuildingLevel(i)));
    line["levels"] = levels;
    Json firsts = Json::array();
    for (const auto& t : _firstBuilding)
        firsts.push_back(t ? Json(Time(*t)) : Json(nullptr));
    line["firstBuilding"] = firsts;
    auto first = [this](const char* kind) -> std::optional<double> {
        auto it = _firstOfKind.find(kind);
        if (it == _firstOfKind.end()) return std::nullopt;
        return Time(it->second);
    };
    line["firstUpgrade"] = OrNull(first("upgrade"));
    line["firstSoulTravel"] = OrNull(first("soulTravel"));
    line["earned1T"] = OrNull(_earned1T ? std::optional<double>(Time(*_earned1T)) : std::nullopt);
    line["longestWait"] = Time(_longestWait);
    line["longestWaitFrom"] = Time(_longestWaitAt);
    line["logProblems"] = _logProblems;
    Line(std::move(line));
}

} // namespace Play
