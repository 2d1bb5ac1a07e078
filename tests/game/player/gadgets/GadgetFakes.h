#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/TaskCompletionSource.h"
#include "engine/async/Waits.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/events/Event.h"
#include "engine/physics/CharacterController.h"
#include "engine/ui/Camera.h"
#include "foundation/interface/ITimeAdapter.h"
#include "foundation/interface/IZundrelFactory.h"
#include "game/audio/interface/IAudioProvider.h"
#include "game/audio/interface/RandomizableSetOfSounds.h"
#include "game/enemy/ai/interface/IEnemySeeTarget.h"
#include "game/enemy/ai/interface/ITarget.h"
#include "game/enemy/body/interface/IHittableByItem.h"
#include "game/enemy/body/interface/ITrappable.h"
#include "game/flow/interface/IGameProgressService.h"
#include "game/input/interface/IGameInputControllerManager.h"
#include "game/input/interface/IGameInputView.h"
#include "game/player/interface/IPlayer.h"
#include "game/player/interface/IPlayerCamera.h"
#include "game/player/interface/IPlayerFallDetector.h"
#include "game/player/interface/IPlayerMovement.h"
#include "game/world/interface/IElectrocutable.h"
#include "game/world/interface/IHittableByProjectil.h"
#include "services/interface/IAdsService.h"

// Stand-ins for what the gadgets, the chase detector, the voices and the vibrations talk to. Each writes
// what it is asked into one shared list of calls, in order, so a test reads the whole exchange.
namespace Zundrel::Testing {

using Calls = std::vector<std::string>;

// Rewarded adverts: granted at once, or held open by the test (holdRequests) until it answers.
class FakeAds final : public Services::IAdsService {
public:
    explicit FakeAds(Calls& calls) : calls_(calls) {}

    bool ready = true;
    bool grant = true;
    bool holdRequests = false;
    std::vector<Engine::TaskCompletionSource<bool>> held;

    bool RewardedVideoReady() const override { return ready; }
    Engine::Task<bool> ShowAndWaitRewardedAd(const std::string& placementName) override {
        calls_.push_back("ad:" + placementName);
        if (holdRequests) {
            held.emplace_back();
            return held.back().GetTask();
        }
        return Engine::FromResult(grant);
    }

    bool InterstitialReady() const override { return false; }
    int DisplayedInterstitialAmount() const override { return 0; }
    int DisplayedRVAmount() const override { return 0; }
    int DisplayedInterstitialAmountLastGame() const override { return 0; }
    int DisplayedRVAmountLastGame() const override { return 0; }
    void ShowRewardedAd(const std::string&) override {}
    bool ShowInterstitialAd(const std::string&, bool) override { return false; }
    Engine::Task<bool> ShowAndWaitInterstitialAd(const std::string&) override {
        return Engine::FromResult(false);
    }
    Engine::Event<>& OnInitializeSuccess() override { return none_; }
    Engine::Event<int>& OnInitializeFailed() override { return code_; }
    Engine::Event<int>& OnEnterAgeEvent() override { return code_; }
    Engine::Event<>& OnInterstitialAdLoad() override { return none_; }
    Engine::Event<const Services::AdEvent&>& OnInterstitialStartedEvent() override { return ad_; }
    Engine::Event<const Services::AdEvent&>& OnInterstitialClosedEvent() override { return ad_; }
    Engine::Event<const Services::AdEvent&, int>& OnInterstitialErrorEvent() override { return adCode_; }
    Engine::Event<const std::string&, const std::string&>& OnInterstitialShowAttempt() override {
        return attempt_;
    }
    Engine::Event<int>& OnInterstitialAdLoadFailed() override { return code_; }
    Engine::Event<>& OnInterstitialAdLoadSuccess() override { return none_; }
    Engine::Event<>& OnRewardedAdLoad() override { return none_; }
    Engine::Event<const Services::AdEvent&>& OnRewardedStartedEvent() override { return ad_; }
    Engine::Event<const Services::AdEvent&, int>& OnRewardedErrorEvent() override { return adCode_; }
    Engine::Event<const Services::AdEvent&>& OnRewardedClosedEvent() override { return ad_; }
    Engine::Event<const Services::AdEvent&, bool>& OnReceiveRewardEvent() override { return adFlag_; }
    Engine::Event<const std::string&>& OnRewardedShowAttempt() override { return placement_; }
    Engine::Event<int>& OnRewardedAdLoadFailed() override { return code_; }
    Engine::Event<>& OnRewardedAdLoadSuccess() override { return none_; }
    Engine::Event<>& OnAdStarted() override { return none_; }
    Engine::Event<>& OnAdClosed() override { return none_; }
    Engine::Event<bool>& RewardedAdResult() override { return flag_; }
    Engine::Event<bool>& InterstitialAdResult() override { return flag_; }
    Engine::Event<>& OnShowGhostModeAd() override { return none_; }
    Engine::Event<bool>& OnRewardedVideoAvailableEvent() override { return available; }
    void Initialize() override {}

