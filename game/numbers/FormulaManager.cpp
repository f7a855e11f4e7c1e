#include "game/numbers/FormulaManager.hpp"

#include "engine/FrameTimer.hpp"
#include "engine/Log.hpp"
#include "engine/Runtime.hpp"

#include <string>

namespace Code::Mechanics {

Engine::IRemoteSettings* FormulaManager::Settings() const {
    return GetRuntime().GetServices().remoteSettings;
}

// The engine's debug-build flag: the development switch of the debug tools builds on it.
bool FormulaManager::DevelopmentActive() const {
    Engine::IDevice* device = GetRuntime().GetServices().device;
    return device && device->IsDevelopmentBuild();
}

void FormulaManager::Awake() {
    _timer = 0.0f;
    Engine::IRemoteSettings* settings = Settings();
    if (!settings) {
        Engine::Log::Error("FormulaManager: the host provides no remote settings.");
        return;
    }
    // The service reports one event per fetch, with whether the values came from the server; it
    // stands for both the completion and the update of the settings.
    settings->SetUpdatedListener([this](bool fromServer) {
        HandleRemoteSettings(fromServer, fromServer, 0);
        RemoteSettingsUpdated();
    });
}

void FormulaManager::OnDestroy() {
    if (Engine::IRemoteSettings* settings = Settings()) settings->SetUpdatedListener(nullptr);
}

void FormulaManager::HandleRemoteSettings(bool /*wasUpdatedFromServer*/, bool /*settingsChanged*/,
                                          int /*serverResponse*/) {
    Engine::IRemoteSettings* settings = Settings();
    if (!settings) return;
    upgradeTierFormula = Code::Utils::Poly(settings->GetString(SettingKey, DefaultFormula));
}

void FormulaManager::RemoteSettingsUpdated() {
    Engine::Log::Info("Remote settings got updated.");
}

void FormulaManager::Update() {
    if (!DevelopmentActive()) return;
    if (Engine::FrameTimer::Tick(_timer, Engine::Time::DeltaTime(), RefreshPeriod))
        if (Engine::IRemoteSettings* settings = Settings()) settings->Refresh();
}

int FormulaManager::QuietFrames(float deltaTime, int limit) const {
    return DevelopmentActive() ? Engine::FrameTimer::QuietFrames(_timer, deltaTime, RefreshPeriod, limit)
                               : limit;
}

void FormulaManager::SkipFrames(int frames, float deltaTime) {
    if (DevelopmentActive()) Engine::FrameTimer::Skip(_timer, deltaTime, frames);
}

} // namespace Code::Mechanics
