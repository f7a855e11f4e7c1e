/*
 * Keeps the player's progress in three forms: live currencies and flags, the record Data, and the
 * encoded text in the preferences store. Load decodes the text and RebuildLiveState derives the
 * live values from it; Synchronise copies them back into Data, and Save encodes and writes that.
 * Update counts ticks towards the autosave and runs affects down. Artefacts and affects both raise
 * points through SetPoint and later add or take back exact amounts, so each must know what it
 * contributed. SetPoint and the hooks can run other code, which is why affects are found again by
 * handle afterwards.
 */
#include "game/player/Player.hpp"

#include "engine/FrameTimer.hpp"
#include "engine/Log.hpp"
#include "engine/Runtime.hpp"
#include "engine/Trackable.hpp"
#include "game/player/Point.hpp"
#include "game/player/SaveCodec.hpp"

#include <algorithm>
#include <limits>

namespace {

constexpr std::int64_t Int32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t Int32Min = std::numeric_limits<std::int32_t>::min();

// Callers add in 64 bits and cut the result here, so 2,000,000,000 + 2,000,000,000 becomes
// 2,147,483,647 instead of wrapping to a negative number.
std::int32_t Clamp32(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp(v, Int32Min, Int32Max));
}

int Index(CurrencyType type) {
    return static_cast<int>(type);
}

} // namespace

// --- record and save ---------------------------------------------------------------------------

void Player::OnAwake() {
    Load();
    if (Engine::IPreferences* prefs = GetRuntime().GetServices().preferences) {
        Engine::Weak<Player> weak(this);
        // The listener may be called after this player is gone, hence the weak reference. The
        // returned flag says whether the store reports its commits; if it does, Save leaves the
        // news of success to this listener.
        _commitsReported = prefs->SetCommitListener([weak](bool durable, const std::string& reason) {
            if (Player* player = weak.Get()) player->ReportSave(durable, reason);
        });
    }
}

void Player::OnDestroy() {
    if (!_commitsReported) return;
    if (Engine::IPreferences* prefs = GetRuntime().GetServices().preferences)
        prefs->SetCommitListener(nullptr);
}

void Player::Load() {
    Engine::Services& services = GetRuntime().GetServices();
    _isNew = false;
    _loadReport.clear();
    std::optional<PlayerData> loaded;
    if (!services.preferences || !services.crypto || !services.device) {
        Engine::Log::Error(
            "Player: the host gave no preferences store, cipher or device; the game is not saved");
    } else if (auto stored = services.preferences->Get(GameKey)) {
        auto decoded = SaveCodec::Decode(*stored, *services.crypto, services.device->UniqueIdentifier());
        if (decoded.data) {
            loaded = std::move(decoded.data);
            _loadReport = std::move(decoded.repairs);
        } else {
            _loadReport.push_back(decoded.error);
            Engine::Log::Warning("Player: the save cannot be read (" + decoded.error +
                                 "); a new game starts and the old save is kept under a backup key");
            // Two copies with different lives: _damaged is what the player is offered, while
            // _unreadableSave waits for a backup key and is dropped once it has one. The text is
            // copied here first because the next line moves it away.
            _damaged = DamagedSave{*stored, {}};
            _unreadableSave = std::move(*stored);
            KeepUnreadableSave();
        }
    } else {
        // Nothing could be read: absent, or the store failed to read it. Which one is settled
        // before the first write, so that a save that is there is never written over unseen.
        _storedUnknown = true;
    }
    if (!loaded) {
        loaded.emplace();
        _isNew = true;
    }
    Data = std::move(*loaded);
    RebuildLiveState();
    if (_isNew) Synchronise();
    _anchorClock = GetCurrentTime();
    // The pair ties a clock reading to the play time it stands for. With a stored time of 1000 and
    // a clock at 900 the pair is 900 and 1000, and SaveLastPlayedTime moves on from there.
    _anchorTime = std::max(_anchorClock, Data.LastPlayedTime);
}

// The live currencies and flags have to follow the record at once. Left as they were, the next
// Synchronise would copy the old ones over the new record.
void Player::ReplaceData(PlayerData data) {
    Data = std::move(data);
    RebuildLiveState();
}

void Player::RebuildLiveState() {
    // Amounts the record does not hold (a short list) are zero until the next synchronisation
    // rebuilds the list.
    for (std::size_t i = 0; i < Currencies.size(); ++i)
        Currencies[i] = i < Data.Currencies.size() ? Data.Currencies[i].Value : BigNumber::zero;
    // A record with another number of points is fitted to the present table: values keep their
    // index, missing ones take the new table's defaults and surplus ones are cut off.
    if (Data.Points.size() != static_cast<std::size_t>(PlayerData::PointCount)) {
        auto points = PlayerData::GetNewPointDataTable();
        std::copy_n(Data.Points.begin(), std::min(Data.Points.size(), points.size()), points.begin());
        Data.Points = std::move(points);
    }
    ArmyTotalCount = BigNumber::zero;
    ArmyStats = {};
    Flags.clear();
    for (const auto& f : Data.Flags)
        if (f.bigValue > BigNumber::zero) Flags.insert_or_assign(f.flagName, f.bigValue);
    // Handles from the record are thrown away and given out anew. The counter is not set back, so
    // a handle kept from before the record was replaced does not match one of its affects by
    // chance.
    for (auto& a : Data.Affects)
        a.handle = 0;
    AssignHandles();
}

