#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/net/MeshFilter.h"
#include "engine/net/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiAssets.h"
#include "foundation/interface/ICheckableEvent.h"
#include "foundation/interface/ICheckableEventsProvider.h"
#include "game/puzzles/interface/IPasswordsProvider.h"

// Clues laid out once when the level starts or when an event is achieved.
namespace Zundrel::Game::Puzzles {

// A wall of digit slots: three random slots disappear, the rest show the code in their order.
class MuseumNumbersConfigurator final : public Engine::Component {
public:
    static constexpr int kGaps = 3;

    std::string passwordID;
    std::vector<Engine::AssetRef<Engine::Mesh>> numberMeshes;  // index = digit
    std::vector<Engine::Ref<Engine::MeshFilter>> meshFilters;  // the candidate slots
    std::string testCode;                                      // a password id for Test

    void Start() override;
    // The same layout with the code stored under testCode; a developer aid.
    void Test();

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("passwordID", &MuseumNumbersConfigurator::passwordID);
        f.Field("numberMeshes", &MuseumNumbersConfigurator::numberMeshes);
        f.Field("meshFilters", &MuseumNumbersConfigurator::meshFilters);
        f.Field("testCode", &MuseumNumbersConfigurator::testCode);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&MuseumNumbersConfigurator::passwordsProvider);
    }

    Interaction::IPasswordsProvider* passwordsProvider = nullptr;  // injected

private:
    void Configure(const std::string& id);
};

// Decals on the keys of a keypad that the code uses, switched on when an event is achieved.
class OfficesCodePanelConfigurator final : public Engine::Component {
public:
    std::string passwordID;
    std::vector<Engine::Ref<Engine::SceneObject>> numberButtonDecal;  // index = digit
    std::string eventToCheck;

    void Start() override;
    void OnDestroy() override;
    void PrepareNumbers();

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("passwordID", &OfficesCodePanelConfigurator::passwordID);
        f.Field("numberButtonDecal", &OfficesCodePanelConfigurator::numberButtonDecal);
        f.Field("eventToCheck", &OfficesCodePanelConfigurator::eventToCheck);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&OfficesCodePanelConfigurator::passwordsProvider);
        f.Inject(&OfficesCodePanelConfigurator::checkableEventsProvider);
    }

    Interaction::IPasswordsProvider* passwordsProvider = nullptr;                  // injected
    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected

private:
    std::shared_ptr<CheckableEvents::ICheckableSimpleEvent> event_;  // the event listened to
};

// Picks the sprite the whole code names as a number.
class UpdateSpriteFromPassword final : public Engine::Component {
public:
    std::vector<Engine::AssetRef<Engine::Sprite>> sprites;
    std::string passwordID;
    Engine::Ref<Engine::Image> spriteRenderer;

    void Start() override;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("sprites", &UpdateSpriteFromPassword::sprites);
        f.Field("passwordID", &UpdateSpriteFromPassword::passwordID);
        f.Field("spriteRenderer", &UpdateSpriteFromPassword::spriteRenderer);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&UpdateSpriteFromPassword::passwordProvider);
    }

    Interaction::IPasswordsProvider* passwordProvider = nullptr;  // injected
};

}  // namespace Zundrel::Game::Puzzles

namespace Zundrel {

// A mark that fades in and out over a second of game time; scene events call Show and Hide.
class Fingerprint final : public Engine::Component {
public:
    Engine::Ref<Engine::MeshRenderer> fingerprintRender;

    void Show() { UpdateAlpha(1.0f); }
    void Hide() { UpdateAlpha(0.0f); }
    void OnDestroy() override { fade_.Kill(); }

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("fingerprintRender", &Fingerprint::fingerprintRender);
    }

private:
    // Tweens the alpha from 1 - endValue to endValue.
    void UpdateAlpha(float endValue);

    Engine::Tween fade_;  // the running fade
};

}  // namespace Zundrel
