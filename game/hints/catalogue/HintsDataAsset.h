#pragma once

#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/ui/UiAssets.h"
#include "game/flow/interface/ItemDataAsset.h"
#include "game/flow/interface/PuzleDataAsset.h"
#include "game/hints/interface/IHintsData.h"

namespace Vorn::Game::Hints {

// A playable character of the hint pages: the event that tells it is being played and its portrait.
class PlayableCharacterAsset final : public Zundrel::Engine::Asset, public IPlayableCharacterDataAsset {
public:
    std::string playingWithcharacterEvent;  // empty: any character
    Zundrel::Engine::AssetRef<Zundrel::Engine::Sprite> characterSprite;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("playingWithcharacterEvent", &PlayableCharacterAsset::playingWithcharacterEvent);
        f.Field("characterSprite", &PlayableCharacterAsset::characterSprite);
    }

    const std::string& PlayingWithCharacterEvent() const override { return playingWithcharacterEvent; }
    const Zundrel::Engine::Sprite* CharacterSprite() const override { return characterSprite.get(); }
};

// What every catalogue row holds besides its subject: the events that unlock the cheat and the radars.
class HintDataRow : public virtual IHintData {
public:
    std::vector<std::string> eventsToUnlockCheat;
    std::vector<std::string> eventsNotAchievedToUnlockCheat;
    std::vector<std::string> eventsToUnlockRadar;
    Zundrel::Engine::AssetRef<PlayableCharacterAsset> playableCharacter;  // may be empty

    template <class F>
    static void DeclareRowFields(F& f) {
        f.Field("eventsToUnlockCheat", &HintDataRow::eventsToUnlockCheat);
        f.Field("eventsNotAchievedToUnlockCheat", &HintDataRow::eventsNotAchievedToUnlockCheat);
        f.Field("eventsToUnlockRadar", &HintDataRow::eventsToUnlockRadar);
        f.Field("playableCharacter", &HintDataRow::playableCharacter);
    }

    const std::vector<std::string>& EventsAchievedToUnlockCheat() const override {
        return eventsToUnlockCheat;
    }
    const std::vector<std::string>& EventsNotAchievedToUnlockCheat() const override {
        return eventsNotAchievedToUnlockCheat;
    }
    const std::vector<std::string>& EventsToUnlockRadar() const override { return eventsToUnlockRadar; }
    const IPlayableCharacterDataAsset* Character() const override { return playableCharacter.get(); }
};

// A catalogue row for an item's page.
class HintItemData final : public HintDataRow, public IHintItemData {
public:
    Zundrel::Engine::AssetRef<Zundrel::Scriptables::Items::ItemDataAsset> itemData;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("itemData", &HintItemData::itemData);
        DeclareRowFields(f);
    }

    const Zundrel::Scriptables::Items::IItemData* ItemData() const override { return itemData.get(); }
};

// A catalogue row for a puzzle's page.
class HintPuzleData final : public HintDataRow, public IHintPuzleData {
public:
    Zundrel::Engine::AssetRef<Zundrel::Scriptables::Puzles::PuzleDataAsset> puzleData;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("puzleData", &HintPuzleData::puzleData);
        DeclareRowFields(f);
    }

    const Zundrel::Scriptables::Puzles::IPuzleData* PuzleData() const override { return puzleData.get(); }
};

// The hint catalogue of a game: one row per item and per puzzle that has a hint page, in editor order.
// Initialize must run once before use; it also sets the HasRequirements flags of the assets.
class HintsDataAsset final : public Zundrel::Engine::Asset, public IHintsData {
public:
    std::vector<HintItemData> items;
    std::vector<HintPuzleData> puzles;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("items", &HintsDataAsset::items);
        f.Field("puzles", &HintsDataAsset::puzles);
    }

    const std::vector<const IHintData*>& Items() const override { return itemViews_; }
    const std::vector<const IHintData*>& Puzles() const override { return puzleViews_; }
    void Initialize() override;

private:
    std::vector<const IHintData*> itemViews_;
    std::vector<const IHintData*> puzleViews_;
};

}  // namespace Vorn::Game::Hints