    Engine::Event<bool> available;

private:
    Calls& calls_;
    Engine::Event<> none_;
    Engine::Event<int> code_;
    Engine::Event<bool> flag_;
    Engine::Event<const Services::AdEvent&> ad_;
    Engine::Event<const Services::AdEvent&, int> adCode_;
    Engine::Event<const Services::AdEvent&, bool> adFlag_;
    Engine::Event<const std::string&, const std::string&> attempt_;
    Engine::Event<const std::string&> placement_;
};

// Sounds: "2D:<group>", "3D:<group>@<object>" (at a transform) and "follow:<group>@<object>".
class FakeAudio final : public Game::Audio::IAudioProvider {
public:
    explicit FakeAudio(Calls& calls) : calls_(calls) {}

    using Result = std::unique_ptr<Game::Audio::IAudioResult>;
    Result PlaySound(const std::string& name) override { return Note("2D:" + name); }
    Result Play3DSoundAtTransform(const std::string& name, Engine::Transform& t) override {
        return Note("3D:" + name + "@" + t.Owner().name);
    }
    Result Play3DSoundFollowingTransform(const std::string& name, Engine::Transform& t) override {
        return Note("follow:" + name + "@" + t.Owner().name);
    }
    Result PlaySound(const std::string& name, float, std::optional<float>, float) override {
        return PlaySound(name);
    }
    Result Play3DSoundAtTransform(const std::string& name, Engine::Transform& t, float, std::optional<float>,
                                  float) override {
        return Play3DSoundAtTransform(name, t);
    }
    Result Play3DSoundFollowingTransform(const std::string& name, Engine::Transform& t, float,
                                         std::optional<float>, float) override {
        return Play3DSoundFollowingTransform(name, t);
    }
    Result CheckSoundBarrierAndPlay3DSoundFollowingTransform(const std::string&, Engine::Transform&, float,
                                                             std::optional<float>, float) override {
        return nullptr;
    }
    Result CheckSoundBarrierAndPlay3DSoundFollowingTransform(const std::string&,
                                                             Engine::Transform&) override {
        return nullptr;
    }
    Result Stop3DSoundOfTransform(const std::string&, Engine::Transform&) override { return nullptr; }
    Result Play3DSoundAtPosition(const std::string&, const Engine::Vector3&, float, std::optional<float>,
                                 float) override {
        return nullptr;
    }
    Result Play3DSoundAtPosition(const std::string&, const Engine::Vector3&) override { return nullptr; }
    std::unique_ptr<Game::Audio::IGetMixer> GetSfxMixer() override { return nullptr; }
    std::unique_ptr<Game::Audio::IGetMixer> GetMusicMixer() override { return nullptr; }
    void PauseSound() override {}
    void PauseMusic() override {}
    void UnPauseSound() override {}
    void UnPauseMusic() override {}
    void PauseEverything() override {}
    void UnpauseEverything() override {}
    void StopAll() override {}
    void StopSound(const std::string&) override {}
    void StopSoundWithFade(const std::string&, float) override {}
    void StopAll3DSoundOfTransform(Engine::Transform&) override {}
    void SetNormalPostEffects() override {}
    void SetHiddenPostEffects() override {}
    void SetPausedPostEffects() override {}
    void SetNoPausedPostEffects() override {}
    void MuteMusic() override {}
    void UnMuteMusic() override {}
    void MuteSound() override {}
    void UnMuteSound() override {}
    void SetMusicVolume(float) override {}
    void SetSoundVolume(float) override {}

private:
    Result Note(std::string call) {
        calls_.push_back(std::move(call));
        return nullptr;
    }
    Calls& calls_;
};

// The on-screen trap button: a component so it has a transform with the charge counter below it.
class FakeTrapButton final : public Engine::Component, public virtual Views::Input::IGameInputView {
public:
    Engine::AssetRef<Engine::Sprite> icon;
    std::string text;
    bool interactable = false;

