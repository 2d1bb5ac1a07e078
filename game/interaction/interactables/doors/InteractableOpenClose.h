#pragma once

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/interaction/interactables/Interactable.h"
#include "game/interaction/interface/IOpenClose.h"
#include "game/world/interface/NoiseIntensity.h"

namespace Zundrel::Engine {
class NavMeshObstacle;
}
namespace Zundrel::Game::Audio {
class IAudioProvider;
}
namespace Zundrel::Game::Environment::Noise {
class INoiseManager;
}
namespace Zundrel::Utils {
class ICancellationTokenProvider;
}

namespace Zundrel::Game::Interaction {

// A door or a drawer: each interaction tweens its moving part to the other pose, with a sound and a noise
// for the enemies when the motion starts. IsOpen changes at once; OnOpen and OnClose come when the motion
// ends. While it moves it ignores interactions and its navigation obstacle is off; at rest the obstacle is
// on and carves only while the door is open.
class InteractableOpenClose : public Interactable, public IOpenClose {
public:
    using NoiseIntensity = Environment::Noise::NoiseIntensity;

    // The moving part; unset: the door's own object.
    Engine::Ref<Engine::SceneObject> doorTransform;
    Engine::Vector3 rotationOpen{0.0f};  // local Euler angles, degrees
    Engine::Vector3 rotationClosed{0.0f};
    Engine::Vector3 positionOpen{0.0f};  // local positions
    Engine::Vector3 positionClosed{0.0f};
    float openingTime = 0.5f;  // seconds
    float closingTime = 0.5f;
    Engine::Ease openDefaultCurve = Engine::Ease::InOutSine;
    Engine::Ease closeDefaultCurve = Engine::Ease::InOutSine;
    std::string openAudioName;  // sound groups; empty plays nothing
    std::string closeAudioName;
    NoiseIntensity openNoiseIntensity = NoiseIntensity::Medium;
    NoiseIntensity closeNoiseIntensity = NoiseIntensity::Strong;
    // Whether opening and closing make noise (an enemy opening the door clears it).
    bool DoNoise = true;
    // Which parts of a pose the tweens and snaps apply.
    bool applyPositionMotion = true;
    bool applyRotationMotion = true;

    void Inject(Audio::IAudioProvider* audio, Environment::Noise::INoiseManager* noise,
                Utils::ICancellationTokenProvider* tokens);
    // Finds the navigation obstacle on the object; an unset doorTransform becomes the own object.
    void Awake() override;

    bool IsOpen() const override { return isOpen_; }
    void SetRotationOpen(Engine::Vector3 value) override { rotationOpen = value; }
    void SetRotationClosed(Engine::Vector3 value) override { rotationClosed = value; }
    void SetPositionOpen(Engine::Vector3 value) override { positionOpen = value; }
    void SetPositionClosed(Engine::Vector3 value) override { positionClosed = value; }
    // Read at each opening, so a kind can choose the open rotation per opening.
    virtual Engine::Vector3 RotationOpen() const { return rotationOpen; }
    Engine::Event<>& OnStartInteraction() override { return onStartInteraction_; }
    Engine::Event<>& OnEndInteraction() override { return onEndInteraction_; }
    Engine::Event<>& OnOpen() override { return onOpen_; }
    Engine::Event<>& OnClose() override { return onClose_; }
    Engine::Task<> SetClosed(bool updateMotion, bool doAnimation) override;
    Engine::Task<> SetOpen(bool updateMotion, bool doAnimation) override;

    // The motion to the other pose together with the base response; ignored while the door moves.
    Engine::Task<> ItemResponseToInteraction(Engine::CancellationToken cancellationToken) override;

    // Start the motion with its sound and noise and set IsOpen; the task ends with the tween (a
    // cancelled token stops the door where it is).
    Engine::Task<> Open(Engine::CancellationToken cancellationToken);
    Engine::Task<> Close(Engine::CancellationToken cancellationToken);
    void UseOwnTransform();
    // The response without a token (an editor action).
    Engine::Task<> TestInteraction();

    // True while an interaction moves the door.
    bool Moving() const { return moving_; }

    template <class F>
    static void DeclareFields(F& f) {
        Interactable::DeclareFields(f);
        f.Field("doorTransform", &InteractableOpenClose::doorTransform);
        f.Field("rotationOpen", &InteractableOpenClose::rotationOpen);
        f.Field("rotationClosed", &InteractableOpenClose::rotationClosed);
        f.Field("positionOpen", &InteractableOpenClose::positionOpen);
        f.Field("positionClosed", &InteractableOpenClose::positionClosed);
        f.Field("openingTime", &InteractableOpenClose::openingTime);
        f.Field("closingTime", &InteractableOpenClose::closingTime);
        f.Field("openDefaultCurve", &InteractableOpenClose::openDefaultCurve);
        f.Field("closeDefaultCurve", &InteractableOpenClose::closeDefaultCurve);
        f.Field("openAudioName", &InteractableOpenClose::openAudioName);
        f.Field("closeAudioName", &InteractableOpenClose::closeAudioName);
        f.Field("openNoiseIntensity", &InteractableOpenClose::openNoiseIntensity);
        f.Field("closeNoiseIntensity", &InteractableOpenClose::closeNoiseIntensity);
        f.Field("DoNoise", &InteractableOpenClose::DoNoise);
        f.Field("applyPositionMotion", &InteractableOpenClose::applyPositionMotion);
        f.Field("applyRotationMotion", &InteractableOpenClose::applyRotationMotion);
    }

private:
    Engine::Transform& Door() const;
    // A sequence of the pose's applied parts, started at once.
    Engine::Tween BuildMotion(const Engine::Vector3& position, const Engine::Vector3& rotation, float seconds,
                              Engine::Ease ease);
    void SnapTo(const Engine::Vector3& position, const Engine::Vector3& rotation);
    void MakeNoise(NoiseIntensity intensity);
    void SetObstacle(bool enabled, bool carving);
    // Starts the animated open or close in place of a running motion, which is killed.
    Engine::Task<> ReplaceMotion(bool open);

    Audio::IAudioProvider* audioProvider_ = nullptr;
    Environment::Noise::INoiseManager* noiseManager_ = nullptr;
    Utils::ICancellationTokenProvider* ctProvider_ = nullptr;
    Engine::Ref<Engine::NavMeshObstacle> navMeshObstacle_;  // the obstacle on the object, or none
    Engine::Tween seq_;                                     // the last motion; inert once it ended
    bool isOpen_ = false;
    bool moving_ = false;  // an interaction moves the door
    Engine::Event<> onStartInteraction_;
    Engine::Event<> onEndInteraction_;
    Engine::Event<> onOpen_;
    Engine::Event<> onClose_;
};

}  // namespace Zundrel::Game::Interaction
