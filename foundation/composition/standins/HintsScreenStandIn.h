#pragma once

#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/events/Event.h"
#include "foundation/interface/ISettings.h"
#include "game/hints/interface/IHintsUIView.h"
#include "ui/framework/interface/View.h"

namespace Zundrel::Composition {

// Takes the hints screen's place until it is built: while shown it offers the one entry it names, and keys
// stand for the page's switches: the radar (R), the advanced radar (V), the cheat (X, which closes the
// screen first), and closing (Escape). Each is logged.
class HintsScreenStandIn final : public Views::View, public Vorn::Game::Hints::IHintsUIView {
public:
    using View::Hide;
    using View::Show;

    // The element name of the entry shown.
    std::string elementName;
    Data::ISettings* settings = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        View::DeclareFields(f);
        f.Field("elementName", &HintsScreenStandIn::elementName);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        View::DeclareInjections(f);
        f.Inject(&HintsScreenStandIn::settings);
    }

    void Update() override;

    Engine::Event<const std::string&>& OnCheat() override { return onCheat_; }
    Engine::Event<const std::string&, bool>& OnRadar() override { return onRadar_; }
    Engine::Event<const std::string&, bool>& OnAdvancedRadar() override { return onAdvancedRadar_; }
    Engine::Event<>& OnCloseHintsViewActionBegin() override { return onClose_; }
    // No catalogue pages: the stand-in shows its one entry.
    const std::vector<Vorn::Game::Hints::IHintModule*>& Modules() const override { return modules_; }
    Vorn::Game::Hints::IHintModule* SelectedModule() const override { return nullptr; }
    void SelectItemAndShow(const Scriptables::Items::IItemData*) override {}
    void SelectPuzleAndShow(const Scriptables::Puzles::IPuzleData*) override {}
    void SelectItem(const Scriptables::Items::IItemData*) override {}
    void SelectPuzle(const Scriptables::Puzles::IPuzleData*) override {}
    void Init() override {}

private:
    Engine::Task<> CloseAndCheat();

    Engine::Event<const std::string&> onCheat_;
    Engine::Event<const std::string&, bool> onRadar_;
    Engine::Event<const std::string&, bool> onAdvancedRadar_;
    Engine::Event<> onClose_;
    std::vector<Vorn::Game::Hints::IHintModule*> modules_;
    bool radar_ = false;          // the page's radar switch
    bool advancedRadar_ = false;  // and the advanced one
};

}  // namespace Zundrel::Composition