    Engine::Event<>& OnActionBegin() override { return onActionBegin_; }
    Engine::Transform& Transform() const override { return transform(); }
    void ChangeIcon(Engine::AssetRef<Engine::Sprite> sprite) override { icon = std::move(sprite); }
    void ChangeText(const std::string& value) override { text = value; }
    void CanInteract(bool value) override { interactable = value; }
    void ForceAction() override { onActionBegin_.Invoke(); }
    // A tap.
    void Tap() { onActionBegin_.Invoke(); }
    size_t Handlers() const { return onActionBegin_.Count(); }
    std::string IconName() const { return icon != nullptr ? icon->name : "none"; }

    bool Visible() const override { return true; }
    Game::Data::BidimensionalInput Input() const override { return {}; }
    void SetInput(Game::Data::BidimensionalInput) override {}
    Engine::Event<>& OnShow() override { return none_; }
    Engine::Event<>& OnHide() override { return none_; }
    void SetHighLight(bool) override {}
    Engine::Task<> Show(Engine::CancellationToken) override { return Engine::CompletedTask(); }
    Engine::Task<> Show(float, Engine::CancellationToken) override { return Engine::CompletedTask(); }
    Engine::Task<> Show(Views::IWindow*, Engine::CancellationToken) override {
        return Engine::CompletedTask();
    }
    Engine::Task<> Hide(Engine::CancellationToken) override { return Engine::CompletedTask(); }
    Engine::Task<> Hide(float, Engine::CancellationToken) override { return Engine::CompletedTask(); }

private:
    Engine::Event<> onActionBegin_;
    Engine::Event<> none_;
};

// One control scheme holding only the trap button (null once the button is destroyed).
class FakeController final : public Game::Input::IGameInputController {
public:
    Engine::Ref<FakeTrapButton> trapButton;

    Views::Input::IGameInputView* TrapInputView() const override { return trapButton.Get(); }
    Views::IWindow* ControllerView() const override { return nullptr; }
    Views::Input::IGameMovementInputView* MovementInput() const override { return nullptr; }
    Views::Input::IGameLookInputView* LookInput() const override { return nullptr; }
    Views::Input::IGameInputView* InteractInputView() const override { return nullptr; }
    Views::Input::IGameInputView* DropItemInputView() const override { return nullptr; }
    Views::Input::IGameInputView* ShootWeaponInputView() const override { return nullptr; }
    Views::Input::IGameInputView* RewardedVideoAdView() const override { return nullptr; }
    Views::Input::IGameInputView* ActionButtonInputView() const override { return nullptr; }
    Views::Input::IGameInputView* HintInputView() const override { return nullptr; }
    Views::Input::IGameInputView* StandUpInputView() const override { return nullptr; }
    Views::Input::IGameInputView* BendDownInputView() const override { return nullptr; }
    Views::Input::IGameInputView* HidingPlaceInputView() const override { return nullptr; }
    Views::Input::IGameInputView* ExitHidingPlaceInputView() const override { return nullptr; }
    Views::Input::IGameInputView* PauseGameInputView() const override { return nullptr; }
    Views::Input::IGameInputView* OpenHintsInputButton() const override { return nullptr; }
    Views::Input::IGameInputView* CheaterInputView() const override { return nullptr; }
    Views::IItemInfoView* ItemInfoView() const override { return nullptr; }
    const std::vector<Engine::Ref<Views::View>>& InputViews() const override { return views_; }

private:
    std::vector<Engine::Ref<Views::View>> views_;
};

class FakeInputManager final : public Game::Input::IGameInputControllerManager {
public:
    Game::Input::IGameInputController* controller = nullptr;