// Copies the live currencies and flags into the record, the opposite way to RebuildLiveState. It
// writes nothing to the store. Points, levels, artefacts and affects live in Data itself and need
// no copying, so whoever changes Currencies or Flags must call this before Data is encoded or
// taken apart.
void Player::Synchronise() {
    if (Data.Currencies.size() != Currencies.size()) Data.Currencies.resize(Currencies.size());
    for (std::size_t i = 0; i < Currencies.size(); ++i)
        Data.Currencies[i].Value = Currencies[i];
    // Rebuilt on every call, also when the map is empty, so a removed last flag stays removed.
    Data.Flags.resize(Flags.size());
    std::size_t i = 0;
    for (const auto& [name, value] : Flags) {
        Data.Flags[i].flagName.assign(name);
        Data.Flags[i].bigValue = value;
        ++i;
    }
}

// The condition is asked at each save and dropped the first time it answers false, so a hold that
// has ended does not come back by itself.
bool Player::WritesHeld() {
    if (_holdWrites && _holdWrites()) return true;
    _holdWrites = nullptr;
    return false;
}

void Player::NotifySaveState() {
    if (hooks.saveStateChanged) hooks.saveStateChanged();
}

// An empty _saveFailure means the last report was good, so a failure without a reason is given one
// here. The hook runs when the reason changes: ten failures in a row with the same reason notify
// once, and so does the first success after them.
void Player::ReportSave(bool ok, std::string reason) {
    if (!ok && reason.empty()) reason = "the save could not be written";
    if (ok) reason.clear();
    if (reason == _saveFailure) return;
    _saveFailure = std::move(reason);
    NotifySaveState();
}

// The steps run from the record outwards: bring Data up to date, secure a stored save that could
// not be read, write, make durable, then rotate the hourly backup. True means the save itself is
// durable, even if the backup was refused. The timer is cleared before anything can fail, so a
// failed or held save waits a whole autosave delay before the next automatic try.
bool Player::Save() {
    Synchronise();
    _saveTimer = 0;
    if (WritesHeld()) return false;
    Engine::Services& services = GetRuntime().GetServices();
    if (!services.preferences || !services.crypto || !services.device) {
        Engine::Log::Error("Player: nowhere to write the save");
        ReportSave(false, "the game has no place to keep its save");
        return false;
    }
    Engine::IPreferences& prefs = *services.preferences;
    if (!KeepUnreadableSave()) {
        Engine::Log::Error("Player: the save is not written: the store holds a save it cannot read now");
        ReportSave(false, "the stored save cannot be read right now, so it is not written over");
        return false;
    }
    const std::string text = SaveCodec::Encode(Data, *services.crypto, services.device->UniqueIdentifier());
    if (!prefs.Set(GameKey, text)) {
        Engine::Log::Error("Player: writing the save failed; the previous save is kept");
        ReportSave(false, prefs.LastError());
        return false;
    }
    // Whatever was stored before is replaced now.
    _storedUnknown = false;
    if (!prefs.Persist()) {
        Engine::Log::Error("Player: the save was written but the store could not make it durable");
        ReportSave(false, prefs.LastError());
        return false;
    }
    // A store that reports its commits tells the listener from OnAwake whether the data arrived,
    // so success is announced here just for stores that do not. Failures above are reported at
    // once in both cases.
    if (!_commitsReported) ReportSave(true, {});
    // The hourly good backup, once the save itself is safe; losing it loses no progress.
    switch (SaveBackups::Rotate(prefs, text, GetCurrentTime(), false)) {
    case SaveBackups::Rotation::Unchanged:
        break;
    case SaveBackups::Rotation::Rotated:
        prefs.Persist();
        break;
    case SaveBackups::Rotation::Refused:
        Engine::Log::Warning("Player: the hourly backup of the save could not be stored");
        break;
    }
    return true;
}

// Answers whether the save key may be written. False comes back in one case: the key exists but
// the store cannot read it now, so its text could not be kept first. If the key is simply absent
// there is nothing to lose. The preferences service must be present; callers check that before.
bool Player::KeepUnreadableSave() {
    auto& prefs = *GetRuntime().GetServices().preferences;
    if (_storedUnknown && !_unreadableSave) {
        if (auto text = prefs.Get(GameKey)) {
            // There after all (the store failed to read it at load): kept like an unreadable save.
            _unreadableSave = std::move(*text);
            _storedUnknown = false;
            _damaged = DamagedSave{*_unreadableSave, {}};
            NotifySaveState();
        } else if (prefs.HasKey(GameKey)) {
            return false;
        }
    }
    if (!_unreadableSave) return true;
    // A backup the store has no room for holds no save back: the text stays offered from memory
    // for this run, and the next save tries to store it again.
    auto key = StoreBackup(*_unreadableSave);
    // StoreBackup has two ways of giving no key. Nullopt leaves _unreadableSave in place for
    // another try at the next save. An empty string means the slots are taken, so trying stops;
    // keptUnder then stays empty, and Backups goes on offering the text from memory.
    if (!key) return true;
    _unreadableSave.reset();
    if (_damaged && _damaged->keptUnder != *key) {
        _damaged->keptUnder = *key;
        NotifySaveState();
    }
    return true;
}

