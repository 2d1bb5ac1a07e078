#pragma once

#include "engine/core/Fields.h"
#include "engine/di/Contexts.h"
#include "engine/scene/Template.h"

namespace Qennet::Config {

// The UI installer: the root canvas and the three top-level screens, each made from its template when
// the container is built. Which scene-transition view a build uses is the template's business.
class UIModule : public Zundrel::Engine::Installer {
public:
    using TemplateField = Zundrel::Engine::AssetRef<Zundrel::Engine::Template>;

    TemplateField canvasRoot;
    TemplateField mainMenu;
    TemplateField gameSelectionView;
    TemplateField transitionView;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("canvasRoot", &UIModule::canvasRoot);
        f.Field("mainMenu", &UIModule::mainMenu);
        f.Field("gameSelectionView", &UIModule::gameSelectionView);
        f.Field("transitionView", &UIModule::transitionView);
    }

    void InstallBindings(Zundrel::Engine::Container& container) override;

protected:
    virtual const char* InstallerName() const { return "UIModule"; }
};

}  // namespace Qennet::Config

namespace Vorn::Code::Modules {

// The game's own UI installer; its transition template carries the game's scene-transition view.
class VornUIModule final : public Qennet::Config::UIModule {
protected:
    const char* InstallerName() const override { return "VornUIModule"; }
};

}  // namespace Vorn::Code::Modules