    Game::Input::IGameInputController* GameInputController() const override { return controller; }
    const std::vector<Engine::Ref<Views::View>>& GameInputViews() const override { return views_; }
    const std::vector<Engine::Ref<Game::Input::InputAction>>& InputActions() const override {
        return actions_;
    }
    Engine::Task<> ShowMoveCameraInput(Engine::CancellationToken) override { return Engine::CompletedTask(); }
    Engine::Task<> ShowMovePlayerInput(Engine::CancellationToken) override { return Engine::CompletedTask(); }
    Engine::Task<> ShowControlsView(bool, Engine::CancellationToken) override {
        return Engine::CompletedTask();
    }
    Engine::Task<> HideControlsView(Engine::CancellationToken) override { return Engine::CompletedTask(); }
    Engine::Task<> ShowMovementControlsView(bool, Engine::CancellationToken) override {
        return Engine::CompletedTask();
    }
    Engine::Task<> HideMovementControlsView(Engine::CancellationToken) override {
        return Engine::CompletedTask();
    }
    Engine::Task<> ShowInteractionControlsView(Engine::CancellationToken) override {
        return Engine::CompletedTask();
    }
    Engine::Task<> HideInteractionControlsView(Engine::CancellationToken) override {
        return Engine::CompletedTask();
    }
    Engine::Task<> ShowItemInfoView(const std::string&, Engine::CancellationToken) override {
        return Engine::CompletedTask();
    }
    Engine::Task<> HideItemInfoView(Engine::CancellationToken) override { return Engine::CompletedTask(); }
    Engine::Task<> Show(Engine::CancellationToken) override { return Engine::CompletedTask(); }
    Engine::Task<> Hide(Engine::CancellationToken) override { return Engine::CompletedTask(); }
    Engine::Task<> ShowInput(Engine::CancellationToken) override { return Engine::CompletedTask(); }
    Engine::Task<> HideInput(Engine::CancellationToken) override { return Engine::CompletedTask(); }
    void ForceHide() override {}
    Engine::Task<> ChangeControls() override { return Engine::CompletedTask(); }
    Engine::Task<> ChangeControls(int) override { return Engine::CompletedTask(); }
    Engine::Event<int>& OnControllersChanged() override { return changed_; }

private:
    std::vector<Engine::Ref<Views::View>> views_;
    std::vector<Engine::Ref<Game::Input::InputAction>> actions_;
    Engine::Event<int> changed_;
};

// The avatar: its life, stance and events, a camera and a body the test places.
class FakePlayer final : public Engine::Component, public virtual Game::Player::IPlayer {
public:
    bool alive = true;
    bool standing = true;
    bool roomToStand = true;
    Game::IA::ITarget* target = nullptr;
    Engine::Camera* camera = nullptr;
    Engine::CharacterController* body = nullptr;
    int standupChecks = 0;

    Engine::Event<> onLive, onKilledByEnemy, onCatched, onDeadByAccident, onStun, onGetHit, onJumpscare;

    Engine::Event<>& OnLive() override { return onLive; }
    Engine::Event<>& OnKilledByEnemy() override { return onKilledByEnemy; }
    Engine::Event<>& OnCatched() override { return onCatched; }
    Engine::Event<>& OnDeadByAccident() override { return onDeadByAccident; }
    Engine::Event<>& OnPlayerStun() override { return onStun; }
    Engine::Event<>& OnGetHitEvent() override { return onGetHit; }
    Engine::Event<>& OnPlayerJumpscare() override { return onJumpscare; }
    bool Alive() const override { return alive; }
    bool IsStanding() const override { return standing; }
    bool CanStandup() override {
        ++standupChecks;
        return roomToStand;
    }
    Game::IA::ITarget* TargetBehaviour() const override { return target; }
    Game::Player::IPlayerCamera* PlayerCamera() const override { return &camera_; }
    Game::Player::IPlayerMovement* PlayerMovement() const override { return &movement_; }