std::optional<std::string> Player::StoreBackup(const std::string& text) {
    auto& prefs = *GetRuntime().GetServices().preferences;
    for (int slot = 1; slot <= ::GameKey::BackupSlots; ++slot) {
        const std::string key = ::GameKey::Backup(slot);
        // Get gives nothing both for a free slot and for one the store fails to read. HasKey tells
        // them apart below, so a slot that cannot be read is passed over instead of being filled.
        auto existing = prefs.Get(key);
        // The same text kept by an earlier start that never got to write.
        if (existing && *existing == text) {
            if (prefs.Persist()) return key;
            return std::nullopt;
        }
        // An earlier backup is never written over.
        if (existing || prefs.HasKey(key)) continue;
        if (!prefs.Set(key, text) || !prefs.Persist()) {
            Engine::Log::Error("Player: the unreadable save could not be stored under " + key);
            return std::nullopt;
        }
        Engine::Log::Warning("Player: the unreadable save is kept under " + key);
        return key;
    }
    Engine::Log::Error("Player: every backup key holds an earlier unreadable save; this one is only offered "
                       "for download");
    return std::string();
}

std::vector<SaveBackups::Entry> Player::Backups() {
    Engine::Services& services = GetRuntime().GetServices();
    if (!services.preferences || !services.crypto || !services.device) return {};
    std::optional<std::string> inMemory;
    if (_damaged && _damaged->keptUnder.empty()) inMemory = _damaged->text;
    return SaveBackups::List(*services.preferences, *services.crypto, services.device->UniqueIdentifier(),
                             inMemory);
}

// Exchanges the stored save for another record and restarts the game to load it. Data is not
// changed: the new record takes effect through the restart. The order matters: the current
// progress must be stored as a backup before the save key is touched, and later writes are held
// back once the new save is durable. On false, error says which step failed.
bool Player::ReplaceStoredSave(const PlayerData& record, std::string& error) {
    Engine::Services& services = GetRuntime().GetServices();
    if (_givenWay) {
        error = "the game is already restarting";
        return false;
    }
    if (!services.preferences || !services.crypto || !services.device) {
        error = "the game has no place to keep its save";
        return false;
    }
    Engine::IPreferences& prefs = *services.preferences;
    const std::string id = services.device->UniqueIdentifier();
    auto because = [&prefs](const std::string& what) {
        const std::string why = prefs.LastError();
        return why.empty() ? what : what + ": " + why;
    };
    // An unreadable save still waiting for its backup key gets one more try before anything moves.
    KeepUnreadableSave();
    Synchronise();
    const std::string current = SaveCodec::Encode(Data, *services.crypto, id);
    // The last argument is true here and false for the hourly backup in Save. Any result but
    // Rotated stops the exchange, Unchanged included, because the current progress must have its
    // own backup first.
    if (SaveBackups::Rotate(prefs, current, GetCurrentTime(), true) != SaveBackups::Rotation::Rotated) {
        error = because("your current progress could not be kept as a backup");
        return false;
    }
    if (!prefs.Set(GameKey, SaveCodec::Encode(record, *services.crypto, id))) {
        error = because("the save could not be stored");
        return false;
    }
    _storedUnknown = false;
    if (!prefs.Persist()) {
        error = because("the save could not be made durable");
        return false;
    }
    // From now on the stored save is the new one: nothing of this run may write over it.
    _givenWay = true;
    // WritesHeld drops a condition when it answers false. This one stays true, so later calls to
    // Save return before they reach the store.
    HoldWritesWhile([] { return true; });
    // The result is kept for others to read but does not change the answer: the stored save has
    // been exchanged whether or not the restart begins.
    _restartUnderway = services.device->RestartGame();
    NotifySaveState();
    return true;
}

void Player::Update() {
    // The excess is dropped: a tick is at least one second of play.
    if (Engine::FrameTimer::Tick(_updateTickTimer, GetRuntime().DeltaTime(), _updateTickDelay)) {
        _saveTimer += 1;
        CountDownAffects();
        _lastTickTime = GetCurrentTime();
    }
    if (_saveTimer >= _saveDelay) {
        _saveTimer = 0;
        // While _absenceSettled is false the time from the loaded record stays as it is, since
        // saving the present time would lose it. The rest of the record is saved all the same.
        if (_absenceSettled) SaveLastPlayedTime();
        Save();
    }
}

