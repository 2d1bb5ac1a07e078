#pragma once

#include "ui/framework/interface/IPopupUIView.h"
#include "ui/framework/interface/View.h"

namespace Zundrel::Views {

// Base of the popups: a view that keeps its scale and takes its canvas group at its start hook (or at
// a show before it). It also counts the waits that overlap on it, so that one press answers them all
// and only the last one answered hides the popup: a caller who awaits the popup again at once, while
// another wait of the same press is still being answered, is not left waiting on a hidden popup.
class PopupBaseView : public View, public virtual IPopupUIView {
public:
    void Awake() override {}

protected:
    // Marks a wait as begun; true when no other wait was pending.
    bool BeginWait() { return pendingWaits_++ == 0; }
    // Marks a wait as answered; true when it was the last pending one.
    bool EndWait() {
        if (pendingWaits_ > 0) {
            --pendingWaits_;
        }
        return pendingWaits_ == 0;
    }
    bool WaitsPending() const { return pendingWaits_ > 0; }

private:
    int pendingWaits_ = 0;
};

}  // namespace Zundrel::Views
