#include "game/ui/LoadingWindow.hpp"

namespace UI::Windows {

void LoadingWindow::OnAwake() {
    OnWindowOpen.Add([this] {
        if (progressBar) progressBar->SetFillAmount(0);
        destProgress = 0;
    });
}

void LoadingWindow::FixedUpdate() {
    if (!progressBar) return;
    float fill = progressBar->FillAmount();
    if (fill == destProgress) return;
    fill += progressStep;
    // Climbs by steps, and snaps to a target it passed or that was lowered below the bar.
    if (destProgress < fill) fill = destProgress;
    progressBar->SetFillAmount(fill);
}

} // namespace UI::Windows