// Tells how many of the coming frames, at most limit, may go through SkipFrames instead of Update.
// With affects running, or a clock that does not follow skipped frames, a tick has to happen in
// Update, so the look ahead further down is not used.
int Player::QuietFrames(float deltaTime, int limit) const {
    if (_saveTimer >= _saveDelay) return 0;
    if (!Data.Affects.empty() || !GetRuntime().ClockFollowsSkips())
        return Engine::FrameTimer::QuietFrames(_updateTickTimer, deltaTime, _updateTickDelay, limit);
    // With nothing to count down, a tick only counts towards the autosave and takes the clock, which
    // SkipFrames does as Update would: quiet up to the tick that makes the autosave due. The look
    // ahead stops after two ticks, frame by frame as they add up: the payout comes every second.
    constexpr int LookAheadTicks = 2;
    // Copies, so looking ahead leaves the real timers alone. They are stepped through the same
    // Tick calls as in SkipFrames, so float rounding puts the ticks on the same frames in both.
    float timer = _updateTickTimer;
    float saveTimer = _saveTimer;
    int n = 0, ticks = 0;
    for (; n < limit; ++n) {
        if (!Engine::FrameTimer::Tick(timer, deltaTime, _updateTickDelay)) continue;
        // A tick that makes the autosave due must run in Update, so its frame is not counted. If
        // the fourth frame brings that tick, n is 3. Otherwise, with a tick every fourth frame,
        // the second one comes at n = 7 and the ++n below includes its frame, giving 8.
        if ((saveTimer += 1) >= _saveDelay) break;
        if (++ticks == LookAheadTicks) {
            ++n;
            break;
        }
    }
    return n;
}

// Frames must not exceed what QuietFrames gave for the same deltaTime. This loop neither counts
// affects down nor saves, so a longer skip would pass over work that belongs to Update.
void Player::SkipFrames(int frames, float deltaTime) {
    for (int i = 0; i < frames; ++i)
        if (Engine::FrameTimer::Tick(_updateTickTimer, deltaTime, _updateTickDelay)) {
            // Only a tick QuietFrames let pass: no affect to count down, no autosave due.
            _saveTimer += 1;
            _lastTickTime = GetCurrentTime();
        }
}

// --- currencies ----------------------------------------------------------------------------------

const BigNumber& Player::GetCurrencyValue(CurrencyType currencyType) const {
    const int i = Index(currencyType);
    if (i < 0 || i >= PlayerData::CurrencyCount) {
        Engine::Log::Error("Player: no currency " + std::to_string(i));
        return BigNumber::zero;
    }
    return Currencies[static_cast<std::size_t>(i)];
}

bool Player::HasEnoughCurrency(const BigNumber& bigNumberToCheck, CurrencyType currencyType) const {
    return GetCurrencyValue(currencyType) >= bigNumberToCheck;
}

void Player::SetCurrency(const BigNumber& newValue, CurrencyType currencyType) {
    const int i = Index(currencyType);
    if (i < 0 || i >= PlayerData::CurrencyCount) {
        Engine::Log::Error("Player: no currency " + std::to_string(i));
        return;
    }
    Currencies[static_cast<std::size_t>(i)] = newValue;
    Synchronise();
}

void Player::AddCurrency(const BigNumber& bigNumberToAdd, CurrencyType currencyType) {
    SetCurrency(GetCurrencyValue(currencyType) + bigNumberToAdd, currencyType);
}

bool Player::RemoveCurrency(const BigNumber& bigNumberToRemove, CurrencyType currencyType) {
    const int i = Index(currencyType);
    // The index is tested first because an unknown currency reads as zero, which is enough for a
    // price of zero; the call would then report a payment that SetCurrency refused. Either the
    // whole amount is taken or nothing is.
    if (i < 0 || i >= PlayerData::CurrencyCount || !HasEnoughCurrency(bigNumberToRemove, currencyType))
        return false;
    SetCurrency(GetCurrencyValue(currencyType) - bigNumberToRemove, currencyType);
    return true;
}

std::string Player::CurrencyToString(CurrencyType currencyType) const {
    return GetCurrencyValue(currencyType).ToString();
}

// --- levels --------------------------------------------------------------------------------------

const BigNumber* Player::Level(const std::vector<UpgradesWrapper>& lists, FactionType type, int id,
                               const char* what) const {
    // Both indexes are checked against the lists as they are, not against fixed counts, since a
    // list in the record may be shorter than expected. A miss is logged under the name in what and
    // gives null, which the getters turn into level zero and the changing methods into doing
    // nothing.
    const int f = static_cast<int>(type);
    if (f >= 0 && static_cast<std::size_t>(f) < lists.size() && id >= 0 &&
        static_cast<std::size_t>(id) < lists[static_cast<std::size_t>(f)].data.size())
        return &lists[static_cast<std::size_t>(f)].data[static_cast<std::size_t>(id)].data;
    Engine::Log::Error(std::string("Player: no ") + what + " " + std::to_string(id) + " for faction " +
                       std::to_string(f));
    return nullptr;
}

BigNumber* Player::Level(std::vector<UpgradesWrapper>& lists, FactionType type, int id, const char* what) {
    // Casting const away is sound here because this overload runs on a player and lists that are
    // not const; as_const merely picks the other overload, so the checks are written once.
    return const_cast<BigNumber*>(std::as_const(*this).Level(lists, type, id, what));
}

BigNumber Player::GetUpgradeLevel(FactionType type, int upgradeId) const {
    const BigNumber* level = Level(Data.Upgrades, type, upgradeId, "upgrade");
    return level ? *level : BigNumber::zero;
}

