#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/ui/Text.h"
#include "foundation/easter_eggs/EasterEggData.h"
#include "foundation/easter_eggs/YoutubersParseableSC.h"
#include "foundation/interface/ICheckableEventsProvider.h"
#include "foundation/interface/ISettings.h"
#include "game/puzzles/interface/ShowDeviceKeyboardOnInteract.h"

namespace Zundrel::Game::EasterEggs {

// The streamer easter egg: a name typed on the device keyboard that matches a listed channel achieves a
// checkable event and raises OnActivateYoutuberSuccess (texts, a popup and painted icons react); any other
// name raises OnActivateYoutuberFail. The name is kept as the player's name for the run.
class EasterEggsManager : public Engine::Component {
public:
    // The name as entered.
    Engine::Event<const std::string&> OnActivateYoutuberSuccess;
    Engine::Event<> OnActivateYoutuberFail;

    std::vector<EasterEggData> easterEggs;
    // The last manager created.
    inline static Engine::Ref<EasterEggsManager> instance;
    Engine::Ref<Engine::Text> nameLabel;
    // The interaction that opens the keyboard; may be empty.
    Engine::Ref<Interaction::ShowDeviceKeyboardOnInteract> keyboard;
    std::string testName;
    std::string eventToAchieveOnActivateChannel;

    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected
    Data::ISettings* settings = nullptr;                                           // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("easterEggs", &EasterEggsManager::easterEggs);
        f.Field("nameLabel", &EasterEggsManager::nameLabel);
        f.Field("keyboard", &EasterEggsManager::keyboard);
        f.Field("testName", &EasterEggsManager::testName);
        f.Field("eventToAchieveOnActivateChannel", &EasterEggsManager::eventToAchieveOnActivateChannel);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&EasterEggsManager::checkableEventsProvider);
        f.Inject(&EasterEggsManager::settings);
    }

    void Awake() override;
    // Listens to the keyboard, when there is one.
    void Start() override;
    void OnDestroy() override;

    // The first channel whose key equals the name ignoring letter case; null when none does.
    virtual const EasterEggData* GetChannelByName(const std::string& txt) const;
    // Logs every channel key, each followed by " , ", as one line.
    virtual void PrintEasterEggs();

    // Keeps the name as the player's name, then greets its channel or reports the failure.
    void OnIntroduceName(const std::string& n);
    // Achieves the checkable event (again on every call).
    void OnActivateChannel(const EasterEggData& data);
    bool YoutuberEnabled() const;
    void IntroduceTestName();

protected:
    static const EasterEggData* FindChannel(const std::vector<EasterEggData>& channels,
                                            const std::string& name);
    static void LogChannelKeys(const std::vector<EasterEggData>& channels);

private:
    Engine::EventHandle keyboardSubscription_;
};

// The manager of the levels: its channel list is the shared data asset, which can also hand it names.
class VornEasterEggsManager final : public EasterEggsManager {
public:
    Engine::AssetRef<EasterEggs::YoutubersParseableSC> youtubersParseableSC;

    const Engine::AssetRef<EasterEggs::YoutubersParseableSC>& YoutubersParseableSC() const {
        return youtubersParseableSC;
    }

    template <class F>
    static void DeclareFields(F& f) {
        EasterEggsManager::DeclareFields(f);
        f.Field("youtubersParseableSC", &VornEasterEggsManager::youtubersParseableSC);
    }

    void Start() override;
    void OnDestroy() override;
    // The empty name matches nothing.
    const EasterEggData* GetChannelByName(const std::string& txt) const override;
    void PrintEasterEggs() override;

private:
    Engine::EventHandle assetSubscription_;
};

}  // namespace Zundrel::Game::EasterEggs
