/*
 * Turns a typed name into a greeted channel. Names arrive from the keyboard interaction, from the
 * shared asset's event or from IntroduceTestName, and these paths meet in OnIntroduceName, which
 * stores the name, looks it up and raises the success or the fail event. Lookup and listing are
 * virtual: the base manager uses its own easterEggs, the derived one the shared asset. Start
 * subscribes and keeps the handles, which OnDestroy needs to unsubscribe.
 */
#include "foundation/easter_eggs/EasterEggsManager.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "foundation/easter_eggs/NameMatching.h"

namespace Zundrel::Game::EasterEggs {

void EasterEggsManager::Awake() {
    instance = this;
}

void EasterEggsManager::Start() {
    if (auto* source = keyboard.Get()) {
        keyboardSubscription_ =
            source->OnIntroduceTextInKeyboard.Add(this, &EasterEggsManager::OnIntroduceName);
    }
}

void EasterEggsManager::OnDestroy() {
    if (auto* source = keyboard.Get(); source != nullptr && keyboardSubscription_) {
        source->OnIntroduceTextInKeyboard.Remove(keyboardSubscription_);
    }
    keyboardSubscription_ = {};
}

// Searches in list order with both sides in lower case, so "AbC" finds the key "aBc"; of duplicate
// keys the first wins. The result points into the given vector and is valid only while that vector
// stays unchanged.
const EasterEggData* EasterEggsManager::FindChannel(const std::vector<EasterEggData>& channels,
                                                    const std::string& name) {
    const std::string wanted = LowerCase(name);
    for (const EasterEggData& channel : channels) {
        if (LowerCase(channel.channelKey) == wanted) {
            return &channel;
        }
    }
    return nullptr;
}

void EasterEggsManager::LogChannelKeys(const std::vector<EasterEggData>& channels) {
    std::string line;
    for (const EasterEggData& channel : channels) {
        line += channel.channelKey + " , ";
    }
    Engine::Log::Info(line);
}

const EasterEggData* EasterEggsManager::GetChannelByName(const std::string& txt) const {
    return FindChannel(easterEggs, txt);
}

void EasterEggsManager::PrintEasterEggs() {
    LogChannelKeys(easterEggs);
}

// The name is stored before the lookup, so a name that matches no channel also becomes the
// player's name.
void EasterEggsManager::OnIntroduceName(const std::string& n) {
    if (settings != nullptr) {
        settings->SetPlayerName(n);
    } else {
        Engine::Log::Error("EasterEggsManager on '" + gameObject().name +
                           "': no settings were injected; the player's name is not kept");
    }
    // The stored name is looked up, as the settings hold it.
    const std::string name = settings != nullptr ? settings->PlayerName() : n;
    // Achieve is called before the listeners are told. The event carries the name and not the
    // channel, so a listener that needs channel data calls GetChannelByName again.
    if (const EasterEggData* channel = GetChannelByName(name)) {
        OnActivateChannel(*channel);
        OnActivateYoutuberSuccess.Invoke(name);
    } else {
        OnActivateYoutuberFail.Invoke();
    }
}

void EasterEggsManager::OnActivateChannel(const EasterEggData&) {
    if (checkableEventsProvider == nullptr) {
        Engine::Log::Error("EasterEggsManager on '" + gameObject().name +
                           "': no checkable events provider was injected; '" +
                           eventToAchieveOnActivateChannel + "' is not achieved");
        // Only the achievement is skipped; OnIntroduceName still raises the success event.
        return;
    }
    checkableEventsProvider->GetCheckableEvent(eventToAchieveOnActivateChannel)->Achieve();
}

// Keeps no flag of its own: it reads back the event that OnActivateChannel achieves, and is false
// without a provider.
bool EasterEggsManager::YoutuberEnabled() const {
    return checkableEventsProvider != nullptr &&
           checkableEventsProvider->GetCheckableEvent(eventToAchieveOnActivateChannel)->Achieved();
}

void EasterEggsManager::IntroduceTestName() {
    OnIntroduceName(testName);
}

void VornEasterEggsManager::Start() {
    // The base call subscribes to the keyboard; without it only names from the asset would arrive.
    EasterEggsManager::Start();
    if (youtubersParseableSC != nullptr) {
        assetSubscription_ =
            youtubersParseableSC->OnIntroduceNameEvent().Add(this, &VornEasterEggsManager::OnIntroduceName);
    }
}

void VornEasterEggsManager::OnDestroy() {
    if (youtubersParseableSC != nullptr && assetSubscription_) {
        youtubersParseableSC->OnIntroduceNameEvent().Remove(assetSubscription_);
    }
    assetSubscription_ = {};
    EasterEggsManager::OnDestroy();
}

const EasterEggData* VornEasterEggsManager::GetChannelByName(const std::string& txt) const {
    // Tested before the asset, so an empty name fails without an error in the log. FindChannel
    // alone would match it to a channel with an empty key.
    if (txt.empty()) {
        return nullptr;
    }
    if (youtubersParseableSC == nullptr) {
        Engine::Log::Error("VornEasterEggsManager on '" + gameObject().name +
                           "': field 'youtubersParseableSC' is empty; no channel matches");
        return nullptr;
    }
    return FindChannel(youtubersParseableSC->EasterEggDatas(), txt);
}

void VornEasterEggsManager::PrintEasterEggs() {
    if (youtubersParseableSC == nullptr) {
        Engine::Log::Error("VornEasterEggsManager on '" + gameObject().name +
                           "': field 'youtubersParseableSC' is empty; no channels to print");
        return;
    }
    LogChannelKeys(youtubersParseableSC->EasterEggDatas());
}

}  // namespace Zundrel::Game::EasterEggs