void Player::AdvanceUpgrade(FactionType type, int upgradeId, const BigNumber& value) {
    if (BigNumber* level = Level(Data.Upgrades, type, upgradeId, "upgrade")) {
        *level = *level + value;
        Synchronise();
    }
}

void Player::ObtainUpgrade(int upgradeId, FactionType type) {
    if (BigNumber* level = Level(Data.Upgrades, type, upgradeId, "upgrade")) {
        *level = BigNumber::one;
        Synchronise();
    }
}

bool Player::IsUpgradeObtained(int upgradeId, FactionType type, bool isTalent) const {
    if (isTalent) return IsFactionUpgradeObtained(upgradeId, type);
    // An upgrade of a faction other than the one being played counts as not obtained, whatever
    // level the record holds for it. Talents are answered above without this test.
    if (type != FactionType::None && type != Data.Faction) return false;
    return GetUpgradeLevel(type, upgradeId) >= BigNumber::one;
}

BigNumber Player::GetFactionUpgradeLevel(FactionType type, int upgradeId) const {
    const BigNumber* level = Level(Data.FactionUpgrades, type, upgradeId, "faction upgrade");
    return level ? *level : BigNumber::zero;
}

bool Player::IsFactionUpgradeObtained(int upgradeId, FactionType type) const {
    return GetFactionUpgradeLevel(type, upgradeId) >= BigNumber::one;
}

void Player::ObtainFactionUpgrade(int upgradeId, FactionType type) {
    if (BigNumber* level = Level(Data.FactionUpgrades, type, upgradeId, "faction upgrade")) {
        *level = BigNumber::one;
        Synchronise();
    }
}

BigNumber Player::GetUnitLevel(FactionType type, int unitId) const {
    const BigNumber* level = Level(Data.Units, type, unitId, "unit");
    return level ? *level : BigNumber::zero;
}

void Player::AdvanceUnit(FactionType type, int unitId, const BigNumber& value) {
    if (BigNumber* level = Level(Data.Units, type, unitId, "unit")) {
        *level = *level + value;
        Synchronise();
    }
}

BigNumber Player::GetSkillLevel(FactionType type, int skillId) const {
    const BigNumber* level = Level(Data.Skills, type, skillId, "skill");
    return level ? *level : BigNumber::zero;
}

void Player::AdvanceSkill(FactionType type, int skillId, const BigNumber& value) {
    if (BigNumber* level = Level(Data.Skills, type, skillId, "skill")) {
        *level = *level + value;
        Synchronise();
    }
}

// --- boosts, flags, achievements, expedition, faction, time ----------------------------------------

bool Player::IsShopBoostObtained(int id) const {
    if (id < 0 || id >= PlayerData::ShopBoostCount) {
        Engine::Log::Error("Player: no shop boost " + std::to_string(id));
        return false;
    }
    return Data.ShopBoosts[static_cast<std::size_t>(id)];
}

void Player::ObtainShopBoost(int id) {
    if (id < 0 || id >= PlayerData::ShopBoostCount) {
        Engine::Log::Error("Player: no shop boost " + std::to_string(id));
        return;
    }
    Data.ShopBoosts[static_cast<std::size_t>(id)] = true;
    Synchronise();
}

const BigNumber& Player::GetFlag(std::string_view flagName) const {
    auto it = Flags.find(flagName);
    return it == Flags.end() ? BigNumber::zero : it->second;
}

// Zero or less removes the flag, and GetFlag reads a missing flag as zero, so both states look the
// same to a reader. The save argument just copies the flags into the record and does not write to
// the store. With false, the record keeps the old value until something else calls Synchronise.
void Player::SetFlag(std::string_view flagName, const BigNumber& value, bool save) {
    auto it = Flags.find(flagName);
    if (it != Flags.end()) {
        if (value <= BigNumber::zero)
            Flags.erase(it);
        else
            it->second = value;
    } else if (value > BigNumber::zero) {
        Flags.emplace(std::string(flagName), value);
    }
    if (save) Synchronise();
}

namespace {
bool AchievementIdFits(int achievementId) {
    if (achievementId >= 0 && achievementId < PlayerData::AchievementCount) return true;
    Engine::Log::Error("Wrong Achievement ID.. Must be less than " +
                       std::to_string(PlayerData::AchievementCount));
    return false;
}
} // namespace

// Two limits apply: an id outside the fixed count is an error and is logged, while a valid id
// beyond a short list quietly gives nullopt.
std::optional<std::int16_t> Player::GetAchievementProgress(int achievementId) const {
    if (!AchievementIdFits(achievementId) ||
        static_cast<std::size_t>(achievementId) >= Data.Achievements.size())
        return std::nullopt;
    return Data.Achievements[static_cast<std::size_t>(achievementId)].progress;
}

bool Player::SetAchievementProgress(int achievementId, std::int16_t progress) {
    if (!AchievementIdFits(achievementId) ||
        static_cast<std::size_t>(achievementId) >= Data.Achievements.size())
        return false;
    Data.Achievements[static_cast<std::size_t>(achievementId)].progress = progress;
    Synchronise();
    return true;
}

