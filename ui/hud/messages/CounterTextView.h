/*
 * Shows a string in a text component on the HUD. Both text setters end in SetText, and the
 * two-argument Show sets the text before it starts the view's own Show.
 */
#pragma once

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "ui/framework/interface/View.h"
#include "ui/hud/interface/ICounterTextView.h"

namespace Zundrel::Views {

// A plain counter text on the HUD.
class CounterTextView final : public View, public ICounterTextView {
public:
    using View::Show;

    Engine::Ref<Engine::Text> textMesh;

    template <class F>
    static void DeclareFields(F& f) {
        // The base's fields come along only through this call; without it a scene could not set
        // them here.
        View::DeclareFields(f);
        f.Field("textMesh", &CounterTextView::textMesh);
    }

    void SetText(const std::string& text) override {
        // With no text assigned the call is silently ignored, yet Show still shows the view.
        if (Engine::Text* t = textMesh.Get()) {
            t->text = text;
        }
    }
    void UpdateText(const std::string& txt) override { SetText(txt); }
    void Show(const std::string& txt, Engine::CancellationToken cancellationToken) override {
        SetText(txt);
        Show(std::move(cancellationToken)).Forget();
    }
};

}  // namespace Zundrel::Views
