/*
 * Fills and drives the development console, which joins two jobs: a bounded log of trace lines and
 * a set of buttons that change the running game. OnStart binds each button to a member function,
 * and the currency grants pass through Allowed before they reach GameManager. Log lines are kept
 * twice, as a queue that knows each line's length and as one joined string for the text widget,
 * and AddConsoleText must change both together.
 */
#include "game/debug/DebugWindow.hpp"

#include "game/debug/Development.hpp"
#include "game/flow/GameManager.hpp"
#include "game/player/Player.hpp"
#include "game/tutorial/TutorialManager.hpp"
#include "game/ui/Taskbar.hpp"
#include "game/ui/UserInterface.hpp"
#include "game/ui/WindowsManager.hpp"

namespace UI::Windows {

namespace {
// Put before each line in the joined text; its length is also counted when the oldest line is cut
// off, so both uses must share this constant.
constexpr std::string_view Prefix = "\n- ";

// A button the window was built without is skipped, so a partial layout still starts.
void Connect(Engine::Button* button, std::function<void()> action) {
    if (button) button->AddListener(std::move(action));
}
} // namespace

// The amounts here are the real ones; the button captions are separate strings in the prefab, so
// "+10 K gold" stays true only while this passes 10 with postfix K.
void DebugWindow::OnStart() {
    Connect(hardReset, [this] { HardReset(); });
    Connect(saveButton, [this] { SaveRecord(); });
    Connect(add10kGold, [this] { GiveMoney(10, BigNumberPostfix::K); });
    Connect(add1mGold, [this] { GiveMoney(1, BigNumberPostfix::M); });
    Connect(add1bGold, [this] { GiveMoney(1, BigNumberPostfix::B); });
    Connect(add1tGold, [this] { GiveMoney(1, BigNumberPostfix::T); });
    Connect(orcCoin, [this] { GiveCurrency(CurrencyType::OrcCoin, BigNumber{5}); });
    Connect(humanCoin, [this] { GiveCurrency(CurrencyType::HumanCoin, BigNumber{5}); });
    Connect(elvenCoin, [this] { GiveCurrency(CurrencyType::ElvenCoin, BigNumber{5}); });
    Connect(undeadCoin, [this] { GiveCurrency(CurrencyType::UndeadCoin, BigNumber{5}); });
    Connect(gemCoin, [this] { GiveCurrency(CurrencyType::Gem, BigNumber{100}); });
    Connect(ancientCoin, [this] { GiveCurrency(CurrencyType::AncientCoin, BigNumber{100}); });
    Connect(goddessCoin, [this] { GiveCurrency(CurrencyType::GoddessCoin, BigNumber{100}); });
    Connect(endTutBtn, [this] { EndTutorial(); });
    Connect(refreshTutBtn, [this] { RefreshTutorialButtons(); });
    // What was written while the window was closed.
    OnWindowOpen.Add([this] { ShowText(); });
    // Shows the lines that came in before this start, when the open handler above was not yet
    // registered.
    ShowText();
}

// Keeps at most MaxLines lines by dropping one before adding one. The cut works by length: for an
// oldest line "abc" it removes 3 characters of prefix and 3 of text, 6 in all.
void DebugWindow::AddConsoleText(std::string_view text) {
    if (_lines.size() == MaxLines) {
        // The oldest line goes from the front of the text.
        _text.erase(0, Prefix.size() + _lines.front().size());
        // Popped only after the erase above, which still needs this line's size.
        _lines.pop_front();
    }
    _lines.emplace_back(text);
    (_text += Prefix) += text;
    // A closed window's text is set when it opens: a trace line costs the screen nothing then.
    if (Object().ActiveInHierarchy()) ShowText();
}

void DebugWindow::ShowText() {
    if (consoleText) consoleText->SetText(_text);
}

// Gate for the grants, with a side effect: outside a development build it also closes the window,
// so call it only where a refusal should do that.
bool DebugWindow::Allowed() {
    if (Development::Active()) return true;
    CloseWindow();
    return false;
}

void DebugWindow::GiveMoney(float value, BigNumberPostfix postfix) {
    if (!Allowed()) return;
    if (GameManager* gm = GameManager::Instance())
        gm->AddCurrency(BigNumber(value, postfix), CurrencyType::NormalCoin);
}

void DebugWindow::GiveCurrency(CurrencyType type, const BigNumber& value) {
    if (!Allowed()) return;
    if (GameManager* gm = GameManager::Instance()) gm->AddCurrency(value, type);
}

// Nothing is reset here: the reset runs in the callback, once the question is accepted. This path
// does not go through Allowed.
void DebugWindow::HardReset() {
    UserInterface* ui = UserInterface::Existing();
    if (!ui || !ui->wndMgr) return;
    // The callback captures nothing and looks the interface up again, because it runs later, when
    // the pointer found above may no longer be valid.
    ui->wndMgr->CreateAskWindow(ResetQuestion, [] {
        if (UserInterface* root = UserInterface::Existing()) root->ResetWholeProgress();
    });
}

void DebugWindow::EndTutorial() {
    if (TutorialManager* tutorial = TutorialManager::Existing()) tutorial->EndTutorial();
}

void DebugWindow::RefreshTutorialButtons() {
    UserInterface* ui = UserInterface::Existing();
    if (ui && ui->taskbar) ui->taskbar->SetInterfaceBasedOnTutorialComplete();
}

void DebugWindow::SaveRecord() {
    if (Player* player = Player::Instance()) player->Save();
}

} // namespace UI::Windows