void Player::SetExpedition(int difficulty) {
    Data.Expedition.difficulty = difficulty;
    Data.Expedition.isActive = true;
    Synchronise();
}

void Player::ClearExpedition() {
    Data.Expedition.difficulty = 0;
    Data.Expedition.isActive = false;
    Synchronise();
}

void Player::ChooseFaction(FactionType faction) {
    // A faction is an id the record keeps per-faction lists for; None is no choice.
    const int id = static_cast<int>(faction);
    if (id <= static_cast<int>(FactionType::None) || id >= PlayerData::FactionCount) return;
    Data.Faction = faction;
    Save();
}

std::int64_t Player::GetCurrentTime() const {
    Engine::IDevice* device = GetRuntime().GetServices().device;
    return device ? device->UnixTime() : 0;
}

// Keeps LastPlayedTime from going back when the clock does. With a stored time of 1000 and an
// anchor of clock 900 and time 1000, a clock at 960 gives 1000 + 60 = 1060. If the clock then
// reads 800, which is before the anchor, the time stays 1060 and the anchor becomes 800 and 1060;
// a reading of 830 gives 1090.
void Player::SaveLastPlayedTime() {
    const std::int64_t now = GetCurrentTime();
    if (now >= Data.LastPlayedTime) {
        // A clock at or past the stored time says what time it is.
        Data.LastPlayedTime = now;
    } else if (now >= _anchorClock) {
        // Behind the stored time: nothing is paid and the later time stays, moved on by as much
        // as the clock has moved since it was last taken, so setting the clock back and forth
        // gains nothing.
        Data.LastPlayedTime = std::max(Data.LastPlayedTime, _anchorTime + (now - _anchorClock));
    }
    _anchorClock = now;
    _anchorTime = Data.LastPlayedTime;
    Synchronise();
}

// --- soul and the resets -------------------------------------------------------------------------

void Player::AdvanceSoul(const BigNumber& value) {
    Data.Soul = Data.Soul + value;
    Synchronise();
}

void Player::SoulReset(bool abandon) {
    Synchronise(); // the live currencies and flags into the record they are taken from
    // From here on Data is emptied piece by piece. What is not carried into fresh below starts
    // over with a new record's defaults, so a field that is to survive a reset has to be named
    // here.
    PlayerData old = std::move(Data);
    PlayerData fresh;
    // A travel keeps every currency but gold; an abandonment only the gems.
    const auto gem = static_cast<std::size_t>(CurrencyType::Gem);
    if (!abandon) {
        fresh.Currencies = std::move(old.Currencies);
        // The old list may be short; at full length the gold entry written next is sure to exist.
        fresh.Currencies.resize(PlayerData::CurrencyCount);
        fresh.Currencies[static_cast<std::size_t>(CurrencyType::NormalCoin)].Value = BigNumber::zero;
    } else if (gem < old.Currencies.size()) {
        fresh.Currencies[gem] = old.Currencies[gem];
    }
    fresh.Achievements = std::move(old.Achievements);
    fresh.Artefacts = std::move(old.Artefacts);
    fresh.Soul = old.Soul;
    fresh.Flags = std::move(old.Flags);
    fresh.FactionUpgrades = std::move(old.FactionUpgrades);
    fresh.ShopBoosts = old.ShopBoosts;
    fresh.CreditedPurchases = std::move(old.CreditedPurchases);
    // Copied as stored, not through SetPoint: setting SoulMana would cut the fresh Mana down to it.
    for (PointType p : Point::GetSoulPoints()) {
        const auto i = static_cast<std::size_t>(p);
        if (i < old.Points.size()) fresh.Points[i] = old.Points[i];
    }
    // The choices the player made about the game itself, which the live state keeps too.
    fresh.SoundMute = old.SoundMute;
    fresh.BuyCountIndex = old.BuyCountIndex;
    // Play goes on: a new record without a time would read as never played (or, read as a time,
    // as decades away).
    fresh.LastPlayedTime = GetCurrentTime();
    ReplaceData(std::move(fresh));
    Save();
}

// Takes nothing from the live currencies or flags, so unlike SoulReset it needs no Synchronise
// first; ReplaceData empties them along with the record.
void Player::Reset() {
    PlayerData fresh;
    // The receipts of gem packs already paid are no progress: without them a pack the store still
    // holds unconfirmed would be paid again at the next start.
    fresh.CreditedPurchases = std::move(Data.CreditedPurchases);
    fresh.LastPlayedTime = GetCurrentTime();
    ReplaceData(std::move(fresh));
    Save();
}

// --- points --------------------------------------------------------------------------------------

std::int32_t* Player::PointSlot(PointType pointType) {
    const int p = static_cast<int>(pointType);
    if (!Point::IsValid(p) || static_cast<std::size_t>(p) >= Data.Points.size()) {
        Engine::Log::Error("Player: no point " + std::to_string(p));
        return nullptr;
    }
    return &Data.Points[static_cast<std::size_t>(p)];
}

