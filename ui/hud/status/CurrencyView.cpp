/*
 * Keeps a label in step with one currency of the economy, looked up by name. The screen in
 * updateOnShowView drives it: its show attaches the currency's events and shows this view, its
 * hide detaches them and hides it. While attached, changes redraw the number, Animate counts
 * towards the new amount, and an infinite currency shows a sign instead. lastValueStored_ holds
 * the last number drawn and is where the next count starts.
 */
#include "ui/hud/status/CurrencyView.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace Zundrel::Views {

namespace {

// "{0}" and "{1}" replaced by the two values.
std::string Format(std::string format, int first, int second) {
    for (const auto& [mark, value] : {std::pair{"{0}", first}, std::pair{"{1}", second}}) {
        // Searching from the start again ends, because the digits put in never contain a mark.
        // Format("{0}/{1}", 30, 100) gives "30/100".
        for (size_t at = format.find(mark); at != std::string::npos; at = format.find(mark)) {
            format.replace(at, 3, std::to_string(value));
        }
    }
    return format;
}

}  // namespace

Engine::CancellationToken CurrencyView::AppToken() const {
    return ctProvider_ != nullptr ? ctProvider_->GetToken() : Engine::CancellationToken{};
}

// Looks the name up on each call and returns null both without an economy and for an unknown name;
// only the unknown name is logged.
Data::Economy::ICurrency* CurrencyView::Currency() const {
    if (economy_ == nullptr) {
        return nullptr;
    }
    const auto it = economy_->Currencies().find(currencyName);
    if (it == economy_->Currencies().end()) {
        Engine::Log::Error("CurrencyView on '" + gameObject().name +
                           "': field 'currencyName': no currency '" + currencyName + "'");
        return nullptr;
    }
    return it->second;
}

void CurrencyView::Awake() {
    View::Awake();
    if (View* screen = updateOnShowView.Get()) {
        shownHandle_ = screen->OnShow().Add([this] { UpdateViewOnShow(); });
        hiddenHandle_ = screen->OnHide().Add([this] { UpdateViewOnHide(); });
    }
}

void CurrencyView::OnDestroy() {
    // The handlers capture this, so those on the currency and on the screen must be gone before
    // the view is.
    UnsubscribeEvents();
    if (View* screen = updateOnShowView.Get()) {
        screen->OnShow().Remove(shownHandle_);
        screen->OnHide().Remove(hiddenHandle_);
    }
    View::OnDestroy();
}

void CurrencyView::UpdateViewOnShow() {
    SubscribeEvents();
    // An infinite currency is left out because UpdateCoins would write a number over its sign. One
    // without AutoSave keeps the number last drawn, so a later Animate can count up from it.
    if (Data::Economy::ICurrency* currency = Currency();
        currency != nullptr && currency->AutoSave() && !currency->IsInfinite()) {
        UpdateCoins();
    }
    Show(AppToken()).Forget();
}

void CurrencyView::UpdateViewOnHide() {
    UnsubscribeEvents();
    Hide(AppToken()).Forget();
}

void CurrencyView::SubscribeEvents() {
    Data::Economy::ICurrency* currency = Currency();
    // Showing the screen again with the same currency attached changes nothing; without this check
    // each event would be handled twice.
    if (currency == nullptr || attached_.Get() == currency) {
        return;
    }
    UnsubscribeEvents();
    attached_.Reset(currency);
    refreshHandle_ = currency->OnRefresh().Add([this] { UpdateCoins(); });
    animateHandle_ = currency->OnAnimate().Add([this] { Animate(); });
    infiniteHandle_ = currency->OnSetInfinite().Add([this](bool infinite) { OnInfiniteCurrency(infinite); });
    // Applies the present state at once, which also attaches the add and spend handlers of a
    // finite currency.
    OnInfiniteCurrency(currency->IsInfinite());
}

void CurrencyView::UnsubscribeEvents() {
    // Uses the currency the handlers were added to, not a new lookup, which could give another
    // object.
    if (Data::Economy::ICurrency* currency = attached_.Get()) {
        currency->OnRefresh().Remove(refreshHandle_);
        currency->OnAnimate().Remove(animateHandle_);
        currency->OnSetInfinite().Remove(infiniteHandle_);
        currency->OnAdd().Remove(addHandle_);
        currency->OnSpend().Remove(spendHandle_);
    }
    addHandle_ = spendHandle_ = {};
    attached_.Reset();
}

void CurrencyView::OnInfiniteCurrency(bool infinite) {
    Data::Economy::ICurrency* currency = attached_.Get();
    if (currency == nullptr) {
        return;
    }
    // Removed first in both cases, so a repeated call with false can't attach the handlers twice.
    // An infinite currency stays without them, and adding or spending doesn't replace the sign.
    currency->OnAdd().Remove(addHandle_);
    currency->OnSpend().Remove(spendHandle_);
    addHandle_ = spendHandle_ = {};
    if (infinite) {
        ShowText("\u221E");
        return;
    }
    addHandle_ = currency->OnAdd().Add([this](int amount) { OnModifyCoinsAmount(amount); });
    spendHandle_ = currency->OnSpend().Add([this](int amount) { OnModifyCoinsAmount(amount); });
}

// The amount of the change isn't needed: UpdateCoins reads the total from the currency.
void CurrencyView::OnModifyCoinsAmount(int) {
    UpdateCoins();
}

void CurrencyView::UpdateCoins() {
    Data::Economy::ICurrency* currency = Currency();
    if (currency == nullptr) {
        return;
    }
    lastValueStored_ = currency->ProgressAmount();
    ShowText(currency->HasMaxAmount() ? Format("{0}/{1}", lastValueStored_, currency->MaxAmount())
                                      : std::to_string(lastValueStored_));
}

void CurrencyView::Animate() {
    Data::Economy::ICurrency* currency = Currency();
    Engine::TweenManager* tweens = Tweens();
    if (currency == nullptr || tweens == nullptr) {
        return;
    }
    // An earlier count is stopped first, or two would write to the label in turn.
    counting_.Kill();
    const float from = static_cast<float>(lastValueStored_);
    // Shared by the getter and the setter, which both run after this method has returned.
    auto value = std::make_shared<float>(from);
    counting_ = tweens->To([value] { return *value; },
                           [this, value](float v) {
                               *value = v;
                               // Stored at each step, so a count cut short goes on from the number
                               // on screen: stopped at 17.4 on the way from 10 to 20, the next
                               // starts at 17.
                               lastValueStored_ = static_cast<int>(std::lround(v));
                               ShowText(Format(progressText(), lastValueStored_, lastGoal_));
                           },
                           static_cast<float>(currency->ProgressAmount()), 1.0f);
    // The pause state is read once, as the count starts.
    counting_.SetTarget(this).SetUpdate(GamePaused());
}

void CurrencyView::ShowText(const std::string& text) {
    if (Engine::Text* label = currencyAmountText.Get()) {
        label->text = text;
    }
}

}  // namespace Zundrel::Views