    bool CanBeCatched() const override { return false; }
    void SetCanBeCatched(bool) override {}
    bool CanBeStunned() const override { return false; }
    void SetCanBeStunned(bool) override {}
    Game::Player::IPlayerAnimator* playerAnimator() const override { return nullptr; }
    Game::Player::IItemsGrabber* ItemsGrabber() const override { return nullptr; }
    Game::Player::IItemsSelector* ItemsSelector() const override { return nullptr; }
    Game::Player::IItemsInteractor* ItemsInteractor() const override { return nullptr; }
    Game::Player::IItemsCrafter* ItemsCrafter() const override { return nullptr; }
    Game::Player::IWeaponsRecharger* WeaponsRecharger() const override { return nullptr; }
    bool CanMove() const override { return true; }
    void SetCanMove(bool) override {}
    bool CanLook() const override { return true; }
    void SetCanLook(bool) override {}
    float Speed() const override { return 0.0f; }
    void SetHeightModifier(float) override {}
    Game::IA::IZoneDetector* ZoneDetector() const override { return nullptr; }
    Engine::Transform& PlayerTransform() const override { return transform(); }
    Engine::Task<> Spawn(Engine::Transform&, bool, Engine::CancellationToken) override {
        return Engine::CompletedTask();
    }
    Engine::Task<> StandUp(Engine::CancellationToken) override { return Engine::CompletedTask(); }
    Engine::Task<> BendDown(Engine::CancellationToken) override { return Engine::CompletedTask(); }
    Engine::Task<> MoveTo(std::vector<Engine::Transform*>, Engine::CancellationToken) override {
        return Engine::CompletedTask();
    }
    Engine::Task<> MoveTo(Engine::Vector3, float, Engine::AnimationCurve,
                          Engine::CancellationToken) override {
        return Engine::CompletedTask();
    }
    void Teleport(Engine::Transform&) override {}
    Engine::Task<> LookAt(Engine::Vector3, Engine::CancellationToken) override {
        return Engine::CompletedTask();
    }
    Engine::Task<> JumpScare(Engine::Vector3, Engine::CancellationToken) override {
        return Engine::CompletedTask();
    }
    void GetHit() override {}
    void Reset() override {}
    void Restart() override {}
    void Catch(Engine::Transform&, Engine::Vector3) override {}
    void Free() override {}
    void RestoreFall() override {}
    void ForceDeath() override {}
    void Stun() override {}
    void OnShoot(const std::string&) override {}

private:
    class CameraPart final : public Game::Player::IPlayerCamera {
    public:
        explicit CameraPart(const FakePlayer& p) : player_(p) {}
        Engine::Camera* Camera() const override { return player_.camera; }
        Engine::Transform& Transform() const override { return player_.camera->transform(); }
        void Free() override {}
        void StopCameraMovement() override {}
        bool CanLook() const override { return true; }
        void SetCanLook(bool) override {}
        void MoveCamera(Game::Data::BidimensionalInput) override {}
        Game::Player::IPlayerCameraMovement* CameraMovement() const override { return nullptr; }
        void SetCameraMovement(Game::Player::IPlayerCameraMovement*) override {}
        Engine::Vector3 GetCameraRotation() const override { return {}; }
        void SetCameraRotation(Engine::Vector3) override {}
        void SetMainTargetPosition(Engine::Vector3) override {}
        void StartRagDollCamera() override {}
        void ShakeCameraStrong() override {}
        void ShakeCameraSoft() override {}
        float CameraFarClipPlane() const override { return 0.0f; }
        void SetCameraFarClipPlane(float) override {}
        float DefaultFarClipPlane() const override { return 0.0f; }
        void SetDefaultFarClipPlane(float) override {}
        void RestoreFarClipPlane() override {}
        void StartCamera() override {}
        void SetRenderItems(bool) override {}
        void SetStunedTransform(bool) override {}

