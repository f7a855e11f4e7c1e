#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/player/FactionType.hpp"
#include "game/player/PlayerData.hpp"
#include "tools/play/ActionSource.hpp"
#include "tools/play/Schedule.hpp"
#include "tools/play/Session.hpp"
#include "tools/play/Strategy.hpp"

namespace UI {
class UIWindow;
}

namespace Play {

struct RunOptions {
    // The faction a new game chooses; None plays the faction of the save.
    FactionType faction = FactionType::None;
    // Length of the run on the world's clock: play and absences.
    double hours = 4;
    std::uint64_t seed = 1;
    double tapsPerSecond = 5;
    // Minutes of tapping from the start; the strategy's own when not set.
    std::optional<double> tapMinutes;
    // Absences; none when empty.
    Schedule away;
    Session::Options session;
};

// One run: the game in a session, played by a strategy, written as JSON lines (one per minute of
// play, one per event, a summary at the end). Strategies and action sources act through it.
class Driver {
public:
    // A tap takes two frames (the finger goes down, then up), so no more than this many fit a second.
    static constexpr double MaxTapsPerSecond = 25;

    Driver(RunOptions options, Strategy& strategy, std::ostream& out);
    ~Driver();

    // Plays the whole run; false, with Error() saying why, when it could not be played as asked.
    bool Run();
    const std::string& Error() const { return _error; }
    // The store's save text after the run (the player left the game at its end).
    const std::optional<std::string>& FinalSave() const { return _finalSave; }
    Session& GetSession() { return *_session; }

    // --- for strategies and action sources -----------------------------------------------------
    ::Game::MainScene& Scene() { return _session->Scene(); }
    Testing::HeadlessHost& Host() { return _session->Host(); }
    const Player& GetPlayer() { return _session->GetPlayer(); }
    double Played() const { return _session->Played(); }
    double Clock() const { return _session->Clock(); }
    // Clicks the node at the path as the player would: a tutorial text that holds the screen is
    // read and its button pressed first, and a button a lesson is about to show gets the moment it
    // takes to appear. False when there is no such node.
    bool Click(std::string_view path);
    // Plays on (without tapping) until pred holds, at most maxSeconds.
    bool WaitFor(const std::function<bool()>& pred, double maxSeconds) {
        return _session->AdvanceUntil(pred, maxSeconds);
    }
    // Whether the button takes clicks. A row shows the gold (and cooldown) of its last refresh until
    // its next tick, under a second: once the price is paid for, the button gets that moment.
    bool ReadyToClick(const std::string& button, bool paidFor) {
        if (!Host().Interactable(button) && paidFor)
            WaitFor([this, &button] { return Host().Interactable(button); }, 1.1);
        return Host().Interactable(button);
    }
    // Every source's offers, as the game shows them now.
    const std::vector<Offer>& Offers();
    // Changes whenever the offers were read again.
    std::uint64_t OffersVersion() {
        Offers();
        return _offersVersion;
    }
    // Buys the offer through its source and writes the purchase; false when nothing was bought.
    bool Take(const Offer& offer);
    // Lets every source do what is ready; true when one did something.
    bool Tend(const Style& style);
    // Writes an event line: the fields after "type", "t" (the clock) and "played".
    void Event(std::string_view type, const nlohmann::ordered_json& fields);
    // Gold (or another currency) the player gains per second now, taps included.
    double Income(CurrencyType currency);
    double TapRate() const;
    double Gold() const;
    // Gold per second the buildings produce now.
    double Production() const;
    // What a tap on the world pays in gold now.
    double GoldPerTap() const;
    // How the strategy plays besides buying.
    Style GetStyle() const { return _strategy.GetStyle(); }
    // Opens a game window from its task-bar button unless it is open, and plays on until it is open
    // and ready() holds; false when it did not open (another window in the way, no button).
    bool OpenWindow(UI::UIWindow& window, std::string_view taskButton,
                    const std::function<bool()>& ready = nullptr);
    // Answers yes to the question the ask window is opening with, and plays on until it is gone.
    bool AcceptQuestion();
    // Gold spent on purchases of that kind so far, and on all of them.
    double Spent(const std::string& kind) const;
    double SpentGold() const { return _spentGold; }
    // A decision of the bot that waits for a time (mana to come back): a frame at that many seconds of
    // play is run and the strategy consulted, whether frames are skipped or not.
    void WakeAt(double played);
    std::uint64_t Purchases() const { return _purchases; }
    // A new reign after a soul reset starts from nothing: the strategy taps again (for its minutes
    // of tapping at most) until the buildings earn more than the taps.
    void NewReign();
    // The purchase the strategy is saving for, if any.
    std::optional<Offer> Target() const { return _strategy.Next(); }

    static double ToDouble(const BigNumber& value);

private:
    bool Begin();
    bool ChooseFaction();
    void PlayFor(double seconds);
    void Absence(double seconds);
    void Consult();
    // Reads every tutorial text that holds the screen (its blocker up) and presses its button.
    void ReadTutorial();
    void StopTappingOnceBuilt();
    void Tap();
    void MinuteLine();
    void Summary();
    void TrackWait();
    void CloseWait();
    void Line(nlohmann::ordered_json line);
    double Time(double seconds) const;
    int RecordOf(const Offer& offer);
    void TrackReach();
    std::uint64_t SourcesVersion();
    // Changes with every frame (run or skipped), absence and act of the bot.
    std::pair<std::uint64_t, std::uint64_t> Stamp() const;

    RunOptions _options;
    Strategy& _strategy;
    std::ostream& _out;
    std::unique_ptr<Session> _session;
    std::vector<std::unique_ptr<ActionSource>> _sources;
    std::string _error;
    std::optional<std::string> _finalSave;

    // Offers are read again when what they depend on changed.
    std::vector<Offer> _offers, _previousOffers;
    bool _offersRead = false;
    std::uint64_t _offersVersion = 0;
    std::pair<std::uint64_t, std::uint64_t> _offersStamp;
    std::uint64_t _epoch = 0;
    BigNumber _offersProduction, _offersCount;
    std::uint64_t _offersPurchases = ~std::uint64_t{0};
    std::uint64_t _offersSources = 0;
    double _offersTapRate = -1;
    // A purchase that did not go through is not tried again until its currency changes.
    std::optional<Offer> _refused;
    BigNumber _refusedGold;

    // Every purchase other than a building's level that was ever offered: when it was first
    // offered, first in reach (its price at most a minute of income; for coins, held) and bought.
    struct Record {
        std::string kind, slot, name;
        int id = 0;
        std::optional<double> offered, reach, bought;
    };
    std::vector<Record> _records;
    std::map<std::tuple<std::string, std::string, int>, int> _recordIndex;
    std::size_t _unreached = 0;
    std::uint64_t _reachVersion = 0;
    std::array<BigNumber, PlayerData::CurrencyCount> _reachWallet;
    std::map<std::string, double> _spent;
    double _spentGold = 0;
    std::vector<double> _wakes;

    double _tapEnd = 0;
    double _tapSeconds = 0;
    bool _laterReign = false;
    double _nextTap = 0;
    double _nextMinute = 60;
    std::uint64_t _taps = 0;
    std::uint64_t _purchases = 0;
    std::map<std::string, double> _firstOfKind;
    std::vector<std::optional<double>> _firstBuilding;
    // 1 T gold earned in all, held, and held with the last building built (the soul travel).
    std::optional<double> _earned1T;
    std::optional<double> _waitStart;
    double _longestWait = 0;
    double _longestWaitAt = 0;
    int _logProblems = 0;
};

} // namespace Play
