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
#include "game/ui/UIWindow.hpp"
#include "game/ui/WindowsManager.hpp"

namespace Play {

namespace {

using Json = nlohmann::ordered_json;

constexpr double Minute = 60;
// The gold the first soul travel asks to be held; the run notes when 1 T had been earned in all.
constexpr double SoulTravelGold = 1e12;
// A purchase is in reach once its price is at most this many seconds of income.
constexpr double ReachSeconds = 60;
// Of every tap, this share tries a faction-coin drop (the rest pay gold).
constexpr double CoinTryShare = 0.2;
constexpr const char* FactionWindow = "UI/Windows/FactionSelectWindow";
constexpr const char* AskAccept = "UI/Windows/AskWindow/acceptButton";
// The tutorial as the player meets it: a text holds the screen behind its blocker until its button
// is pressed; a button a lesson shows comes once its text is typed.
constexpr const char* TutorialBlocker = "UI/Windows/clickBlocker";
constexpr const char* TutorialPanel = "UI/TutorialPanel";
constexpr const char* TutorialNext = "UI/TutorialPanel/buttonBar/nextButton";
constexpr double RevealWait = 3;

bool IsGold(CurrencyType currency) {
    return currency == CurrencyType::NormalCoin;
}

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

double Driver::Production() const {
    Faction* faction = FactionManager::FindPlayerFaction();
    return faction ? ToDouble(faction->earnPerSecond) : 0;
}

double Driver::GoldPerTap() const {
    const Player& player = _session->GetPlayer();
    return 1 + player.GetPoint(PointType::TapProduction) +
           Production() * player.GetPoint(PointType::TapProductionOfTotalPct) / 1000.0;
}

double Driver::Income(CurrencyType currency) {
    const Player& player = GetPlayer();
    // The bot's taps and the auto-tapper's.
    const double taps = TapRate() + std::max(0, player.GetPoint(PointType::AutoTapPerSecond));
    // What a gold tap pays (a few taps drop faction coins instead; close enough to choose by).
    if (IsGold(currency)) return Production() + taps * GoldPerTap();
    if (currency == FactionManager::GetFactionCurrency(player.Data.Faction))
        return taps * CoinTryShare * std::max(0, player.GetPoint(PointType::FactionCoinDrop)) / 1000.0;
    return 0;
}

void Driver::WakeAt(double played) {
    if (played <= Played()) return;
    _wakes.insert(std::upper_bound(_wakes.begin(), _wakes.end(), played), played);
}

double Driver::Spent(const std::string& kind) const {
    auto it = _spent.find(kind);
    return it == _spent.end() ? 0 : it->second;
}

bool Driver::OpenWindow(UI::UIWindow& window, std::string_view taskButton,
                        const std::function<bool()>& ready) {
    auto done = [&window, &ready] { return window.IsOpen() && (!ready || ready()); };
    if (done()) return true;
    using State = UI::UIWindow::State;
    // Another window that opened may be closing this one: it can be opened again once closed.
    if (window.GetState() == State::Closing &&
        !WaitFor([&window] { return window.GetState() == State::Closed; }, 2))
        return false;
    if (window.GetState() == State::Closed && !Click(taskButton)) return false;
    // Rows are made a moment after a window first opens.
    return WaitFor(done, 5);
}

bool Driver::AcceptQuestion() {
    UI::Windows::AskWindow* ask = Scene().ui.askWindow;
    if (!ask || !WaitFor([ask] { return ask->IsOpen(); }, 5) || !Click(AskAccept)) return false;
    // A question asked while this one is closing would be dropped.
    return WaitFor([ask] { return ask->GetState() == UI::UIWindow::State::Closed; }, 5);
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
            // A wake-up the strategy asked for meanwhile is a boundary too.
            while (!_wakes.empty() && _wakes.front() <= Played())
                _wakes.erase(_wakes.begin());
            _session->Advance(_wakes.empty() ? boundary : std::min(boundary, _wakes.front()));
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
    const auto waitStamp = Stamp();
    const double waitTapRate = TapRate();
    bool acted = false;
    for (int round = 0; round < 100; ++round) {
        bool actedNow = false;
        for (int guard = 0; guard < 10000 && _strategy.Act(*this); ++guard)
            actedNow = true;
        // Done for now, the player closes the windows and watches the world (during the buildings
        // lesson an open buildings window keeps its help circles turning: no frame is quiet).
        if (actedNow) {
            if (UI::WindowsManager* windows = Scene().ui.windows) windows->HideAllWindows();
            ++_epoch;
            acted = true;
        }
        const double tapRate = TapRate();
        StopTappingOnceBuilt();
        // Closed windows and the end of tapping change what the strategy sees (the offers follow the
        // buttons shown): it looks again now, not at whichever frame runs next, which would make a
        // run that skips frames decide later than one that runs them all.
        if (!actedNow && TapRate() == tapRate) break;
    }
    // Unchanged since the first look (no act, no frame, the same taps): the same answer.
    if (acted || Stamp() != waitStamp || TapRate() != waitTapRate) TrackWait();
    if (!_earned1T && ToDouble(GetPlayer().GetFlag("earnedMoney")) >= SoulTravelGold) _earned1T = Clock();
}

// --- offers and purchases ----------------------------------------------------------------------

std::pair<std::uint64_t, std::uint64_t> Driver::Stamp() const {
    return {_session->Host().Runtime().FrameCount(), _epoch + _session->Absences()};
}

const std::vector<Offer>& Driver::Offers() {
    // Nothing in the game changes without a frame, run or skipped, or an act of the bot: what was
    // read since then still holds (the taps' rate is the bot's own, and is checked).
    const double tapRate = TapRate();
    if (_offersRead && Stamp() == _offersStamp && tapRate == _offersTapRate) return _offers;
    _offersStamp = Stamp();
    // Prices and gains follow the levels, the bonuses and the buy amount, which all show in the
    // production or the purchases; the gold does not change them.
    Faction* faction = FactionManager::FindPlayerFaction();
    const BigNumber production = faction ? faction->earnPerSecond : BigNumber::zero;
    GameManager* gm = GameManager::Existing();
    const BigNumber count = gm ? gm->BuyCount : BigNumber::one;
    // The gains of tap upgrades follow the taps; what the sources show besides, their versions.
    const std::uint64_t sources = SourcesVersion();
    if (_offersRead && production == _offersProduction && count == _offersCount &&
        _purchases == _offersPurchases && sources == _offersSources && tapRate == _offersTapRate)
        return _offers;
    // Offers mostly come back in the same order: the record found last time at the same place is
    // taken when it is the same purchase.
    _previousOffers.swap(_offers);
    _offers.clear();
    for (auto& source : _sources)
        source->Offers(*this, _offers);
    for (std::size_t i = 0; i < _offers.size(); ++i) {
        Offer& o = _offers[i];
        o.priceValue = ToDouble(o.price);
        if (o.gain > BigNumber::zero) o.gainValue = ToDouble(o.gain);
        if (o.kind == "building")
            o.record = -1;
        else if (i < _previousOffers.size() && _previousOffers[i].record >= 0 && _previousOffers[i].Same(o))
            o.record = _previousOffers[i].record;
        else
            o.record = RecordOf(o);
    }
    _offersRead = true;
    ++_offersVersion;
    _offersProduction = production;
    _offersCount = count;
    _offersPurchases = _purchases;
    _offersSources = sources;
    _offersTapRate = tapRate;
    return _offers;
}

std::uint64_t Driver::SourcesVersion() {
    std::uint64_t version = 0;
    for (auto& source : _sources)
        version = version * 1'000'003 + source->Version(*this);
    return version;
}

int Driver::RecordOf(const Offer& offer) {
    auto [it, added] =
        _recordIndex.try_emplace({offer.kind, offer.slot, offer.id}, static_cast<int>(_records.size()));
    if (added) {
        Record r;
        r.kind = offer.kind;
        r.slot = offer.slot;
        r.name = offer.name;
        r.id = offer.id;
        r.offered = Clock();
        _records.push_back(std::move(r));
        ++_unreached;
    }
    return it->second;
}

void Driver::TrackReach() {
    // What is in reach follows the offers, the income they show and the wallet.
    if (_unreached == 0 || (_reachVersion == _offersVersion && _reachWallet == GetPlayer().Currencies))
        return;
    _reachVersion = _offersVersion;
    _reachWallet = GetPlayer().Currencies;
    const double goldIncome = Income(CurrencyType::NormalCoin);
    for (const Offer& o : _offers) {
        if (o.record < 0) continue;
        Record& r = _records[static_cast<std::size_t>(o.record)];
        if (r.reach) continue;
        const bool inReach = IsGold(o.currency) ? o.priceValue <= ReachSeconds * goldIncome ||
                                                      GetPlayer().GetCurrencyValue(o.currency) >= o.price
                                                : GetPlayer().GetCurrencyValue(o.currency) >= o.price;
        if (!inReach) continue;
        r.reach = Clock();
        --_unreached;
    }
}

bool Driver::Take(const Offer& offer) {
    if (!offer.source) return false;
    // A source may act on the game between frames (a window closed by hand): read it all again.
    ++_epoch;
    const BigNumber gold = GetPlayer().GetCurrencyValue(offer.currency);
    if (_refused && _refused->Same(offer) && gold == _refusedGold) return false;
    const Offer bought = offer; // the offers are read again after the purchase
    if (!bought.source->Take(*this, bought)) {
        _refused = bought;
        _refusedGold = gold;
        std::fprintf(stderr, "play: buying %s %d (%s) did not go through at %.2f s\n", bought.kind.c_str(),
                     bought.id, bought.name.c_str(), Clock());
        return false;
    }
    ++_purchases;
    _firstOfKind.try_emplace(bought.kind, Clock());
    if (IsGold(bought.currency)) {
        _spent[bought.kind] += bought.priceValue;
        _spentGold += bought.priceValue;
    }
    if (bought.record >= 0 && static_cast<std::size_t>(bought.record) < _records.size()) {
        Record& r = _records[static_cast<std::size_t>(bought.record)];
        if (!r.bought) r.bought = Clock();
        if (!r.reach) {
            r.reach = Clock();
            --_unreached;
        }
    }
    if (bought.kind == "building" && bought.id >= 0 && bought.id < static_cast<int>(_firstBuilding.size()) &&
        !_firstBuilding[static_cast<std::size_t>(bought.id)])
        _firstBuilding[static_cast<std::size_t>(bought.id)] = Clock();
    Json fields;
    fields["kind"] = bought.kind;
    if (!bought.slot.empty()) fields["slot"] = bought.slot;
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
        if (source->Tend(*this, style)) {
            ++_epoch;
            return true;
        }
    return false;
}

// --- what is written ---------------------------------------------------------------------------

void Driver::TrackWait() {
    const std::vector<Offer>& offers = Offers();
    TrackReach();
    // Gold is what every player earns all the time: a wait is a stretch with no gold purchase
    // affordable (coins come in steps and are spent at once).
    bool affordable = false, any = false;
    const BigNumber& gold = GetPlayer().GetCurrencyValue(CurrencyType::NormalCoin);
    for (const Offer& o : offers) {
        if (!IsGold(o.currency)) continue;
        any = true;
        affordable = affordable || gold >= o.price;
    }
    if (!affordable && any) {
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
    line["firstTalent"] = OrNull(first("talent"));
    line["firstUnit"] = OrNull(first("unit"));
    line["firstSkill"] = OrNull(first("skill"));
    line["firstCast"] = OrNull(first("cast"));
    line["firstExpedition"] = OrNull(first("send"));
    line["firstArtefact"] = OrNull(first("chest"));
    line["firstEnchant"] = OrNull(first("enchant"));
    line["firstSoulTravel"] = OrNull(first("soulTravel"));
    auto at = [this](const std::optional<double>& t) {
        return OrNull(t ? std::optional<double>(Time(*t)) : std::nullopt);
    };
    line["earned1T"] = at(_earned1T);
    line["longestWait"] = Time(_longestWait);
    line["longestWaitFrom"] = Time(_longestWaitAt);
    for (auto& source : _sources)
        source->Summarise(*this, line);
    Json records = Json::array();
    for (const Record& r : _records) {
        Json j;
        j["kind"] = r.kind;
        if (!r.slot.empty()) j["slot"] = r.slot;
        j["id"] = r.id;
        j["name"] = r.name;
        j["offered"] = at(r.offered);
        j["reach"] = at(r.reach);
        j["bought"] = at(r.bought);
        records.push_back(std::move(j));
    }
    line["offers"] = std::move(records);
    line["logProblems"] = _logProblems;
    Line(std::move(line));
}

} // namespace Play