    private:
        const FakePlayer& player_;
    };
    class MovementPart final : public Game::Player::IPlayerMovement {
    public:
        explicit MovementPart(const FakePlayer& p) : player_(p) {}
        void Move(Game::Data::BidimensionalInput) override {}
        void StopMovement() override {}
        bool CanMove() const override { return true; }
        void SetCanMove(bool) override {}
        float Speed() const override { return 0.0f; }
        void SetSpeed(float) override {}
        float SpeedModifier() const override { return 1.0f; }
        void SetSpeedModifier(float) override {}
        Engine::CharacterController* CharacterController() const override { return player_.body; }
        Game::IA::IZoneDetector* ZoneDetector() const override { return nullptr; }
        void SetCharacterControllerPositionAndRotation(Engine::Vector3, Engine::Vector3) override {}
        void SetCharaterHeightAndStepOffset(float, float) override {}

    private:
        const FakePlayer& player_;
    };
    mutable CameraPart camera_{*this};
    mutable MovementPart movement_{*this};
};

// Electrocution of a body: counts the calls; an electrocuted body ignores further calls, as enemies do.
class FakeElectrocutable final : public Engine::Component, public Game::Environment::IElectrocutable {
public:
    Calls* calls = nullptr;
    bool electrocuted = false;
    Engine::Event<float> onTemporarilyElectrocuted;

    bool Electrocuted() const override { return electrocuted; }
    Engine::Task<> Electrocute() override { return Electrocute(5.0f); }
    Engine::Task<> Electrocute(float disableTime) override {
        if (!electrocuted) {
            electrocuted = true;
            if (calls != nullptr) {
                calls->push_back("electrocuted:" + gameObject().name);
            }
            onTemporarilyElectrocuted.Invoke(disableTime);
        }
        return Engine::CompletedTask();
    }
    Engine::Event<float>& OnTemporarilyElectrocuted() override { return onTemporarilyElectrocuted; }
    Engine::Event<>& OnElectrocuted() override { return none_; }
    Engine::Event<>& OnRestored() override { return none_; }

private:
    Engine::Event<> none_;
};

class FakeTarget final : public Game::IA::ITarget {
public:
    Engine::Event<>& OnBeCatched() override { return none_; }
    bool IsVisible() const override { return true; }
    void SetIsVisible(bool) override {}
    bool Alive() const override { return true; }
    int MaskedToEnemiesWithLevel() const override { return 0; }
    void SetMaskedToEnemiesWithLevel(int) override {}
    bool CanBeCatched(Engine::Transform&, Engine::Transform&, Engine::Transform&, uint32_t) override {
        return false;
    }
    void OnCatch(Engine::Transform&) override {}
    void OnHit() override {}
    void FinishCatch() override {}
    Engine::Transform* CheckPosition() const override { return nullptr; }
    Engine::Transform* FeetPosition() const override { return nullptr; }
    Engine::Collider* Collider() const override { return nullptr; }

private:
    Engine::Event<> none_;
};

// An enemy's sight; its eyes are its own object. See() raises the sighting as the real sight does.
class FakeSight final : public Engine::Component, public Game::IA::Enemy::IEnemySeeTarget {
public:
    Game::IA::ITarget* current = nullptr;
    bool seeing = false;
    Engine::Event<> onTargetSeen, onTargetLost;

