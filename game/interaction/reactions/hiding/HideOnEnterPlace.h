#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/tween/Tween.h"
#include "game/interaction/interactables/Interactable.h"

namespace Zundrel::Engine {
class Collider;
}
namespace Zundrel::Views {
class IWindow;
}
namespace Zundrel::Views::Input {
class IGameInputView;
}
namespace Zundrel::Game::Input {
class IGameInputController;
class IGameInputControllerManager;
}  // namespace Zundrel::Game::Input
namespace Zundrel::Game::Audio {
class IAudioProvider;
}
namespace Zundrel::Game::Player {
class IPlayer;
}
namespace Zundrel::Game::IA {
class ITarget;
}
namespace Zundrel::CheckableEvents {
class ICheckableEventsProvider;
}
namespace Zundrel::Data {
class ISettings;
}
namespace Zundrel::Utils {
class ICancellationTokenProvider;
}

namespace Zundrel::Game::Interaction {

// A hiding place (a wardrobe, a bed, a box): a trigger volume the player walks into. The player becomes
// invisible to the enemies, is walked along a path into the spot, its doors close over the player, and
// the player stays there, frozen but free to look, until the door is opened from inside. Outside the Ghost
// difficulty the player is visible again once out.
class HideOnEnterPlace : public Engine::Component {
public:
    // A door leaf that closes over the hidden player, with its local pose when closed.
    struct DoorAndHiddenTransform {
        Engine::Ref<Engine::SceneObject> doorTransform;
        Engine::Vector3 hiddenPosition{0.0f};
        Engine::Vector3 hiddenRotation{0.0f};  // local Euler angles

        Engine::SceneObject* DoorTransform() const { return doorTransform.Get(); }
        Engine::Vector3 HiddenPosition() const { return hiddenPosition; }
        Engine::Vector3 HiddenRotation() const { return hiddenRotation; }

        template <class F>
        static void DeclareFields(F& f) {
            f.Field("doorTransform", &DoorAndHiddenTransform::doorTransform);
            f.Field("hiddenPosition", &DoorAndHiddenTransform::hiddenPosition);
            f.Field("hiddenRotation", &DoorAndHiddenTransform::hiddenRotation);
        }
    };

    // The path into the spot; its last entry is the hidden pose.
    std::vector<Engine::Ref<Engine::SceneObject>> hiddenTransforms;
    // The door the player opens to leave; it carries the door's IOpenClose. Optional.
    Engine::Ref<Interactable> interactableDoor;
    // Leaves that close over the player. Optional.
    std::vector<DoorAndHiddenTransform> doors;
    // Achieved on entering and on leaving the volume; absent: none.
    std::optional<std::string> eventToAchieveOnEnter;
    std::optional<std::string> eventToAchieveOnExit;
    // Played when the leaves close.
    std::string hideAudioName;
    // When false, a standing player is made to crouch on entering.
    bool canEnterStandingUp = true;
    bool playerCanMoveHidden = false;
    // Levels the path to the player's height before moving.
    bool automaticYPosition = true;
    // The audio's hidden post effects while hidden.
    bool reverbEffect = false;

    void Inject(Input::IGameInputControllerManager* gameInputControllerManager, Audio::IAudioProvider* audio,
                CheckableEvents::ICheckableEventsProvider* checkableEventsProvider,
                Zundrel::Data::ISettings* settings, Utils::ICancellationTokenProvider* ctProvider);

    // The door offers the hide interaction again whenever it is opened from outside.
    void OnEnable() override;
    void OnDestroy() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    Engine::Event<>& OnBeginHide() { return onBeginHide_; }
    Engine::Event<>& OnEndHidding() { return onEndHidding_; }
    Engine::Event<>& OnExit() { return onExit_; }
    bool Hidden() const { return hidden_; }
    void SetHidden(bool value) { hidden_ = value; }

    // The level starts with the player inside: the door lets the player out, nothing else changes.
    void PlayerStartInside(Player::IPlayer* player);
    // Leaving through the door: movement, the item in hand, the controls and (outside Ghost) the
    // player's visibility come back.
    void OpenHidingPlace();

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("hiddenTransforms", &HideOnEnterPlace::hiddenTransforms);
        f.Field("interactableDoor", &HideOnEnterPlace::interactableDoor);
        f.Field("doors", &HideOnEnterPlace::doors);
        f.Field("eventToAchieveOnEnter", &HideOnEnterPlace::eventToAchieveOnEnter);
        f.Field("eventToAchieveOnExit", &HideOnEnterPlace::eventToAchieveOnExit);
        f.Field("hideAudioName", &HideOnEnterPlace::hideAudioName);
        f.Field("canEnterStandingUp", &HideOnEnterPlace::canEnterStandingUp);
        f.Field("playerCanMoveHidden", &HideOnEnterPlace::playerCanMoveHidden);
        f.Field("automaticYPosition", &HideOnEnterPlace::automaticYPosition);
        f.Field("reverbEffect", &HideOnEnterPlace::reverbEffect);
    }

private:
    Engine::Task<> HidingSequence();
    Engine::Tween CloseLeaves();
    void ReenableDoor();
    void EnableOwnInteractable();
    void SetOwnInteractable(bool enabled);
    void SetDoorEnabled(bool enabled);
    void ListenToDeath(Player::IPlayer* player, bool listen);
    void Achieve(const std::optional<std::string>& eventName);
    bool Ghost() const;
    Input::IGameInputController* Scheme() const;
    // BendDownInputView while the player stands, StandUpInputView while crouched.
    Views::Input::IGameInputView* StanceButton() const;
    void ShowStanceAndTrap();
    static void Show(Views::IWindow* view);
    static void Hide(Views::IWindow* view);

    Input::IGameInputControllerManager* gameInputControllerManager_ = nullptr;
    Audio::IAudioProvider* audioProvider_ = nullptr;
    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider_ = nullptr;
    Zundrel::Data::ISettings* settings_ = nullptr;
    Utils::ICancellationTokenProvider* ctProvider_ = nullptr;
    Engine::InterfaceRef<Player::IPlayer> player_;          // the last player that entered
    Engine::InterfaceRef<IA::ITarget> target_;              // what the enemies see of that player
    Engine::InterfaceRef<Player::IPlayer> listenedPlayer_;  // whose death re-enables the door
    bool hidden_ = false;
    Engine::Event<> onBeginHide_;
    Engine::Event<> onEndHidding_;
    Engine::Event<> onExit_;
};

}  // namespace Zundrel::Game::Interaction
