/*
 * Turns an interaction, or a direct request from other code, into a change between two poses.
 * Animated changes by either route meet in Open and Close, which build the tween, flip isOpen_ at
 * once and return a task that ends with the tween. ItemResponseToInteraction guards itself with
 * moving_ and runs the motion beside the base response, while SetOpen and SetClosed skip that
 * guard and replace the motion, snap the pose or merely record the state. seq_ holds the latest
 * motion so that ReplaceMotion can kill it.
 */
#include "game/interaction/interactables/doors/InteractableOpenClose.h"

#include <exception>

#include "engine/async/WhenAll.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/trace/Trace.h"
#include "foundation/interface/ICancellationTokenProvider.h"
#include "foundation/interface/TweenTaskExtensions.h"
#include "game/audio/interface/IAudioProvider.h"
#include "game/world/interface/INoiseManager.h"

namespace Zundrel::Game::Interaction {

using Utils::Extensions::DOAsync;

// Each service may be null: without audio there is no sound, without the noise manager no noise,
// and without the token provider ReplaceMotion uses a default token.
void InteractableOpenClose::Inject(Audio::IAudioProvider* audio, Environment::Noise::INoiseManager* noise,
                                   Utils::ICancellationTokenProvider* tokens) {
    audioProvider_ = audio;
    noiseManager_ = noise;
    ctProvider_ = tokens;
}

void InteractableOpenClose::Awake() {
    Interactable::Awake();
    // The obstacle is looked up on this object, even when doorTransform names another one as the
    // moving part.
    navMeshObstacle_ = GetComponent<Engine::NavMeshObstacle>();
    if (doorTransform == nullptr) {
        UseOwnTransform();
    }
}

void InteractableOpenClose::UseOwnTransform() {
    doorTransform = &gameObject();
}

Engine::Transform& InteractableOpenClose::Door() const {
    Engine::SceneObject* door = doorTransform.Get();
    // Falls back to this object's transform, so callers get a usable reference even when the door
    // reference is empty.
    return door != nullptr ? door->transform() : transform();
}

Engine::Tween InteractableOpenClose::BuildMotion(const Engine::Vector3& position,
                                                 const Engine::Vector3& rotation, float seconds,
                                                 Engine::Ease ease) {
    Engine::TweenManager* tweens = Engine::TweenManager::Current();
    // Without a tween manager the caller gets an empty tween, yet Open and Close still change the
    // state and make their sound and noise.
    if (tweens == nullptr) {
        return {};
    }
    Engine::Tween sequence = tweens->Sequence();
    Engine::Transform& door = Door();
    // The parts move linearly; the door's curve eases the whole motion.
    if (applyPositionMotion) {
        sequence.Append(tweens->LocalMove(door, position, seconds).SetEase(Engine::Ease::Linear));
    }
    if (applyRotationMotion) {
        Engine::Tween turn = tweens->LocalRotate(door, rotation, seconds).SetEase(Engine::Ease::Linear);
        // Joined, the turn runs beside the move, so a 0.5 second opening takes 0.5 seconds and not
        // 1; with no move to join, the turn is appended as the only step.
        if (applyPositionMotion) {
            sequence.Join(turn);
        } else {
            sequence.Append(turn);
        }
    }
    if (applyPositionMotion || applyRotationMotion) {
        sequence.SetEase(ease);
    }
    return sequence;
}

void InteractableOpenClose::MakeNoise(NoiseIntensity intensity) {
    if (DoNoise && noiseManager_ != nullptr) {
        noiseManager_->AddNoise(transform().position(), intensity);
    }
}

// Not a coroutine: the tween, state, sound and noise are all handled during the call, before
// anyone awaits the returned task.
Engine::Task<> InteractableOpenClose::Open(Engine::CancellationToken cancellationToken) {
    seq_ = BuildMotion(positionOpen, RotationOpen(), openingTime, openDefaultCurve);
    isOpen_ = true;
    Engine::Trace::Record("door", "Open", {{"door", gameObject().name}});
    if (audioProvider_ != nullptr) {
        audioProvider_->Play3DSoundAtTransform(openAudioName, transform());
    }
    MakeNoise(openNoiseIntensity);
    return DOAsync(seq_, std::move(cancellationToken));
}

Engine::Task<> InteractableOpenClose::Close(Engine::CancellationToken cancellationToken) {
    seq_ = BuildMotion(positionClosed, rotationClosed, closingTime, closeDefaultCurve);
    isOpen_ = false;
    Engine::Trace::Record("door", "Close", {{"door", gameObject().name}});
    if (audioProvider_ != nullptr) {
        audioProvider_->Play3DSoundAtTransform(closeAudioName, transform());
    }
    MakeNoise(closeNoiseIntensity);
    return DOAsync(seq_, std::move(cancellationToken));
}

void InteractableOpenClose::SetObstacle(bool enabled, bool carving) {
    if (Engine::NavMeshObstacle* obstacle = navMeshObstacle_.Get()) {
        obstacle->carving = carving;
        obstacle->SetEnabled(enabled);
    }
}

Engine::Task<> InteractableOpenClose::ReplaceMotion(bool open) {
    // Kept aside because Open and Close overwrite seq_ with the new motion.
    Engine::Tween previous = seq_;
    Engine::CancellationToken token =
        ctProvider_ != nullptr ? ctProvider_->GetToken() : Engine::CancellationToken();
    // The new state is set before the running motion is killed: an interaction waiting on that motion
    // then ends reporting the state asked for here.
    Engine::Task<> motion = open ? Open(std::move(token)) : Close(std::move(token));
    if (previous.IsActive()) {
        previous.Kill(false);
    }
    return motion;
}

void InteractableOpenClose::SnapTo(const Engine::Vector3& position, const Engine::Vector3& rotation) {
    Engine::Transform& door = Door();
    if (applyRotationMotion) {
        door.SetLocalEulerAngles(rotation);
    }
    if (applyPositionMotion) {
        door.SetLocalPosition(position);
    }
}

Engine::Task<> InteractableOpenClose::ItemResponseToInteraction(Engine::CancellationToken cancellationToken) {
    if (moving_) {
        co_return;
    }
    SetObstacle(false, false);
    // Set before the start event, so a listener that interacts again is turned back by the check
    // above.
    moving_ = true;
    onStartInteraction_.Invoke();
    // isOpen_ picks the direction here and is already flipped when the call returns, so later
    // reads see the new state.
    Engine::Task<> motion = isOpen_ ? Close(cancellationToken) : Open(cancellationToken);
    Engine::Task<> response = Interactable::ItemResponseToInteraction(cancellationToken);
    std::exception_ptr failure;
    try {
        co_await Engine::WhenAll(motion, response);
    } catch (...) {
        failure = std::current_exception();
    }
    // At rest again however the response ended: a failed or cancelled reaction must not leave the door
    // refusing every later interaction or without its obstacle. Only a normal end reports the motion.
    SetObstacle(true, isOpen_);
    moving_ = false;
    if (failure) {
        std::rethrow_exception(failure);
    }
    onEndInteraction_.Invoke();
    (isOpen_ ? onOpen_ : onClose_).Invoke();
}

Engine::Task<> InteractableOpenClose::TestInteraction() {
    return ItemResponseToInteraction({});
}

// With updateMotion false only the state and the obstacle change, and doAnimation has no effect.
// The snap raises onOpen_; the animated path does not.
Engine::Task<> InteractableOpenClose::SetOpen(bool updateMotion, bool doAnimation) {
    if (updateMotion && doAnimation) {
        co_await ReplaceMotion(true);
    } else if (updateMotion) {
        SnapTo(positionOpen, rotationOpen);
        // Set before the event, so its listeners read the state they hear of.
        isOpen_ = true;
        onOpen_.Invoke();
    }
    isOpen_ = true;
    SetObstacle(true, true);
}

Engine::Task<> InteractableOpenClose::SetClosed(bool updateMotion, bool doAnimation) {
    // Carving stops before the door starts to move, whereas SetOpen turns it on last.
    SetObstacle(true, false);
    if (updateMotion && doAnimation) {
        co_await ReplaceMotion(false);
    } else if (updateMotion) {
        SnapTo(positionClosed, rotationClosed);
        isOpen_ = false;
        onClose_.Invoke();
    }
    isOpen_ = false;
}

}  // namespace Zundrel::Game::Interaction
