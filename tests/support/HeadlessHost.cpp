/*
 * Runs the engine without a screen and lets a test play it by node paths. The constructor hands
 * the engine pointers to the host's own scripted services. Step then runs frames, and after each
 * one Sync replays the operations the engine wrote into the mirror, which every lookup by path
 * reads. Input methods find their node in the mirror, pass the event to the engine and step, so
 * their effects can be read on return. Pause and Focus sync without a frame.
 */
#include "tests/support/HeadlessHost.hpp"

#include <algorithm>
#include <cmath>

namespace Testing {

HeadlessHost::HeadlessHost() : HeadlessHost(Options{}) {}

HeadlessHost::HeadlessHost(Options options) : _options(std::move(options)) {
    device.now = _options.unixTime;
    Engine::Services s;
    s.preferences = &preferences;
    s.crypto = &crypto;
    s.device = &device;
    s.remoteSettings = &remoteSettings;
    s.analytics = &analytics;
    s.adverts = &adverts;
    s.purchases = &purchases;
    s.consentDialog = &consentDialog;
    s.audio = &audio;
    s.mobileServices = &mobileServices;
    s.socialSdk = &socialSdk;
    s.textTransfer = &textTransfer;
    Engine::RuntimeOptions ro;
    ro.seed = _options.seed;
    ro.sceneLoadFrames = _options.sceneLoadFrames;
    ro.mainSceneName = _options.mainScene;
    // The engine gets pointers to members of this host, so they must outlive it; the header
    // declares them before _runtime.
    _runtime = std::make_unique<Engine::Runtime>(s, ro);
}

HeadlessHost::~HeadlessHost() {
    // Ends the engine while every member is still alive; by declaration order alone, _mirror would
    // be destroyed first.
    _runtime.reset();
}

void HeadlessHost::Sync() {
    auto& ops = _runtime->Ops();
    _opsLastFrame = ops.Count();
    _mirror.Apply(ops.Bytes().data(), ops.Bytes().size());
    // Without this the next Sync would apply the same operations again.
    ops.Clear();
}

void HeadlessHost::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        _runtime->Frame(_options.frameTime);
        Sync();
    }
}

void HeadlessHost::Advance(double seconds) {
    // Part of a frame counts as a whole one: 0.05 s at 0.02 s gives 2.5, so 3 frames. The small
    // subtraction keeps a quotient like 7.000000000000001 from becoming 8.
    auto frames = static_cast<int>(std::ceil(seconds / _options.frameTime - 1e-9));
    Step(frames < 0 ? 0 : frames);
}

bool HeadlessHost::StepUntil(const std::function<bool()>& pred, double maxSeconds) {
    double passed = 0;
    while (!pred()) {
        // The predicate is tested before the time, so one that already holds runs no frame, and
        // the last frame's result still counts.
        if (passed >= maxSeconds) return false;
        Step();
        passed += _options.frameTime;
    }
    return true;
}

bool HeadlessHost::Visible(std::string_view path) const {
    const MirrorNode* n = Node(path);
    return n && _mirror.Visible(n->id);
}

std::string HeadlessHost::TextAt(std::string_view path) const {
    const MirrorNode* n = Node(path);
    if (!n) return {};
    // Searches breadth first, so a shallower text wins over a deeper one, and siblings go in child
    // order.
    std::vector<const MirrorNode*> stack{n};
    while (!stack.empty()) {
        const MirrorNode* at = stack.front();
        stack.erase(stack.begin());
        bool isText = std::find(at->classes.begin(), at->classes.end(), "text") != at->classes.end();
        if (isText) return at->text;
        for (auto c : at->children)
            if (auto* child = _mirror.Get(c)) stack.push_back(child);
    }
    return {};
}

bool HeadlessHost::Interactable(std::string_view path) const {
    const MirrorNode* n = Node(path);
    return n && n->interactable;
}

bool HeadlessHost::Click(std::string_view path) {
    const MirrorNode* n = Node(path);
    if (!n) return false;
    _runtime->Click(n->id);
    Step();
    return true;
}

void HeadlessHost::TapWorld(Engine::Vec2 position) {
    static int finger = 100;
    // A new id for each tap, shared by all hosts in the process.
    int id = finger++;
    _runtime->PointerDown(id, true, position, 0);
    Step();
    _runtime->PointerUp(id, position);
    Step();
}

bool HeadlessHost::TapNode(std::string_view path, Engine::Vec2 position) {
    const MirrorNode* n = Node(path);
    if (!n) return false;
    // The browser reports the topmost element that catches input: this node or an ancestor.
    const MirrorNode* hit = n;
    // Climbs to the nearest node that catches input; with none up to the root, the touch is sent
    // with 0, as in TapWorld.
    while (hit && !hit->hitTest)
        hit = hit->parent ? _mirror.Get(hit->parent) : nullptr;
    static int finger = 1000;
    int id = finger++;
    _runtime->PointerDown(id, true, position, hit ? hit->id : 0);
    Step();
    _runtime->PointerUp(id, position);
    Step();
    return true;
}

void HeadlessHost::PressKey(std::string_view key) {
    _runtime->KeyDown(key);
    Step();
}

bool HeadlessHost::Type(std::string_view path, std::string_view text) {
    const MirrorNode* n = Node(path);
    if (!n) return false;
    _runtime->InputFocus(n->id, true);
    _runtime->InputValue(n->id, text);
    Step();
    return true;
}

void HeadlessHost::Pause(bool paused) {
    _runtime->SendPause(paused);
    Sync();
}

void HeadlessHost::Focus(bool focused) {
    _runtime->SendFocus(focused);
    Sync();
}

void HeadlessHost::Background(std::int64_t seconds) {
    Pause(true);
    Focus(false);
    // The clock moves between the two halves, so handlers for leaving see the old time and those
    // for returning see the new one.
    device.now += seconds;
    Pause(false);
    Focus(true);
}

} // namespace Testing
