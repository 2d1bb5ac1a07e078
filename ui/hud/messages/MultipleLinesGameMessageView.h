#pragma once

#include <string>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/ui/Text.h"
#include "foundation/interface/ITimeAdapter.h"
#include "ui/framework/interface/View.h"
#include "ui/hud/interface/IMultipleLinesGameMessageView.h"

namespace Zundrel::Views {

// A title and one line per text field. A new showing cuts the timer of the one before without hiding
// the view; a timed showing hides after showTextTime of game time, a showing for -1 stays.
class MultipleLinesGameMessageView final : public View, public IMultipleLinesGameMessageView {
public:
    std::vector<Engine::Ref<Engine::Text>> textMeshes;
    Engine::Ref<Engine::Text> textTitle;
    float showTextTime = 1.0f;

    template <class F>
    static void DeclareFields(F& f) {
        View::DeclareFields(f);
        f.Field("textMeshes", &MultipleLinesGameMessageView::textMeshes);
        f.Field("textTitle", &MultipleLinesGameMessageView::textTitle);
        f.Field("showTextTime", &MultipleLinesGameMessageView::showTextTime);
    }
    // As for the message line, the pause controller is looked up when the view starts.
    template <class F>
    static void DeclareInjections(F&) {}
    void Inject(Engine::OptionalDependency<Utils::ITimeAdapter> timeAdapter, Engine::Container* container) {
        timeAdapter_ = timeAdapter;
        container_ = container;
    }
    void SetTimeAdapter(Utils::ITimeAdapter* timeAdapter) { timeAdapter_ = timeAdapter; }

    void SetMessages(const std::vector<std::string>& messages) override;
    void SetTitle(const std::string& title) override;
    Engine::Task<> ShowMessage(const std::string& title, const std::vector<std::string>& messages,
                               float duration, Engine::CancellationToken cancellationToken) override;
    Engine::Task<> ShowMessageWaiting(const std::string& title, const std::vector<std::string>& messages,
                                      float duration, Engine::CancellationToken cancellationToken) override;

    void Start() override;
    void OnDestroy() override;

private:
    // Cuts the showing before, puts the texts up and shows; gives the new showing's token.
    Engine::Task<Engine::CancellationToken> Present(const std::string& title,
                                                    const std::vector<std::string>& messages,
                                                    Engine::CancellationToken cancellationToken);
    // Waits showTextTime of game time, then hides unless a newer showing came.
    Engine::Task<> MessageTask(Engine::CancellationToken token);

    Utils::ITimeAdapter* timeAdapter_ = nullptr;
    Engine::Container* container_ = nullptr;
    Engine::CancellationTokenSource myToken_;  // the current showing's, linked to its caller's token
};

}  // namespace Zundrel::Views
