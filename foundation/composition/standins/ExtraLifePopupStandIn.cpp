/*
 * Shows the popup, waits out its time, then gives one answer by two routes: the event and the
 * task's result.
 */
#include "foundation/composition/standins/ExtraLifePopupStandIn.h"

#include "engine/async/Waits.h"
#include "engine/trace/Trace.h"

namespace Zundrel::Composition {

Engine::Task<bool> ExtraLifePopupStandIn::ShowAndWaitForAcceptOrCancel(
    Engine::CancellationToken cancellationToken) {
    Engine::Trace::Record("view", "Popup", {{"object", gameObject().name}});
    co_await View::Show(cancellationToken);
    co_await Engine::DelayUnscaled(Engine::Seconds(answerSeconds), cancellationToken);
    // Read after the delay, so a change of accept while the popup is up still counts.
    const bool answer = accept;
    Engine::Trace::Record("view", "Popup", {{"object", gameObject().name}, {"accepted", answer}});
    // The hide is not awaited, so it does not hold back the answer.
    View::Hide(cancellationToken).Forget();
    onAcceptOrCancel_.Invoke(answer);
    co_return answer;
}

}  // namespace Zundrel::Composition
