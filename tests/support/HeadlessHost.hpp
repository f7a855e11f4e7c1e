#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Runtime.hpp"
#include "platform/native/OpenSslCrypto.hpp"
#include "tests/support/MemoryPreferences.hpp"
#include "tests/support/ScriptedServices.hpp"
#include "tests/support/ViewMirror.hpp"

namespace Testing {

// The engine with a fixed frame time, seed and clock, in-memory services, and a mirror of what the
// screen shows. Tests play through it: step frames, tap, click by path, read texts by path.
class HeadlessHost {
public:
    struct Options {
        std::uint64_t seed = 1;
        // One fixed step per frame unless a test wants otherwise.
        double frameTime = 0.02;
        std::int64_t unixTime = 1'700'000'000;
        int sceneLoadFrames = 1;
        std::string mainScene = "Main";
    };

    HeadlessHost();
    explicit HeadlessHost(Options options);
    ~HeadlessHost();
    HeadlessHost(const HeadlessHost&) = delete;
    HeadlessHost& operator=(const HeadlessHost&) = delete;

    Engine::Runtime& Runtime() { return *_runtime; }
    const ViewMirror& View() const { return _mirror; }

    // Services; tests script them directly.
    MemoryPreferences preferences;
    Native::OpenSslCrypto crypto;
    FixedDevice device;
    MemoryRemoteSettings remoteSettings;
    ScriptedAnalytics analytics;
    ScriptedAdverts adverts;
    ScriptedPurchases purchases;
    ScriptedConsentDialog consentDialog;
    RecordedAudio audio;
    ScriptedMobileServices mobileServices;
    ScriptedSocialSdk socialSdk;
    ScriptedTextTransfer textTransfer;

    // --- time ----------------------------------------------------------------------------------
    void Step(int frames = 1);
    // Steps whole frames until at least seconds of frame time have passed.
    void Advance(double seconds);
    // Steps until pred holds; false when maxSeconds passed first.
    bool StepUntil(const std::function<bool()>& pred, double maxSeconds = 30);
    // Moves the world clock (Unix seconds) without running frames.
    void AddWallClock(std::int64_t seconds) { device.now += seconds; }
    double FrameTime() const { return _options.frameTime; }
    std::size_t OpsLastFrame() const { return _opsLastFrame; }

    // --- what the player sees --------------------------------------------------------------------
    const MirrorNode* Node(std::string_view path) const { return _mirror.Find(path); }
    bool Exists(std::string_view path) const { return Node(path) != nullptr; }
    bool Visible(std::string_view path) const;
    // The node's text; for a node without text of its own, the first text below it.
    std::string TextAt(std::string_view path) const;
    bool Interactable(std::string_view path) const;

    // --- what the player does (each is applied in the next frame, which these run) ---------------
    // Clicks the node at the path; false when there is no such node.
    bool Click(std::string_view path);
    // A touch that begins on the world at a reference position and ends the next frame.
    void TapWorld(Engine::Vec2 position);
    // A touch on a node (it reports the node as hit, as the browser does for interface elements).
    bool TapNode(std::string_view path, Engine::Vec2 position = {540, 960});
    void PressKey(std::string_view key);
    bool Type(std::string_view path, std::string_view text);
    void Pause(bool paused);
    void Focus(bool focused);
    // The page goes to the background and comes back after seconds of wall clock: the host's
    // pause/focus events with the clock moved in between and no frames while hidden.
    void Background(std::int64_t seconds);

private:
    void Sync();
    Options _options;
    std::unique_ptr<Engine::Runtime> _runtime;
    ViewMirror _mirror;
    std::size_t _opsLastFrame = 0;
};

} // namespace Testing
