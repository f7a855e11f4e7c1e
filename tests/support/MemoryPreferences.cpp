/*
 * Keeps two maps: the working values that reads and writes use, and the durable copy that Persist
 * brings up to date. Each interface operation except LastError and SetCommitListener first passes
 * through Fails, which logs it and decides whether it fails by injection. Set and Delete note
 * their keys in _changed, which tells Persist what to copy.
 */
#include "tests/support/MemoryPreferences.hpp"

#include <algorithm>

namespace Testing {

bool MemoryPreferences::Fails(Op op) {
    // Logged before the test, so the first operation is number 1 and a _failAt of 0 matches none.
    _history.push_back(op);
    const std::size_t n = _history.size();
    bool fail = n == _failAt || (_failFrom != 0 && n >= _failFrom);
    if (fail) {
        ++_failures;
        _lastError = _failureReason;
    }
    return fail;
}

std::size_t MemoryPreferences::Count(Op op) const {
    return static_cast<std::size_t>(std::count(_history.begin(), _history.end(), op));
}

std::size_t MemoryPreferences::SetsOf(std::string_view key) const {
    return static_cast<std::size_t>(std::count(_setKeys.begin(), _setKeys.end(), key));
}

bool MemoryPreferences::HasKey(std::string_view key) {
    if (Fails(Op::HasKey)) return false;
    return _values.find(key) != _values.end();
}

std::optional<std::string> MemoryPreferences::Get(std::string_view key) {
    if (Fails(Op::Get)) return std::nullopt;
    auto it = _values.find(key);
    if (it == _values.end()) return std::nullopt;
    return it->second;
}

std::size_t MemoryPreferences::Used() const {
    std::size_t used = 0;
    for (const auto& [k, v] : _values)
        used += k.size() + v.size();
    return used;
}

bool MemoryPreferences::Set(std::string_view key, std::string_view value) {
    // Noted before any failure, so SetsOf counts refused writes too.
    _setKeys.emplace_back(key);
    if (Fails(Op::Set)) return false;
    if (_quota != 0) {
        auto it = _values.find(key);
        // The entry being replaced gives its bytes back: with a quota of 10, changing ab=1234 to
        // ab=12345678 needs 6 - 6 + 2 + 8 = 10 and fits.
        const std::size_t freed = it == _values.end() ? 0 : it->first.size() + it->second.size();
        if (Used() - freed + key.size() + value.size() > _quota) {
            ++_failures;
            _lastError = _failureReason;
            return false;
        }
    }
    _values.insert_or_assign(std::string(key), std::string(value));
    _changed.emplace(key);
    return true;
}

bool MemoryPreferences::Delete(std::string_view key) {
    if (Fails(Op::Delete)) return false;
    auto it = _values.find(key);
    if (it != _values.end()) _values.erase(it);
    // Noted even when the key was absent, which also succeeds; Persist then removes it from the
    // durable copy.
    _changed.emplace(key);
    return true;
}

bool MemoryPreferences::Persist() {
    // A failure leaves _changed as it is, so a later Persist still copies these keys.
    if (Fails(Op::Persist)) return false;
    // Only what changed since the last Persist is copied: a game's record is large and written often.
    for (const std::string& key : _changed) {
        auto it = _values.find(key);
        if (it == _values.end())
            _durable.erase(key);
        else
            _durable.insert_or_assign(key, it->second);
    }
    _changed.clear();
    return true;
}

void MemoryPreferences::Put(std::string_view key, std::string_view value) {
    _values.insert_or_assign(std::string(key), std::string(value));
    // Written to both maps, so the value survives Crash without a Persist.
    _durable.insert_or_assign(std::string(key), std::string(value));
}

} // namespace Testing
