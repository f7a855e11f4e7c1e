#pragma once
// The headless host's stand-ins for the platform services: fixed, in memory, scripted or recorded,
// so a test decides every answer and reads every request.
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Services/Services.hpp"

namespace Testing {

class FixedDevice : public Engine::IDevice {
public:
    std::string identifier = "headless-test-device-0123456789abcdef";
    std::int64_t now = 1'700'000'000;
    bool development = true;
    std::string UniqueIdentifier() override { return identifier; }
    std::int64_t UnixTime() override { return now; }
    bool IsDevelopmentBuild() override { return development; }
};

class MemoryRemoteSettings : public Engine::IRemoteSettings {
public:
    std::map<std::string, std::string, std::less<>> values;
    int refreshCount = 0;
    // When set, Refresh answers at once with these values; otherwise it waits for Deliver.
    bool answerAtOnce = true;

    std::string GetString(std::string_view key, std::string_view fallback) override {
        auto it = values.find(key);
        return it == values.end() ? std::string(fallback) : it->second;
    }
    bool HasKey(std::string_view key) override { return values.find(key) != values.end(); }
    void Refresh() override {
        ++refreshCount;
        if (answerAtOnce) Deliver(true);
    }
    void SetUpdatedListener(std::function<void(bool)> listener) override { _listener = std::move(listener); }
    void Deliver(bool fromServer) {
        if (_listener) _listener(fromServer);
    }

private:
    std::function<void(bool)> _listener;
};

class ScriptedAnalytics : public Engine::IAnalytics {
public:
    std::vector<std::function<void(bool, std::string)>> pending;
    // The last answer handed over, if any.
    std::optional<bool> collection;
    void SetCollection(bool enabled) override { collection = enabled; }
    void FetchOptOutUrl(std::function<void(bool, std::string)> done) override {
        pending.push_back(std::move(done));
    }
    // Answers the oldest request.
    bool Answer(bool ok, std::string urlOrError) {
        if (pending.empty()) return false;
        auto fn = std::move(pending.front());
        pending.erase(pending.begin());
        fn(ok, std::move(urlOrError));
        return true;
    }
};

class ScriptedAdverts : public Engine::IAdverts {
public:
    bool initialized = false;
    bool ready = true;
    std::optional<bool> consent;
    int loadCount = 0;
    std::vector<std::function<void(Result)>> showing;
    void Initialize() override { initialized = true; }
    void Load() override { ++loadCount; }
    bool IsReady() override { return ready; }
    void Show(std::function<void(Result)> done) override { showing.push_back(std::move(done)); }
    void SetConsent(bool granted) override { consent = granted; }
    // Ends the oldest advert being shown.
    bool Finish(Result result) {
        if (showing.empty()) return false;
        auto fn = std::move(showing.front());
        showing.erase(showing.begin());
        fn(result);
        return true;
    }
};

class ScriptedPurchases : public Engine::IPurchases {
public:
    bool initialized = false;
    std::vector<Product> catalogue;
    // The price the store answers for a store key at Initialize; a product it does not list has none.
    std::map<std::string, std::string> prices;
    std::vector<std::string> bought;
    int restoreCount = 0;
    Listener listener;
    // Completed purchases waiting for their confirmation (transaction id, store key), in order; they
    // are delivered again at every Initialize, as a store does at the next start.
    std::vector<std::pair<std::string, std::string>> unconfirmed;
    std::vector<std::string> confirmed;
    // Called at each Confirm, before the purchase leaves the store (to look at what was stored then).
    std::function<void(const std::string& transactionId)> onConfirm;
    // Deliveries that found no listener: a purchase the game could not have credited.
    int unheard = 0;
    // The game stops before its confirmations reach the store: they are lost.
    bool confirmsLost = false;

    bool IsInitialized() override { return initialized; }
    void Initialize(const std::vector<Product>& products) override {
        catalogue = products;
        for (auto& p : catalogue) {
            auto price = prices.find(p.storeKey);
            p.localizedPrice = price == prices.end() ? std::string() : price->second;
        }
        initialized = true;
        const auto waiting = unconfirmed;
        for (const auto& [transaction, storeKey] : waiting)
            Deliver(storeKey, transaction);
    }
    void SetListener(Listener l) override { listener = std::move(l); }
    void Buy(const std::string& storeKey) override { bought.push_back(storeKey); }
    std::optional<Product> GetProduct(const std::string& storeKey) override {
        for (const auto& p : catalogue)
            if (p.storeKey == storeKey) return p;
        return std::nullopt;
    }
    void Restore() override { ++restoreCount; }
    void Confirm(const std::string& transactionId) override {
        if (onConfirm) onConfirm(transactionId);
        if (confirmsLost) return;
        confirmed.push_back(transactionId);
        std::erase_if(unconfirmed, [&](const auto& u) { return u.first == transactionId; });
    }
    // The store took the payment for a new transaction and reports it.
    void Complete(const std::string& storeKey, const std::string& transactionId) {
        unconfirmed.emplace_back(transactionId, storeKey);
        Deliver(storeKey, transactionId);
    }
    // Reports a transaction once more, as a faulty store does.
    void Deliver(const std::string& storeKey, const std::string& transactionId) {
        if (listener.completed)
            listener.completed(storeKey, transactionId);
        else
            ++unheard;
    }
    void Fail(const std::string& storeKey, const std::string& reason) {
        if (listener.failed) listener.failed(storeKey, reason);
    }
};

class ScriptedConsentDialog : public Engine::IConsentDialog {
public:
    std::vector<Dialog> shown;
    std::vector<std::function<void(const Answer&)>> pending;
    void Show(const Dialog& dialog, std::function<void(const Answer&)> done) override {
        shown.push_back(dialog);
        pending.push_back(std::move(done));
    }
    bool Press(const Answer& answer) {
        if (pending.empty()) return false;
        auto fn = std::move(pending.front());
        pending.erase(pending.begin());
        fn(answer);
        return true;
    }
};

class RecordedAudio : public Engine::IAudio {
public:
    std::vector<std::string> played;
    bool muted = false;
    void PlayLoop(const std::string& track) override { played.push_back(track); }
    void SetMute(bool mute) override { muted = mute; }
    // Every effect the game asked for, in order, muted or not: the game is the one that checks.
    std::vector<std::string> effects;
    void PlayEffect(const std::string& name) override { effects.push_back(name); }
    bool IsMuted() override { return muted; }
};

class ScriptedMobileServices : public Engine::IMobileServices {
public:
    bool initialized = false;
    int initCount = 0;
    bool IsInitialized() override { return initialized; }
    void Initialize() override {
        ++initCount;
        initialized = true;
    }
};

class ScriptedSocialSdk : public Engine::ISocialSdk {
public:
    bool initialized = false;
    int activations = 0;
    std::function<void()> initCallback;
    std::function<void(bool)> visibility;
    bool IsInitialized() override { return initialized; }
    void Init(std::function<void()> onInit, std::function<void(bool)> onVisibility) override {
        initCallback = std::move(onInit);
        visibility = std::move(onVisibility);
    }
    void ActivateApp() override { ++activations; }
    // The SDK finishes its initialisation.
    void CompleteInit() {
        initialized = true;
        if (initCallback) initCallback();
    }
};

} // namespace Testing