    void See(Game::IA::ITarget* target) {
        current = target;
        seeing = target != nullptr;
        onTargetSeen.Invoke();
    }
    bool SeeTarget() const override { return seeing; }
    Game::IA::ITarget* CurrentTarget() const override { return current; }
    Engine::Transform* OriginPoint() const override { return &transform(); }
    Engine::Event<>& OnTargetSeen() override { return onTargetSeen; }
    Engine::Event<>& OnTargetLost() override { return onTargetLost; }
    float MaxDistanceToSee() const override { return 15.0f; }
    void SetMaxDistanceToSee(float) override {}
    float AngleToSee() const override { return 90.0f; }
    void SetAngleToSee(float) override {}
    void ModifySeeAngle(float) override {}
    void BeginAbility() override {}
    void StopAbility() override {}
};

class FakeTrappable final : public Engine::Component, public Game::IA::Enemy::HitEnemy::ITrappable {
public:
    Engine::Event<float>& OnBeTrapped() override { return trapped_; }
    Engine::Task<> FallIntoTrap(Engine::Vector3) override { return Engine::CompletedTask(); }

private:
    Engine::Event<float> trapped_;
};

class FakeHittableByItem final : public Engine::Component, public Game::IA::IHittableByItem {
public:
    Engine::Event<> onGetHitByItem;
    Engine::Task<> GetHitByItem() override { return Engine::CompletedTask(); }
    Engine::Task<> GetHitByItem(float) override { return Engine::CompletedTask(); }
    Engine::Event<>& OnGetHitByItem() override { return onGetHitByItem; }
};

class FakeHittableByProjectil final : public Engine::Component,
                                      public Game::IA::Enemy::HitEnemy::IHittableByProjectil {
public:
    Engine::Event<float> onTemporarilyHit;
    bool IsHit() const override { return false; }
    Engine::Event<float>& OnTemporarilyHit() override { return onTemporarilyHit; }
    Engine::Event<>& OnRestoreFromHit() override { return none_; }
    Engine::Event<>& OnHit() override { return none_; }
    Engine::Task<> Hit(float) override { return Engine::CompletedTask(); }
    Engine::Task<> Hit() override { return Engine::CompletedTask(); }

private:
    Engine::Event<> none_;
};

// A voice set: writes "voice:<object>" for every line asked of it.
class FakeSoundSet final : public Game::Audio::RandomizableSetOfSounds {
public:
    Calls* calls = nullptr;
    void PlayRandomSound() override {
        if (calls != nullptr) {
            calls->push_back("voice:" + gameObject().name);
        }
    }
    void PlayRandomSound(Engine::Transform&) override { PlayRandomSound(); }
};

class FakeFallDetector final : public Engine::Component, public Game::Player::IPlayerFallDetector {
public:
    Engine::Event<> onFall;
    Engine::Event<>& OnFall() override { return onFall; }
    void Initialize() override {}
};

// Game-time waits on the engine's scaled clock.
class FakeTime final : public Utils::ITimeAdapter {
public:
    Engine::Task<> Delay(int milliseconds) override {
        co_await Engine::Delay(Engine::Seconds(milliseconds / 1000.0));
    }
    Engine::Task<> Delay(Utils::TimeSpan time) override { co_await Engine::Delay(time); }
    Engine::Task<> Delay(int milliseconds, Engine::CancellationToken ct) override {
        co_await Engine::Delay(Engine::Seconds(milliseconds / 1000.0), std::move(ct));
    }
    Engine::Task<> Delay(Utils::TimeSpan time, Engine::CancellationToken ct) override {
        co_await Engine::Delay(time, std::move(ct)).SuppressCancellationThrow();
    }
    Engine::Task<> Yield() override { co_await Engine::EndOfFrame(); }
};

// Raises the start of each day as the game's progress service does.
class FakeProgress final : public Data::Progression::IGameProgressService {
public:
    Engine::Event<>& OnNewLifeStarts() override { return newLife; }
    Engine::Event<Data::Progression::IGameProgressItem*>& OnStartMission() override { return mission_; }
    Data::Progression::IGameProgressItem* CurrentGame() override { return nullptr; }
    void InitializeGame(Engine::CancellationToken) override {}
    Engine::Task<> OnStartLocation(Game::Scene::Location, Engine::CancellationToken) override {
        return Engine::CompletedTask();
    }
    void OnStartNewDay() override { newLife.Invoke(); }

    Engine::Event<> newLife;

private:
    Engine::Event<Data::Progression::IGameProgressItem*> mission_;
};

}  // namespace Zundrel::Testing
