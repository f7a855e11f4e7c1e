// The C interface of the module that the shell calls (documented in docs/web.md). Every call
// before tv_boot is ignored. Strings arrive as (pointer, byte length) in memory the shell owns.
#include <emscripten/emscripten.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Log.hpp"
#include "game/scene/Boot.hpp"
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

// The engine names the mouse pointer -1; touches and pens keep the browser's pointer id.
int PointerId(int id, int isTouch) {
    return isTouch ? id : -1;
}

} // namespace

extern "C" {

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

} // extern "C"
