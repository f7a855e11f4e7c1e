#pragma once
#include "engine/Utils/Singleton.hpp"
#include "game/numbers/Poly.hpp"

#include <optional>
#include <string_view>

namespace Code::Mechanics {

// Holds the designer formula that can change without a new release: the remote setting
// "UpgradeTierFormula". It is read whenever remote settings arrive; in development builds they are
// asked for again every second, so an edited formula shows up while the game runs.
class FormulaManager : public Engine::Utils::Singleton<FormulaManager> {
public:
    static constexpr std::string_view SettingKey = "UpgradeTierFormula";
    // Evaluates to 0 everywhere (the term has no coefficient).
    static constexpr std::string_view DefaultFormula = "x^9999";

    // Absent until remote settings have arrived once.
    std::optional<Code::Utils::Poly> upgradeTierFormula;

    // Remote settings arrived: takes the formula, or the default when the setting is missing.
    void HandleRemoteSettings(bool wasUpdatedFromServer, bool settingsChanged, int serverResponse);
    void RemoteSettingsUpdated();

protected:
    // Its own creation step in place of the singleton's: listen to the remote settings.
    void Awake() override;
    void Update() override;
    int QuietFrames(float deltaTime, int limit) const override;
    void SkipFrames(int frames, float deltaTime) override;
    void OnDestroy() override;

private:
    Engine::IRemoteSettings* Settings() const;
    bool DevelopmentActive() const;

    // Seconds between two requests for the remote settings in development builds.
    static constexpr float RefreshPeriod = 1.0f;
    float _timer = 0.0f;
};

} // namespace Code::Mechanics