std::int32_t Player::GetExactPointValue(PointType pointType) const {
    const int p = static_cast<int>(pointType);
    if (!Point::IsValid(p) || static_cast<std::size_t>(p) >= Data.Points.size()) return 0;
    const std::int32_t v = Data.Points[static_cast<std::size_t>(p)];
    return v < 1 ? 0 : v;
}

// Adds the soul part, if the point has one, to the point's own value: 100 and 25 read as 125. Code
// that changes a point must start from GetExactPointValue instead. Adding 10 to the sum would
// store 135 in the point's own slot, and the soul part would then count twice.
std::int32_t Player::GetPoint(PointType pointType) const {
    const PointType soul = Point::GetSoulPart(pointType);
    const std::int64_t exact = GetExactPointValue(pointType);
    return Clamp32(soul == PointType::None ? exact : exact + GetExactPointValue(soul));
}

// Stores the point's own value, cut to the range from 0 to the largest 32-bit number. The cut part
// is not remembered: taking 30 from 20 leaves 0, and adding 30 again gives 30. The two auto tap
// points also run a hook, so a caller must not rely on pointers into the record's lists across
// this call.
bool Player::SetPoint(PointType pointType, std::int64_t value) {
    std::int32_t* slot = PointSlot(pointType);
    if (!slot) return false;
    *slot = Clamp32(std::max<std::int64_t>(value, 0));
    Synchronise();
    if (pointType == PointType::MaxMana || pointType == PointType::SoulMana) {
        // For SoulMana this is its own value, not the whole maximum.
        const std::int32_t limit = GetPoint(pointType);
        // Lowering a maximum pulls the present Mana down with it. The inner call ends there, as
        // Mana itself sets off neither this step nor the hook.
        if (Data.Points[static_cast<std::size_t>(PointType::Mana)] > limit) SetPoint(PointType::Mana, limit);
    }
    if ((pointType == PointType::AutoTapPerSecond || pointType == PointType::SoulAutoTapPerSecond) &&
        hooks.setAutoTapper)
        hooks.setAutoTapper();
    return true;
}

bool Player::AddPoint(PointType pointType, std::int64_t value) {
    return SetPoint(pointType, std::int64_t{GetExactPointValue(pointType)} + value);
}

// --- artefacts -----------------------------------------------------------------------------------

ArtifactsWrapper* Player::FindArtefact(std::int16_t artefactId) {
    for (auto& entry : Data.Artefacts)
        if (entry.id == artefactId) return &entry;
    return nullptr;
}

bool Player::HasArtefact(std::int16_t artefactId) const {
    return std::any_of(Data.Artefacts.begin(), Data.Artefacts.end(),
                       [&](const ArtifactsWrapper& a) { return a.id == artefactId; });
}

bool Player::AddArtefact(const Artefact& artefact) {
    if (HasArtefact(artefact.Id)) return false;
    Data.Artefacts.push_back({artefact.Id, BigNumber::zero, false});
    Synchronise();
    // Comes after the entry is in the list, because the bonus amount is worked out from the level
    // stored there, which starts at zero.
    SetArtefactBonus(artefact, true);
    return true;
}

BigNumber Player::GetArtefactLevel(std::int16_t artefactId) const {
    for (const auto& entry : Data.Artefacts)
        if (entry.id == artefactId) return entry.levelData;
    return BigNumber::zero;
}

// Adds or takes back the whole bonus at the level stored now. Taking back therefore has to happen
// before the level or the faction changes, or the amount would differ from what was added.
void Player::SetArtefactBonus(const Artefact& artefact, bool bAdd) {
    if (!artefact.IsUsableBy(Data.Faction)) return;
    const BigNumber level = GetArtefactLevel(artefact.Id);
    for (const ArtefactBonus& bonus : artefact.Bonus) {
        const std::int64_t v = bonus.GetValue(level);
        SetPoint(bonus.pointType, std::int64_t{GetExactPointValue(bonus.pointType)} + (bAdd ? v : -v));
    }
}

// Changes the points by the difference between the two levels, since the bonus of the old level is
// already in them. With Value 10, 5 per level and a cap of 22, going from level 1 to 2 adds 5,
// from 2 to 3 adds 2, and from 3 on nothing. An artefact the faction cannot use still gains the
// level.
bool Player::AdvanceArtefact(const Artefact& artefact, const BigNumber& value) {
    ArtifactsWrapper* entry = FindArtefact(artefact.Id);
    if (!entry) return false;
    const BigNumber before = entry->levelData;
    const BigNumber after = before + value;
    entry->levelData = after;
    Synchronise();
    if (!artefact.IsUsableBy(Data.Faction)) return true;
    for (const ArtefactBonus& bonus : artefact.Bonus) {
        const std::int64_t delta = std::int64_t{bonus.GetValue(after)} - bonus.GetValue(before);
        if (delta != 0) SetPoint(bonus.pointType, std::int64_t{GetExactPointValue(bonus.pointType)} + delta);
    }
    return true;
}

// --- affects -------------------------------------------------------------------------------------

void Player::AssignHandles() {
    for (auto& a : Data.Affects)
        if (a.handle == 0) a.handle = ++_nextAffectHandle;
}

Affect* Player::FindAffect(AffectType type) {
    for (auto& a : Data.Affects)
        if (a.type == type) return &a;
    return nullptr;
}

