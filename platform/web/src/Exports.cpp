// The C interface of the module that the shell calls (documented in docs/web.md). Every call
// before tv_boot is ignored. Strings arrive as (pointer, byte length) in memory the shell owns.
#include <emscripten/emscripten.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Log.hpp"
#include "game/player/Cryptor.hpp"
#include "game/player/Player.hpp"
#include "game/player/PlayerDataJson.hpp"
#include "game/player/SaveCodec.hpp"
#include "game/scene/Boot.hpp"
#include "platform/web/src/WebCrypto.hpp"
#include "platform/web/src/WebHost.hpp"

namespace {

std::unique_ptr<Web::WebHost> g_host;

// The host, with the ops the page already applied dropped; nullptr before boot.
Web::WebHost* Enter() {
    if (g_host) g_host->Reclaim();
    return g_host.get();
}

std::string_view Text(const char* data, std::uint32_t length) {
    return length ? std::string_view(data, length) : std::string_view{};
}

Engine::Vec2 At(float x, float y) {
    return {x, y};
}

// At least one entry in the list, and in each entry's own list: a record that walks every reader.
template <class List> void AtLeastOne(List& list) {
    if (list.empty()) list.emplace_back();
    if constexpr (requires { list.front().data.emplace_back(); })
        for (auto& entry : list)
            if (entry.data.empty()) entry.data.emplace_back();
}

// The engine names the mouse pointer -1; touches and pens keep the browser's pointer id.
int PointerId(int id, int isTouch) {
    return isTouch ? id : -1;
}

} // namespace

