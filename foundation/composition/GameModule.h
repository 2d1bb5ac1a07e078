/*
 * Holds the editor side of the game installer: a set of template references and the table that
 * gives each one its name. DeclareFields lets the engine reach the members by name, and
 * InstallBindings then turns each one into the binding of an interface. A service made from a
 * template is therefore described in three places, the member, its DeclareFields line and its
 * BindTemplate call, and the three have to agree.
 */
#pragma once

#include "engine/core/Fields.h"
#include "engine/di/Contexts.h"
#include "engine/scene/Template.h"

namespace Vorn::Code::Modules {

using TemplateField = Zundrel::Engine::AssetRef<Zundrel::Engine::Template>;

// The game installer: binds every app-wide service, each one shared instance for the whole run, from
// the editor's templates or as plain classes.
class GameModule : public Zundrel::Engine::Installer {
public:
    // Each member refers to a template, not to a running service, so nothing here can be called;
    // users get the live object by injecting the interface.
    TemplateField gameInputControllerManager;
    TemplateField player;
    TemplateField audioProvider;
    TemplateField musicController;
    TemplateField zonesDataProvider;
    TemplateField chaseAudioBehaviour;
    TemplateField localizationService;
    TemplateField saveLoadService;
    TemplateField locationsManager;
    TemplateField noiseManager;
    TemplateField adsService;
    TemplateField crosspromoService;
    TemplateField gameRestarter;
    TemplateField timeAdapter;
    TemplateField analyticsService;
    TemplateField itemsInteractorPreview;
    TemplateField teleportZonesController;
    TemplateField hintsService;  // optional
    // Supplies the IItemsFacade binding, so the template has to provide that interface despite the
    // different field name.
    TemplateField itemsService;
    TemplateField hintsMediator;  // optional
    TemplateField routeManager;
    TemplateField routeHintsManager;
    TemplateField inAppReviewManager;
    TemplateField cutsceneManager;
    TemplateField spriteProvider;
    TemplateField poolService;          // optional: the level's object pools
    TemplateField collectablesFactory;  // optional

    // The visitor's type is left open, so whatever offers a Field method taking a name and a
    // member pointer can walk this one list.
    template <class F>
    static void DeclareFields(F& f) {
        // The text is the name by which the member is known outside the code, so changing it cuts
        // stored values off from the field. Reordering the members above does no such harm, as
        // each is reached through its member pointer.
        f.Field("gameInputControllerManager", &GameModule::gameInputControllerManager);
        f.Field("player", &GameModule::player);
        f.Field("audioProvider", &GameModule::audioProvider);
        f.Field("musicController", &GameModule::musicController);
        f.Field("zonesDataProvider", &GameModule::zonesDataProvider);
        f.Field("chaseAudioBehaviour", &GameModule::chaseAudioBehaviour);
        f.Field("localizationService", &GameModule::localizationService);
        f.Field("saveLoadService", &GameModule::saveLoadService);
        f.Field("locationsManager", &GameModule::locationsManager);
        f.Field("noiseManager", &GameModule::noiseManager);
        f.Field("adsService", &GameModule::adsService);
        f.Field("crosspromoService", &GameModule::crosspromoService);
        f.Field("gameRestarter", &GameModule::gameRestarter);
        f.Field("timeAdapter", &GameModule::timeAdapter);
        f.Field("analyticsService", &GameModule::analyticsService);
        f.Field("itemsInteractorPreview", &GameModule::itemsInteractorPreview);
        f.Field("teleportZonesController", &GameModule::teleportZonesController);
        f.Field("hintsService", &GameModule::hintsService);
        f.Field("itemsService", &GameModule::itemsService);
        f.Field("hintsMediator", &GameModule::hintsMediator);
        f.Field("routeManager", &GameModule::routeManager);
        f.Field("routeHintsManager", &GameModule::routeHintsManager);
        f.Field("inAppReviewManager", &GameModule::inAppReviewManager);
        f.Field("cutsceneManager", &GameModule::cutsceneManager);
        f.Field("spriteProvider", &GameModule::spriteProvider);
        f.Field("poolService", &GameModule::poolService);
        f.Field("collectablesFactory", &GameModule::collectablesFactory);
    }

    void InstallBindings(Zundrel::Engine::Container& container) override;
};

}  // namespace Vorn::Code::Modules