// Zero marks an affect that has not been numbered yet, so it is refused here; otherwise it would
// match the first such affect in the list.
Affect* Player::FindAffect(std::uint64_t handle) {
    if (handle == 0) return nullptr;
    for (auto& a : Data.Affects)
        if (a.handle == handle) return &a;
    return nullptr;
}

// An affect type already running is extended, not added a second time: durations add up, and the
// value is either added or, with bonusOverride, put in place of the old one. If 50 is running and
// 30 is given, overriding lowers the point by 20 and records 30; without it the point rises by 30
// and 80 is recorded.
void Player::AddAffect(AffectType affectType, std::int64_t duration, PointType point, std::int64_t value,
                       bool workOffline, bool bonusOverride) {
    AssignHandles();
    if (Affect* running = FindAffect(affectType)) {
        running->duration = Clamp32(std::int64_t{running->duration} + duration);
        running->workOffline = workOffline;
        // Copied out before SetPoint, because a change to the list there could leave running
        // pointing at a moved or erased element.
        const std::uint64_t handle = running->handle;
        const std::int64_t previous = running->value;
        // The bonus stays on the point the affect carries, so that ending it takes back exactly
        // what was added; an affect that carried none takes the given point.
        PointType target = running->point;
        if (target == PointType::None) {
            target = point;
        } else if (point != PointType::None && point != target) {
            Engine::Log::Warning(
                "Player: an affect keeps its own point; the bonus for another point goes to it");
        }
        if (point != PointType::None) {
            const std::int64_t exact = GetExactPointValue(target);
            SetPoint(target, bonusOverride ? exact + value - previous : exact + value);
        }
        // SetPoint may have run other code that changed the list: find the affect again.
        if (Affect* again = FindAffect(handle)) {
            if (point != PointType::None) again->point = target;
            again->value = Clamp32(bonusOverride ? value : previous + value);
        }
    } else {
        Affect added;
        added.type = affectType;
        added.point = point;
        added.value = Clamp32(value);
        added.duration = Clamp32(duration);
        added.workOffline = workOffline;
        added.handle = ++_nextAffectHandle;
        // Listed before its point is raised, so code run by SetPoint already sees the affect as
        // active. The point gets added.value, the cut amount the record holds, so that ending the
        // affect takes back the same number.
        Data.Affects.push_back(added);
        if (point != PointType::None) SetPoint(point, std::int64_t{GetExactPointValue(point)} + added.value);
    }
    Synchronise();
}

bool Player::IsAffectActive(AffectType affectType) const {
    return std::any_of(Data.Affects.begin(), Data.Affects.end(),
                       [&](const Affect& a) { return a.type == affectType; });
}

Affect Player::GetAffectData(AffectType affectType) const {
    for (const auto& a : Data.Affects)
        if (a.type == affectType) return a;
    return Affect{};
}

bool Player::RemoveAffect(const Affect& affect) {
    Affect* running = FindAffect(affect.handle);
    if (!running) return false;
    // What is given back is what the running affect holds now, not what an older copy says.
    const Affect ending = *running;
    // Erased before the point is lowered, so code run by SetPoint no longer finds the affect and
    // cannot end it twice. The affect argument may refer to this very element, as it does when
    // called by type, so from here on just the copy in ending may be used.
    Data.Affects.erase(Data.Affects.begin() + (running - Data.Affects.data()));
    if (ending.point != PointType::None) {
        SetPoint(ending.point, std::int64_t{GetExactPointValue(ending.point)} - ending.value);
        if (Point::IsBuildingEfficiencyIncreasePoint(ending.point) && hooks.refreshTotalEfficiency)
            hooks.refreshTotalEfficiency();
    } else {
        Synchronise();
    }
    return true;
}

// Handles are given out first because the removal goes by handle and refuses zero.
bool Player::RemoveAffect(AffectType affectType) {
    AssignHandles();
    Affect* running = FindAffect(affectType);
    return running && RemoveAffect(*running);
}

// Runs once per tick, so an affect with a duration of 3 ends in the third tick. Ending is a second
// pass: removing an affect erases it from the list, which would break the loop that is walking
// over it. The remaining durations are changed in the record itself and need no Synchronise.
void Player::CountDownAffects() {
    AssignHandles();
    // Read before anything is removed, so it still holds in the tick in which the rapidity affect
    // itself runs out. While it holds, a running expedition is cut to zero and ends in this same
    // tick.
    const bool rapidity = IsAffectActive(AffectType::ExpeditionSkillRapidity);
    std::vector<std::uint64_t> ended;
    for (auto& a : Data.Affects) {
        a.duration = Clamp32(std::int64_t{a.duration} - 1);
        if (a.type == AffectType::Expedition && rapidity) a.duration = 0;
        if (a.duration <= 0) ended.push_back(a.handle);
    }
    // By handle: code run while one affect ends may already have removed another.
    for (std::uint64_t handle : ended) {
        // Just the handle is filled in: RemoveAffect looks up the running affect by it and takes
        // the point and value from there.
        Affect named;
        named.handle = handle;
        RemoveAffect(named);
    }
}