extern "C" {

// Writes a small record with one entry of every kind, seals it, opens it and reads it back, all
// dropped, without a service or the game. The browser compiles each function of the module at its
// first call; the page calls this while the save's store opens, so the load of the stored save in
// tv_boot finds its path compiled instead of compiling it on the way. Does nothing once booted.
EMSCRIPTEN_KEEPALIVE void tv_prepare_load() {
    if (g_host) return;
    PlayerData sample;
    AtLeastOne(sample.Currencies);
    AtLeastOne(sample.Points);
    AtLeastOne(sample.BuildingsCount);
    AtLeastOne(sample.FactionUpgrades);
    AtLeastOne(sample.Upgrades);
    AtLeastOne(sample.Artefacts);
    AtLeastOne(sample.Achievements);
    AtLeastOne(sample.Units);
    AtLeastOne(sample.Affects);
    AtLeastOne(sample.Skills);
    AtLeastOne(sample.Flags);
    AtLeastOne(sample.CreditedPurchases);
    Web::WebCrypto crypto;
    Cryptor cryptor(crypto, "prepare");
    // A fixed IV: the sample is never stored, and the page's random source is not there yet.
    const std::string sealed = crypto.Base64Encode(
        cryptor.EncryptBytes(PlayerDataJson::Write(sample), std::string(Cryptor::IvBytes, '\0')));
    if (auto opened = cryptor.Decrypt(sealed)) PlayerDataJson::Read(*opened);
}

EMSCRIPTEN_KEEPALIVE int tv_boot() {
    if (g_host) {
        Engine::Log::Error("tv_boot: the game is already running");
        return 0;
    }
    g_host = std::make_unique<Web::WebHost>();
    Game::Boot(g_host->Runtime());
    return 1;
}

EMSCRIPTEN_KEEPALIVE const std::uint8_t* tv_frame(double deltaSeconds) {
    auto* host = Enter();
    if (!host) return nullptr;
    host->Runtime().Frame(deltaSeconds);
    return host->HandOverOps();
}

// After a frame or a call: how many coming frames of frameSeconds need nothing (0: the next one).
EMSCRIPTEN_KEEPALIVE int tv_sleep(double frameSeconds, int limit) {
    auto* host = Enter();
    return host ? host->sleep.Begin(host->Runtime(), frameSeconds, limit) : 0;
}

// The page woke secondsSinceLastFrame after the last frame: the quiet frames that passed are
// counted as run; returns how many.
EMSCRIPTEN_KEEPALIVE int tv_wake(double secondsSinceLastFrame) {
    auto* host = Enter();
    return host ? host->sleep.Wake(host->Runtime(), secondsSinceLastFrame) : 0;
}

// Encodes the player's record once and drops the text: nothing is stored and the game's state is
// untouched (the cipher takes a fresh IV, as every save does). The browser compiles each function
// of the module at its first call, so the page calls this while the game idles after its start,
// and the first autosave's frame does not pay for compiling the save's path.
EMSCRIPTEN_KEEPALIVE void tv_prepare_save() {
    auto* host = Enter();
    Player* player = host ? Player::Existing() : nullptr;
    if (!player) return;
    Engine::Services& services = host->Runtime().GetServices();
    if (!services.crypto || !services.device) return;
    SaveCodec::Encode(player->Data, *services.crypto, services.device->UniqueIdentifier());
}

EMSCRIPTEN_KEEPALIVE std::uint32_t tv_ops_size() {
    return g_host ? g_host->OpsSize() : 0;
}

EMSCRIPTEN_KEEPALIVE const std::uint8_t* tv_ops() {
    return g_host ? g_host->HandOverOps() : nullptr;
}

EMSCRIPTEN_KEEPALIVE int tv_target_frame_rate() {
    return g_host ? g_host->Runtime().TargetFrameRate() : -1;
}

EMSCRIPTEN_KEEPALIVE void tv_pointer_down(int id, int isTouch, float x, float y, std::uint32_t node) {
    if (auto* host = Enter())
        host->Runtime().PointerDown(PointerId(id, isTouch), isTouch != 0, At(x, y), node);
}

EMSCRIPTEN_KEEPALIVE void tv_pointer_move(int id, int isTouch, float x, float y, std::uint32_t node) {
    if (auto* host = Enter()) host->Runtime().PointerMove(PointerId(id, isTouch), At(x, y), node);
}

EMSCRIPTEN_KEEPALIVE void tv_pointer_up(int id, int isTouch, float x, float y) {
    if (auto* host = Enter()) host->Runtime().PointerUp(PointerId(id, isTouch), At(x, y));
}

EMSCRIPTEN_KEEPALIVE void tv_pointer_cancel(int id, int isTouch) {
    if (auto* host = Enter()) host->Runtime().PointerCancel(PointerId(id, isTouch));
}

EMSCRIPTEN_KEEPALIVE void tv_key(const char* key, std::uint32_t length) {
    if (auto* host = Enter()) host->Runtime().KeyDown(Text(key, length));
}

EMSCRIPTEN_KEEPALIVE void tv_click(std::uint32_t node) {
    if (auto* host = Enter()) host->Runtime().Click(node);
}

EMSCRIPTEN_KEEPALIVE void tv_input_value(std::uint32_t node, const char* value, std::uint32_t length) {
    if (auto* host = Enter()) host->Runtime().InputValue(node, Text(value, length));
}

EMSCRIPTEN_KEEPALIVE void tv_input_end_edit(std::uint32_t node) {
    if (auto* host = Enter()) host->Runtime().InputEndEdit(node);
}

EMSCRIPTEN_KEEPALIVE void tv_input_focus(std::uint32_t node, int focused) {
    if (auto* host = Enter()) host->Runtime().InputFocus(node, focused != 0);
}

EMSCRIPTEN_KEEPALIVE void tv_pause(int paused) {
    if (auto* host = Enter()) host->Runtime().SendPause(paused != 0);
}

EMSCRIPTEN_KEEPALIVE void tv_focus(int focused) {
    if (auto* host = Enter()) host->Runtime().SendFocus(focused != 0);
}

EMSCRIPTEN_KEEPALIVE void tv_quit() {
    if (auto* host = Enter()) host->Runtime().Quit();
}

// --- answers of the page's services ------------------------------------------------------------

EMSCRIPTEN_KEEPALIVE void tv_remote_settings_done(int fromServer) {
    if (auto* host = Enter()) host->remoteSettings.FetchDone(fromServer != 0);
}

EMSCRIPTEN_KEEPALIVE void tv_analytics_done(int request, int ok, const char* text, std::uint32_t length) {
    if (auto* host = Enter()) host->analytics.Answer(request, ok != 0, std::string(Text(text, length)));
}

EMSCRIPTEN_KEEPALIVE void tv_advert_done(int request, int result) {
    if (auto* host = Enter()) host->adverts.Finished(request, result);
}

// The last text is the transaction id of a completed purchase, the reason of a failed one.
EMSCRIPTEN_KEEPALIVE void tv_purchase_done(int completed, const char* storeKey, std::uint32_t keyLength,
                                           const char* reason, std::uint32_t reasonLength) {
    if (auto* host = Enter())
        host->purchases.Finished(completed != 0, std::string(Text(storeKey, keyLength)),
                                 std::string(Text(reason, reasonLength)));
}

EMSCRIPTEN_KEEPALIVE void tv_consent_done(int request, const char* answerJson, std::uint32_t length) {
    if (auto* host = Enter()) host->consentDialog.Answered(request, Text(answerJson, length));
}

EMSCRIPTEN_KEEPALIVE void tv_social_init_done() {
    if (auto* host = Enter()) host->socialSdk.InitDone();
}

EMSCRIPTEN_KEEPALIVE void tv_social_visibility(int isGameShown) {
    if (auto* host = Enter()) host->socialSdk.VisibilityChanged(isGameShown != 0);
}

EMSCRIPTEN_KEEPALIVE void tv_prefs_committed(int durable, const char* reason, std::uint32_t length) {
    if (auto* host = Enter()) host->Preferences().Committed(durable != 0, std::string(Text(reason, length)));
}

EMSCRIPTEN_KEEPALIVE void tv_text_copied(int request, int copied) {
    if (auto* host = Enter()) host->textTransfer.Copied(request, copied != 0);
}

EMSCRIPTEN_KEEPALIVE void tv_text_opened(int request, int ok, const char* text, std::uint32_t length) {
    if (auto* host = Enter())
        host->textTransfer.Opened(request,
                                  ok ? std::optional<std::string>(Text(text, length)) : std::nullopt);
}

} // extern "C"
