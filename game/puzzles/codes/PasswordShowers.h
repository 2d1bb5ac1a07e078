#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/net/MeshFilter.h"
#include "engine/ui/Text.h"
#include "foundation/interface/ILocalizationService.h"
#include "game/interaction/interface/IOnInteract.h"
#include "game/puzzles/codes/CodePasswordGenerators.h"
#include "game/puzzles/interface/IPasswordShower.h"
#include "game/puzzles/interface/IPasswordsProvider.h"
#include "ui/framework/interface/ICanvasRoot.h"

// The clue displays that show a level code in the world or on the HUD.
namespace Zundrel::Game::Interaction {

// Digit meshes in a row of holders, one holder per code position.
class MeshesPasswordShower final : public Engine::Component, public IPasswordShower {
public:
    std::vector<Engine::Ref<Engine::MeshFilter>> meshFilters;
    std::vector<Engine::AssetRef<Engine::Mesh>> meshes;  // index = digit

    void ShowPassword(const std::string& code) override;
    bool ShowDigitIfMatch(const std::string& code, char digit, int nDigit) override;
    void Reset() override;
    Engine::Event<int, int>& OnShowingDigit() override { return onShowingDigit_; }

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("meshFilters", &MeshesPasswordShower::meshFilters);
        f.Field("meshes", &MeshesPasswordShower::meshes);
    }

private:
    // Gives holder `position` the mesh of the digit; false when the digit has no mesh or the holder is
    // missing.
    bool ShowAt(size_t position, int digit);

    Engine::Event<int, int> onShowingDigit_;
};

// One object per digit at each code position, switched on to show it.
class SceneObjectsPasswordShower final : public Engine::Component, public IPasswordShower {
public:
    struct ListOfObjects {
        std::vector<Engine::Ref<Engine::SceneObject>> Objects;  // index = digit

        template <class F>
        static void DeclareFields(F& f) {
            f.Field("Objects", &ListOfObjects::Objects);
        }
    };

    std::vector<ListOfObjects> objectsToShow;  // one per code position

    void ShowPassword(const std::string& code) override;
    bool ShowDigitIfMatch(const std::string& code, char digit, int nDigit) override;
    void Reset() override;
    Engine::Event<int, int>& OnShowingDigit() override { return onShowingDigit_; }

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("objectsToShow", &SceneObjectsPasswordShower::objectsToShow);
    }

private:
    Engine::Event<int, int> onShowingDigit_;
};

// Shows the current game's code on the sibling display when the level starts.
class ShowPasswordOnStart final : public Engine::Component {
public:
    std::string passwordID;

    void Start() override;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("passwordID", &ShowPasswordOnStart::passwordID);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&ShowPasswordOnStart::passwordsProvider);
    }

    IPasswordsProvider* passwordsProvider = nullptr;  // injected
};

// Shows every new code of one generator on the sibling display.
class ShowPasswordOnGenerate final : public Engine::Component {
public:
    Engine::Ref<CodePasswordGeneratorBasic> codePasswordGenerator;

    void Start() override;
    void OnDestroy() override;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("codePasswordGenerator", &ShowPasswordOnGenerate::codePasswordGenerator);
    }

private:
    void OnPasswordGenerated(const std::string& passwordID, const std::string& code);

    Engine::EventHandle handle_;  // on the generator's event
};

// Shows the code, unchanged, as the HUD's timed message.
class ShowPasswordOnInteract final : public Engine::Component, public IOnInteract {
public:
    std::string passwordID;

    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("passwordID", &ShowPasswordOnInteract::passwordID);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&ShowPasswordOnInteract::canvasRoot);
        f.Inject(&ShowPasswordOnInteract::passwordsProvider);
    }

    Views::ICanvasRoot* canvasRoot = nullptr;         // injected
    IPasswordsProvider* passwordsProvider = nullptr;  // injected
};

// Writes one code character on each label.
class ShowPasswordByTextMeshesOnInteract final : public Engine::Component, public IOnInteract {
public:
    std::string passwordID;
    std::vector<Engine::Ref<Engine::Text>> textMeshes;  // one per code position

    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("passwordID", &ShowPasswordByTextMeshesOnInteract::passwordID);
        f.Field("textMeshes", &ShowPasswordByTextMeshesOnInteract::textMeshes);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&ShowPasswordByTextMeshesOnInteract::passwordsProvider);
    }

    IPasswordsProvider* passwordsProvider = nullptr;  // injected
};

// Localised lines on the HUD's multiple-lines message, line i with "{0}" replaced by code character i.
class ShowTextPasswordOnInteract final : public Engine::Component, public IOnInteract {
public:
    std::vector<std::string> texts;  // localisation keys, one per line
    std::string passwordID;

    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;
    // The lines as shown; lines past the end of the code are left out (logged).
    std::vector<std::string> GetFinalTexts();

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("texts", &ShowTextPasswordOnInteract::texts);
        f.Field("passwordID", &ShowTextPasswordOnInteract::passwordID);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&ShowTextPasswordOnInteract::canvasRoot);
        f.Inject(&ShowTextPasswordOnInteract::localizationService);
        f.Inject(&ShowTextPasswordOnInteract::passwordsProvider);
    }

    Views::ICanvasRoot* canvasRoot = nullptr;                           // injected
    Localization::ILocalizationService* localizationService = nullptr;  // injected
    IPasswordsProvider* passwordsProvider = nullptr;                    // injected
};

// The code of an id, or none with a log line naming the display.
std::optional<std::string> ReadCode(const Engine::Component& display, const char* type,
                                    const IPasswordsProvider* passwordsProvider,
                                    const std::string& passwordID);

}  // namespace Zundrel::Game::Interaction
