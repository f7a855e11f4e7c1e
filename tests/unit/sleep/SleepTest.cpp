// A host that sleeps through quiet frames (Engine::FrameSleep) shows exactly what a host that runs
// every frame shows: the same view ops at the same frames and game times, over ten minutes of a
// world with taps, windows and purchases.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/FrameSleep.hpp"
#include "engine/FrameTimer.hpp"
#include "engine/Runtime.hpp"
#include "game/consent/PrivacyConsent.hpp"
#include "game/player/Player.hpp"
#include "game/player/SaveCodec.hpp"
#include "game/scene/MainScene.hpp"
#include "tests/support/HeadlessHost.hpp"

using namespace Testing;

namespace {

// A browser's display frame.
constexpr double DisplayFrame = 1.0 / 60;
constexpr std::uint64_t TenMinutes = 10 * 60 * 60;
// The host looks at most 10 s ahead.
constexpr int Limit = 600;

struct Shown {
    std::uint64_t frame;
    double time;
    std::vector<std::uint8_t> ops;
    bool operator==(const Shown&) const = default;
};

struct Shows {
    std::vector<Shown> shown;
    std::uint64_t framesRun = 0;
    std::string gold;
    std::int32_t cooldownLeft = 0;
};

// One game in a headless host: an Orc player with a few buildings and a spell, consent given, and
// a mirror of what the screen shows.
class World {
public:
    World() {
        PrivacyConsent::Reset();
        host.preferences.Put(PrivacyConsent::PolicyPrefsKey(), R"({"advertising":2,"wasConsentShown":true})");
        PlayerData data;
        data.Faction = FactionType::Orc;
        data.BuildingsCount[0].data = BigNumber::From(7);
        data.BuildingsCount[1].data = BigNumber::From(2);
        // Golden Touch learned: cast, it drains mana and runs a cooldown and a duration.
        data.Skills[0].data[1].data = BigNumber::From(1);
        host.preferences.Put(Player::GameKey, SaveCodec::Encode(data, host.crypto, host.device.identifier));
        scene = Game::BuildMainScene(host.Runtime());
        Take(nullptr);
    }
    ~World() { PrivacyConsent::Reset(); }

    Shows Stepped() {
        Shows run;
        const Script script = MakeScript();
        while (Rt().FrameCount() < TenMinutes) {
            Act(script, Rt().FrameCount() + 1);
            RunFrame(run);
        }
        run.gold = Gold();
        run.cooldownLeft = scene.player->GetAffectLeftDuration(AffectType::TapMeTheMoneyCooldown);
        return run;
    }

    // As the web host does it: after each frame ask how long nothing is due, sleep until the frame
    // that is due or until the player does something, then skip the quiet frames and run one.
    Shows Sleeping() {
        Shows run;
        const Script script = MakeScript();
        Engine::FrameSleep sleep;
        while (Rt().FrameCount() < TenMinutes) {
            const std::uint64_t last = Rt().FrameCount();
            const int quiet = sleep.Begin(Rt(), DisplayFrame, Limit);
            // The frame to run: the one that is due, or the next one with input.
            std::uint64_t wake = last + static_cast<std::uint64_t>(quiet) + 1;
            if (auto it = script.upper_bound(last); it != script.end() && it->first < wake) wake = it->first;
            wake = std::min(wake, TenMinutes);
            const int skipped = sleep.Wake(Rt(), static_cast<double>(wake - 1 - last) * DisplayFrame);
            EXPECT_EQ(Rt().FrameCount(), wake - 1) << "skipped " << skipped << " of " << quiet;
            Act(script, wake);
            RunFrame(run);
        }
        run.gold = Gold();
        run.cooldownLeft = scene.player->GetAffectLeftDuration(AffectType::TapMeTheMoneyCooldown);
        return run;
    }

private:
    // What the player does, by the frame before which it happens.
    using Script = std::multimap<std::uint64_t, std::function<void()>>;
    static constexpr const char* BuyButton =
        "UI/Windows/BuildingsWindow/scroll/listContener/BuildingItem[0]/buyButton";
    static constexpr const char* CastButton =
        "UI/Windows/SkillWindow/scroll/listParent/SkillItem[1]/buttons/useButton";

    Engine::Runtime& Rt() { return host.Runtime(); }
    std::string Gold() { return scene.player->GetCurrencyValue(CurrencyType::NormalCoin).ToString(); }

    Script MakeScript() {
        Script s;
        auto at = [](double seconds) { return static_cast<std::uint64_t>(seconds * 60); };
        for (double t = 20; t < 600; t += 45) {
            for (std::uint64_t i = 0; i < 3; ++i) {
                s.emplace(at(t) + 7 * i, [this] { Rt().PointerDown(5, true, {540, 900}, 0); });
                s.emplace(at(t) + 7 * i + 1, [this] { Rt().PointerUp(5, {540, 900}); });
            }
        }
        // The lessons end, the buildings window opens, the first building is bought twice a
        // second apart, and the window closes.
        s.emplace(at(60), [this] { Rt().KeyDown("u"); });
        s.emplace(at(100), [this] { Click("UI/Taskbar/buttons/buildingBtn"); });
        s.emplace(at(103), [this] { Click(BuyButton); });
        s.emplace(at(104), [this] { Click(BuyButton); });
        s.emplace(at(300), [this] { Click("UI/Windows/BuildingsWindow/closeButton"); });
        // The windows with refreshes of their own: mana and cooldowns, the expedition, the offers.
        s.emplace(at(320), [this] { Click("UI/Taskbar/buttons/spellBtn"); });
        s.emplace(at(325), [this] { Click(CastButton); });
        s.emplace(at(380), [this] { Click("UI/Windows/SkillWindow/closeButton"); });
        s.emplace(at(420), [this] { Click("UI/Taskbar/buttons/unitsBtn"); });
        s.emplace(at(470), [this] { Click("UI/Windows/UnitWindow/closeButton"); });
        s.emplace(at(490), [this] { Click("UI/Taskbar/buttons/upgradeBtn"); });
        s.emplace(at(540), [this] { Click("UI/Windows/UpgradeWindow/closeButton"); });
        return s;
    }

