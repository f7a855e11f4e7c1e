#pragma once
#include "engine/Services/Preferences.hpp"

#include <cstddef>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Testing {

// The preferences store of tests: values in memory, a separate copy of what the last Persist made
// durable (what a crash would leave), and failures injected at a chosen operation.
class MemoryPreferences : public Engine::IPreferences {
public:
    enum class Op { HasKey, Get, Set, Delete, Persist };
    using Values = std::map<std::string, std::string, std::less<>>;

    bool HasKey(std::string_view key) override;
    std::optional<std::string> Get(std::string_view key) override;
    bool Set(std::string_view key, std::string_view value) override;
    bool Delete(std::string_view key) override;
    bool Persist() override;
    std::string LastError() override { return _lastError; }
    bool SetCommitListener(std::function<void(bool, const std::string&)> listener) override {
        _listener = std::move(listener);
        return _reportsCommits;
    }

    // A Set that would make the keys and values held exceed this many bytes fails, as a full
    // browser storage does. 0 turns it off.
    void SetQuota(std::size_t bytes) { _quota = bytes; }
    std::size_t Used() const;
    // What LastError answers after an injected failure.
    void SetFailureReason(std::string reason) { _failureReason = std::move(reason); }
    // Like a store whose commits end later: the listener a player sets is told it is one, and
    // EndCommit reports a commit's end to it.
    void ReportCommits(bool on) { _reportsCommits = on; }
    void EndCommit(bool durable, const std::string& reason = {}) {
        if (_listener) _listener(durable, reason);
    }

    // Operation number n (1-based, counted over every call since construction or ResetCounts) fails.
    // A failed read reports absence, a failed write changes nothing, a failed Persist keeps the
    // durable copy as it was.
    void FailAt(std::size_t n) { _failAt = n; }
    // Every operation from number n on fails, like a full or vanished disk. 0 turns it off.
    void FailFrom(std::size_t n) { _failFrom = n; }
    void ClearFaults() { _failAt = _failFrom = 0; }
    void ResetCounts() {
        _history.clear();
        _setKeys.clear();
        _failures = 0;
    }

    // Every operation called so far, in order, and how many of them failed.
    const std::vector<Op>& History() const { return _history; }
    std::size_t Count(Op op) const;
    // How many Set calls (failed ones too) named this key.
    std::size_t SetsOf(std::string_view key) const;
    std::size_t Failures() const { return _failures; }

    // Direct access that counts as no operation: set up a stored state or inspect it.
    void Put(std::string_view key, std::string_view value);
    const Values& Current() const { return _values; }
    const Values& Durable() const { return _durable; }
    // The process dies: what was not persisted is gone.
    void Crash() {
        _values = _durable;
        _changed.clear();
    }

private:
    bool Fails(Op op);

    Values _values;
    Values _durable;
    // Keys set or deleted since the last Persist.
    std::set<std::string, std::less<>> _changed;
    std::vector<Op> _history;
    std::vector<std::string> _setKeys;
    std::string _failureReason = "the store failed";
    std::string _lastError;
    std::function<void(bool, const std::string&)> _listener;
    bool _reportsCommits = false;
    std::size_t _quota = 0;
    std::size_t _failAt = 0;
    std::size_t _failFrom = 0;
    std::size_t _failures = 0;
};

} // namespace Testing
