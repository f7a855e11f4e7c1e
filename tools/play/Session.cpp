#include "tools/play/Session.hpp"

#include <algorithm>
#include <cmath>

#include "game/consent/PrivacyConsent.hpp"
#include "game/player/Player.hpp"
#include "game/player/SaveCodec.hpp"

namespace Play {

namespace {
Testing::HeadlessHost::Options HostOptions(const Session::Options& o) {
    Testing::HeadlessHost::Options h;
    h.seed = o.seed;
    h.frameTime = Session::FrameTime;
    h.unixTime = o.unixTime;
    return h;
}
} // namespace

Session::Session(Options options) : _options(std::move(options)) {
    // Each game keeps its consent state for itself; a second session in one process starts afresh.
    PrivacyConsent::Reset();
    // A save goes on from where it was left: the clock starts when its player left, if later.
    if (_options.save) {
        Native::OpenSslCrypto crypto;
        const auto decoded = SaveCodec::Decode(*_options.save, crypto, _options.deviceId);
        if (decoded.data)
            _options.unixTime = std::max<std::int64_t>(_options.unixTime, decoded.data->LastPlayedTime);
    }
    _host = std::make_unique<Testing::HeadlessHost>(HostOptions(_options));
    _host->device.identifier = _options.deviceId;
    // A player's phone, not a development build: no development shortcuts or refreshes.
    _host->device.development = false;
    if (_options.save) _host->preferences.Put(Player::GameKey, *_options.save);
    _scene = Game::BuildMainScene(_host->Runtime());
    // The record is loaded by now, through the real cipher; the autosaves go through this one.
    _cipher = std::make_unique<AutosaveCipher>(_host->crypto);
    _cipher->sealing = _options.sealAutosaves;
    _host->Runtime().GetServices().crypto = _cipher.get();
    _host->Runtime().SetClockFollowsSkips(true);
    // A first start asks for the privacy consent: the player accepts it, advertising declined.
    if (!_host->consentDialog.pending.empty())
        _host->consentDialog.Press({PrivacyConsent::AcceptButtonId, {}});
}

Session::~Session() {
    // The runtime's last writes (if any) still find a cipher.
    _cipher->sealing = true;
    _host.reset();
    PrivacyConsent::Reset();
}

double Session::Clock() const {
    return static_cast<double>(_awaySeconds) + _host->Runtime().UnscaledTime();
}

double Session::Played() const {
    return _host->Runtime().UnscaledTime();
}

void Session::FollowClock() {
    _host->device.now = _options.unixTime + _awaySeconds +
                        static_cast<std::int64_t>(std::floor(_host->Runtime().UnscaledTime()));
}

int Session::FramesOnThisSecond() const {
    // A frame reads the clock the frame before it left; the runtime's time adds up as here.
    double played = Played();
    const double second = std::floor(played);
    int frames = 0;
    do {
        ++frames;
        played += FrameTime;
    } while (std::floor(played) == second);
    return frames;
}

void Session::Step() {
    _host->Step();
    ++_frames;
    FollowClock();
}

void Session::Advance(double end) {
    if (_options.skip) {
        // Whole frames that surely end before `end`; the last ones before it are run.
        const int limit = static_cast<int>(std::floor((end - Played()) / FrameTime)) - 1;
        Engine::Runtime& runtime = _host->Runtime();
        if (const int quiet = runtime.QuietFrames(FrameTime, limit); quiet > 0) {
            // A second of the clock at a time: each skipped frame reads the clock a run one would.
            for (int left = quiet; left > 0;) {
                const int frames = std::min(left, FramesOnThisSecond());
                runtime.SkipFrames(FrameTime, frames);
                left -= frames;
                FollowClock();
            }
            _skipped += static_cast<std::uint64_t>(quiet);
        }
    }
    Step();
}

bool Session::AdvanceUntil(const std::function<bool()>& pred, double maxSeconds) {
    const double end = Played() + maxSeconds;
    while (!pred()) {
        if (Played() >= end) return false;
        Advance(end);
    }
    return true;
}

bool Session::Click(std::string_view path) {
    if (!_host->Node(path)) return false;
    _host->Click(path);
    ++_frames;
    FollowClock();
    return true;
}

void Session::TapWorld() {
    // One finger, on the world between the top bar and the task bar; it lifts in the next frame.
    constexpr int Finger = 1;
    constexpr Engine::Vec2 At{540, 960};
    _host->Runtime().PointerDown(Finger, true, At, 0);
    Step();
    _host->Runtime().PointerUp(Finger, At);
    Step();
}

void Session::Away(std::int64_t seconds) {
    ++_absences;
    _host->Pause(true);
    _host->Focus(false);
    _awaySeconds += seconds;
    FollowClock();
    _host->Pause(false);
    _host->Focus(true);
}

void Session::Leave() {
    // The save left behind is one the browser can read.
    _cipher->sealing = true;
    ++_absences;
    _host->Pause(true);
    _host->Focus(false);
}

std::optional<std::string> Session::StoredSave() const {
    const auto& values = _host->preferences.Current();
    auto it = values.find(Player::GameKey);
    if (it == values.end()) return std::nullopt;
    return it->second;
}

} // namespace Play