    void Act(const Script& script, std::uint64_t frame) {
        for (auto [it, end] = script.equal_range(frame); it != end; ++it)
            it->second();
    }

    void Click(const std::string& path) {
        const MirrorNode* n = view.Find(path);
        ASSERT_NE(n, nullptr) << path;
        Rt().Click(n->id);
    }

    // Hands the ops written so far to the mirror, noting them when run is given.
    void Take(Shows* run) {
        const auto& bytes = Rt().Ops().Bytes();
        if (!bytes.empty()) {
            if (run) run->shown.push_back({Rt().FrameCount(), Rt().Time(), bytes});
            EXPECT_TRUE(view.Apply(bytes.data(), bytes.size()));
        }
        Rt().Ops().Clear();
    }

    void RunFrame(Shows& run) {
        Rt().Frame(DisplayFrame);
        ++run.framesRun;
        Take(&run);
    }

    HeadlessHost host;
    Game::MainScene scene;
    ViewMirror view;
};

TEST(SleepTest, SleepingThroughQuietFramesShowsWhatRunningEveryFrameShows) {
    Shows stepped, sleeping;
    {
        World world;
        stepped = world.Stepped();
    }
    {
        World world;
        sleeping = world.Sleeping();
    }
    ASSERT_EQ(stepped.framesRun, TenMinutes);
    // The world changed on screen every second and the purchases went through.
    EXPECT_GT(stepped.shown.size(), 600u);
    ASSERT_EQ(sleeping.shown.size(), stepped.shown.size());
    for (std::size_t i = 0; i < stepped.shown.size(); ++i) {
        ASSERT_EQ(sleeping.shown[i].frame, stepped.shown[i].frame) << "view change " << i;
        ASSERT_EQ(sleeping.shown[i].time, stepped.shown[i].time) << "view change " << i;
        ASSERT_EQ(sleeping.shown[i].ops, stepped.shown[i].ops) << "view change " << i;
    }
    EXPECT_EQ(sleeping.gold, stepped.gold);
    // The spell was cast, and its cooldown counted down alike.
    EXPECT_GT(stepped.cooldownLeft, 0);
    EXPECT_EQ(sleeping.cooldownLeft, stepped.cooldownLeft);
    // At rest the host slept: it ran a small part of the frames.
    EXPECT_LT(sleeping.framesRun * 10, stepped.framesRun) << sleeping.framesRun << " frames run";
}

// A component that acts once a second, counted as the game's managers count.
struct Ticker : Engine::Component {
    float timer = 0;
    int ticks = 0;
    void Update() override {
        if (Engine::FrameTimer::Tick(timer, GetRuntime().DeltaTime(), 1.0f)) ++ticks;
    }
    int QuietFrames(float dt, int limit) const override {
        return Engine::FrameTimer::QuietFrames(timer, dt, 1.0f, limit);
    }
    void SkipFrames(int frames, float dt) override { Engine::FrameTimer::Skip(timer, dt, frames); }
};

// The frame that is due is never skipped however late the host wakes, an early wake skips only the
// frames that passed, and ops the host has not taken keep it awake.
TEST(SleepTest, WakingSkipsOnlyQuietFramesThatPassed) {
    HeadlessHost::Options options;
    options.frameTime = DisplayFrame;
    HeadlessHost host(options);
    Engine::Runtime& rt = host.Runtime();
    auto& ticker = *rt.CreateObject("Ticker").AddComponent<Ticker>();
    // A fixed step has run, so the engine knows the ticker has none.
    host.Step(2);
    Engine::FrameSleep sleep;

    const int quiet = sleep.Begin(rt, DisplayFrame, Limit);
    // The tick falls in about the 60th frame.
    EXPECT_GT(quiet, 50);
    EXPECT_LT(quiet, 60);
    EXPECT_EQ(sleep.Wake(rt, 10.5 * DisplayFrame), 10);
    EXPECT_EQ(rt.FrameCount(), 12u);
    EXPECT_EQ(sleep.Wake(rt, 5 * DisplayFrame), 0) << "a second wake without a new sleep skips nothing";

    EXPECT_EQ(sleep.Begin(rt, DisplayFrame, Limit), quiet - 10);
    EXPECT_EQ(sleep.Wake(rt, 3600), quiet - 10) << "an hour late still runs the due frame";
    EXPECT_EQ(ticker.ticks, 0);
    host.Step();
    EXPECT_EQ(ticker.ticks, 1);

    rt.Ops().Op(Engine::ViewOp::SetActive, ticker.Object().Id());
    rt.Ops().U8(1);
    EXPECT_EQ(sleep.Begin(rt, DisplayFrame, Limit), 0) << "ops not yet shown";
    rt.Ops().Clear();
    rt.PointerDown(1, true, {1, 1}, 0);
    EXPECT_EQ(sleep.Begin(rt, DisplayFrame, Limit), 0) << "input waiting";
}

} // namespace
