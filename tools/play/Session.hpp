#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/player/FactionType.hpp"
#include "game/scene/MainScene.hpp"
#include "tests/support/HeadlessHost.hpp"
#include "tools/play/AutosaveCipher.hpp"

namespace Play {

// The real main scene in a headless host with fixed frames, seed and start clock. The world's clock
// follows the game: it moves with every frame played and with every absence.
class Session {
public:
    // One frame lasts this long: one fixed step per frame.
    static constexpr double FrameTime = 0.02;

    struct Options {
        std::uint64_t seed = 1;
        // The world's clock at the start (a loaded save starts when its player left, if later).
        std::int64_t unixTime = 1'700'000'000;
        std::string deviceId = "thornvale-play-device-0123456789ab";
        // The stored save the game starts from; a new game when empty.
        std::optional<std::string> save;
        // Skip frames in which nothing but counting time happens (same state as stepping).
        bool skip = true;
        // Seal every autosave with the real cipher, not only the last save (slower, same play).
        bool sealAutosaves = false;
    };

    explicit Session(Options options);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    Testing::HeadlessHost& Host() { return *_host; }
    Game::MainScene& Scene() { return _scene; }
    Player& GetPlayer() { return *_scene.player; }

    // Seconds on the world's clock since the session began: play and absences.
    double Clock() const;
    // Seconds of play (frames run) since the session began.
    double Played() const;
    std::uint64_t FramesRun() const { return _frames; }
    std::uint64_t FramesSkipped() const { return _skipped; }
    // Absences and leaves so far: the game acts on them without a frame.
    std::uint64_t Absences() const { return _absences; }

    // One frame, always run.
    void Step();
    // Runs the next frame before `end` (seconds of play), first skipping the quiet frames before it
    // when the session skips; never passes the first frame at or after `end`. Running every frame
    // and skipping stop at the same frame in the same state.
    void Advance(double end);
    // Advances until pred() holds after a frame that was run, at most maxSeconds; false when it
    // never did.
    bool AdvanceUntil(const std::function<bool()>& pred, double maxSeconds);

    // Player actions, each applied in the next frame (which they run).
    bool Click(std::string_view path);
    void TapWorld();
    // The page goes to the background for that long: pause and focus lost, the clock moves, the
    // page comes back (resume, focus).
    void Away(std::int64_t seconds);
    // The player leaves the game (the page is hidden): the record is written as the browser would.
    void Leave();
    // The text the store holds under the save key, if any.
    std::optional<std::string> StoredSave() const;

private:
    void FollowClock();
    // The frames from the next one on that read the clock the next one reads.
    int FramesOnThisSecond() const;
    Options _options;
    std::unique_ptr<Testing::HeadlessHost> _host;
    std::unique_ptr<AutosaveCipher> _cipher;
    Game::MainScene _scene;
    std::int64_t _awaySeconds = 0;
    std::uint64_t _frames = 0;
    std::uint64_t _skipped = 0;
    std::uint64_t _absences = 0;
};

} // namespace Play
