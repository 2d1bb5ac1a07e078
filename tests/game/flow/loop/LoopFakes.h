/*
 * Replaces the game loop's surroundings with fakes that answer at once or after a fixed game time
 * and write what they are asked into a Journal. Fakes that are components or windows get their
 * journal through a pointer set after creation, others through their constructor, so the journal
 * has to outlive them. Waits go through the engine's delay, so a test moves them on by stepping
 * its frame loop. Events that matter to a test are raised by hand, through methods such as
 * DieByAccident, BeginKill or BackToMenu, while many other events exist just to be subscribed to.
 */
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/TaskCompletionSource.h"
#include "engine/async/Waits.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "foundation/interface/ICancellationTokenProvider.h"
#include "foundation/interface/ILocalizationService.h"
#include "foundation/interface/ISaveLoadService.h"
#include "foundation/interface/ISceneLoaderService.h"
#include "game/audio/interface/IAudioProvider.h"
#include "game/audio/interface/IMusicController.h"
#include "game/cutscenes/interface/ICutsceneManager.h"
#include "game/enemy/ai/interface/IAI.h"
#include "game/enemy/ai/interface/IZoneDetector.h"
#include "game/enemy/ai/interface/IZonesDataProvider.h"
#include "game/enemy/body/interface/IEnemyAttacks.h"
#include "game/flow/interface/IItemsFacade.h"
#include "game/flow/interface/ITeleportZonesController.h"
#include "game/input/interface/IGameInputControllerManager.h"
#include "game/input/interface/IPlayerInputController.h"
#include "game/player/interface/IItemsInteractorPreview.h"
#include "game/player/interface/IPlayer.h"
#include "game/player/interface/IPlayerCamera.h"
#include "game/player/interface/IPlayerChaseDetector.h"
#include "game/puzzles/interface/IDayStartPuzzleManager.h"
#include "game/tutorial/interface/ITutorial.h"
#include "game/world/interface/INoiseManager.h"
#include "services/interface/IAdsService.h"
#include "services/interface/IAnalyticsService.h"
#include "tests/foundation/FakeCancellationTokenProvider.h"
#include "tests/foundation/FakeLocalizationService.h"
#include "tests/game/audio/FakeAudioProvider.h"
#include "tests/game/audio/FakeMusicController.h"
#include "tests/game/cutscenes/FakeCutscene.h"
#include "tests/game/enemy/StubEnemyBehaviour.h"
#include "tests/game/input/FakeGameInputControllerManager.h"
#include "tests/game/player/FakePlayer.h"
#include "tests/game/player/FakePlayerCameraMovement.h"
#include "tests/services/FakeAdsService.h"
#include "tests/ui/framework/FakeCanvasRoot.h"
#include "ui/framework/interface/ICanvasRoot.h"
#include "ui/framework/interface/IPopupAcceptCancelPauseView.h"
#include "ui/framework/interface/View.h"
#include "ui/menus/interface/IEndGameViews.h"
#include "ui/menus/interface/IMainMenu.h"
#include "ui/menus/interface/IRouteMessageSelector.h"
#include "ui/menus/interface/ISceneTransitionView.h"

// Stand-ins for the game loop's neighbours: each notes what it is asked, in order, with the game time in
// milliseconds, into one shared journal.
namespace Zundrel::Game::Testing {

// `lines` and `times` run in parallel and grow together in Note. A test that empties `lines` and
// later wants TimeOf has to empty `times` as well, or the indexes no longer match.
struct Journal {
    // May stay null when a test has no interest in times; every line is then stamped 0.
    const Engine::World* world = nullptr;
    std::vector<std::string> lines;
    std::vector<long> times;  // game time of each line, in milliseconds

    void Note(const std::string& what) {
        lines.push_back(what);
        // Adding 0.5 before the cast rounds to the nearest millisecond, as the clock is a sum of
        // inexact steps: 0.2999 s gives 299.9 + 0.5 = 300.4, stored as 300, where a bare cast
        // would give 299.
        times.push_back(world != nullptr ? static_cast<long>(world->clock.time * 1000 + 0.5) : 0);
    }
    // Counts by prefix, not by whole line: "A.StartAI" also counts "A.StartAI(4)", and "Dead"
    // would count "Dead.StopAI" of an enemy with that name. An empty prefix counts every line.
    int Count(const std::string& prefix) const {
        int n = 0;
        for (const std::string& line : lines) {
            // Searching backwards from position 0 can match only at the start of the line, which
            // makes rfind a starts-with test.
            n += line.rfind(prefix, 0) == 0 ? 1 : 0;
        }
        return n;
    }
    // The lines that start with one of the prefixes, in order.
    std::vector<std::string> Only(const std::vector<std::string>& prefixes) const {
        std::vector<std::string> out;
        for (const std::string& line : lines) {
            for (const std::string& prefix : prefixes) {
                if (line.rfind(prefix, 0) == 0) {
                    out.push_back(line);
                    // Without the break, a line that fits two of the prefixes would be listed
                    // twice.
                    break;
                }
            }
        }
        return out;
    }
    // Game time of the nth line (from 0) that is exactly `line`; -1 when there is none.
    long TimeOf(const std::string& line, int nth = 0) const {
        for (size_t i = 0; i < lines.size(); ++i) {
            // `nth` goes down only on a matching line, because the left side of && is tested
            // first. With lines X, Y, X and nth 1, the first X lowers it to 0 and the second X
            // returns times[2].
            if (lines[i] == line && nth-- == 0) {
                return times[i];
            }
        }
        return -1;
    }
    // The lines from the nth `from` on.
    std::vector<std::string> From(const std::string& from, int nth = 0) const {
        // Counts matches as TimeOf does. The result is a copy that begins with the matching line
        // itself, and it is empty when there are too few matches.
        for (size_t i = 0; i < lines.size(); ++i) {
            if (lines[i] == from && nth-- == 0) {
                return {lines.begin() + static_cast<long>(i), lines.end()};
            }
        }
        return {};
    }
};

// Gives the short form used in journal lines. std::to_string writes six decimals, so 0.2 becomes
// "0.200000" and is cut to "0.2", while 5 becomes "5.000000", then "5." and finally "5". The
// decimal point stops the cut, so 10 stays "10" and 0 stays "0". Values that round to zero at six
// decimals also read "0".
inline std::string Seconds(float s) {
    std::string text = std::to_string(s);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') {
        text.pop_back();
    }
    return text;
}

// The token is taken by value, so it lives in the coroutine's own frame and does not depend on the
// caller's copy while the delay runs.
inline Engine::Task<> WaitSeconds(float seconds, Engine::CancellationToken token) {
    co_await Engine::Delay(Engine::Seconds(seconds), std::move(token));
}

// A window whose fades take their time in game seconds and are noted.
template <class Base>
class FakeWindow : public Views::View, public virtual Base {
public:
    // Must be set before the first fade, since Fade writes through it; `label` is the first part
    // of each line, as in "label.Show(0.2)".
    Journal* journal = nullptr;
    std::string label;
    float defaultSeconds = 0.2f;
    std::string failingFade;  // a fade such as "Show(1)" that faults instead of running

    void Awake() override {}
    void Start() override {}
    // The forms without a time use `defaultSeconds` and are noted with that number, so a journal
    // line does not tell whether the caller named the time or left it out.
    Engine::Task<> Show(Engine::CancellationToken token) override {
        return Fade("Show", defaultSeconds, token);
    }
    Engine::Task<> Show(float seconds, Engine::CancellationToken token) override {
        return Fade("Show", seconds, token);
    }
    Engine::Task<> Hide(Engine::CancellationToken token) override {
        return Fade("Hide", defaultSeconds, token);
    }
    Engine::Task<> Hide(float seconds, Engine::CancellationToken token) override {
        return Fade("Hide", seconds, token);
    }
    using Views::View::Show;

protected:
    // The fade is noted before it runs or fails, so a broken one leaves its line too.
    Engine::Task<> Fade(const std::string& what, float seconds, Engine::CancellationToken token) {
        const std::string fade = what + "(" + Seconds(seconds) + ")";
        journal->Note(label + "." + fade);
        // Compares the written text, so `failingFade` must use the short number form: a fade of
        // 1.0 s is matched by "Show(1)" and not by "Show(1.0)". It keeps failing for as long as
        // the field is set.
        if (fade == failingFade) {
            // The failure travels in the returned task, so the caller meets it where it awaits the
            // fade and not at the call.
            return Engine::FromException<void>(std::make_exception_ptr(std::runtime_error("fade broke")));
        }
        return WaitSeconds(seconds, std::move(token));
    }
};

// Its fades take game time like those of other windows, but a title is finished as soon as it is
// noted and so adds no delay to a measured sequence.
class FakeTransitionView final : public FakeWindow<Views::ISceneTransitionView> {
public:
    Engine::Task<> ShowTitle(const std::string& title, const std::string& subtitle,
                             Engine::CancellationToken) override {
        journal->Note("Transition.ShowTitle(" + title + "|" + subtitle + ")");
        return Engine::CompletedTask();
    }
};

// Starts a game one second after it is asked, unless the test holds it; the answers given first (false:
// the player closed the request) are taken before that.
class FakeMainMenu final : public FakeWindow<Views::IMainMenu> {
public:
    bool hold = false;
    std::deque<bool> answers;
    Engine::TaskCompletionSource<bool> start;
    // A plain function and not a coroutine, because it hands out one of two ready-made tasks. The
    // request is noted and its answer taken from the list during the call; just the reply comes
    // later.
    Engine::Task<bool> StartGame(Engine::CancellationToken token) override {
        journal->Note("Menu.StartGame");
        // Each request gets a fresh source, so a game can be asked for again after an earlier
        // request was completed. A held test must therefore complete `start` after the request; a
        // result set earlier is lost with the old source.
        start = {};
        if (hold) {
            return start.GetTask();
        }
        // With no answers left the game starts. With answers {false}, the first request is refused
        // after a second and the second one is accepted.
        bool answer = true;
        if (!answers.empty()) {
            answer = answers.front();
            answers.pop_front();
        }
        return AnswerAfterASecond(answer, token);
    }
    void CloseGame() override {}
    Views::ISettingsView* SettingsView() const override { return nullptr; }

private:
    Engine::Task<bool> AnswerAfterASecond(bool answer, Engine::CancellationToken token) {
        co_await Engine::Delay(Engine::Seconds(1.0), token);
        co_return answer;
    }
};

class FakeGameOverView final : public FakeWindow<Views::IGameOverUIView> {
public:
    Engine::Task<> ShowGameOver(const std::string&, Engine::CancellationToken) override {
        return Engine::CompletedTask();
    }
};

// The back-to-menu button is pressed two seconds after the screen shows.
class FakeCompleteView final : public FakeWindow<Views::ICompleteGameUIView> {
public:
    Engine::Task<> ShowGameComplete(const std::string& text, Engine::CancellationToken token) override {
        // Noted at the start of the wait, so the line's time lies two seconds before the moment
        // the caller goes on.
        journal->Note("Complete.ShowGameComplete(" + text + ")");
        return WaitSeconds(2.0f, token);
    }
};

// Answers the extra-life offers from its list (refuses when the list is empty).
class FakeExtraLifePopup final : public FakeWindow<IPopupAcceptCancelPauseView> {
public:
    std::deque<bool> answers;
    Engine::Event<bool>& OnAcceptOrCancelEvent() override { return answered_; }
    Engine::Task<bool> ShowAndWaitForAcceptOrCancel(Engine::CancellationToken) override {
        // The emptiness test comes first because front() on an empty deque is undefined. With
        // answers {true}, the first offer is accepted and a second one refused.
        const bool answer = !answers.empty() && answers.front();
        if (!answers.empty()) {
            answers.pop_front();
        }
        journal->Note(std::string("Popup.ExtraLife(") + (answer ? "accept" : "refuse") + ")");
        // The answer comes back at once in the task alone; `answered_` is not raised, so code that
        // listens to the event would hear nothing.
        return Engine::FromResult(answer);
    }

private:
    Engine::Event<bool> answered_;
};

using Zundrel::Testing::FakeCanvasRoot;

// The preference store as a map (bools as 1 or 0, like the real service).
class FakeSaveLoad final : public Zundrel::Data::ISaveLoadService,
                           public Zundrel::Data::ILoadService,
                           public Zundrel::Data::ISaveService {
public:
    // std::less<> allows lookups with a string_view without building a std::string for each one.
    std::map<std::string, std::string, std::less<>> values;
    Zundrel::Data::ILoadService& LoadService() override { return *this; }
    Zundrel::Data::ISaveService& SaveService() override { return *this; }
    bool HasKey(std::string_view key) const override { return values.find(key) != values.end(); }
    int LoadIntProperty(std::string_view key) const override {
        // The check for the key is needed because a missing one reads as an empty text, on which
        // std::stoi throws. Stored text that does not begin with a number throws as well.
        return HasKey(key) ? std::stoi(Value(key)) : 0;
    }
    std::string LoadStringProperty(std::string_view key) const override { return Value(key); }
    // Exactly 1 is true: a missing key reads as 0 and so as false, and a stored 2 is false too.
    bool LoadBoolProperty(std::string_view key) const override { return LoadIntProperty(key) == 1; }
    float LoadFloatProperty(std::string_view key) const override {
        return HasKey(key) ? std::stof(Value(key)) : 0.0f;
    }
    void DeleteKey(std::string_view key) override {
        // Erases through the iterator because a string_view does not convert by itself to the
        // std::string that erase by key takes. A missing key is left without complaint.
        if (auto it = values.find(key); it != values.end()) {
            values.erase(it);
        }
    }
    void SaveStringProperty(std::string_view key, std::string_view text) override {
        Set(key, std::string(text));
    }
    void SaveIntProperty(std::string_view key, int v) override { Set(key, std::to_string(v)); }
    void SaveBoolProperty(std::string_view key, bool v) override { Set(key, v ? "1" : "0"); }
    // Keeps six decimals, so a float can come back slightly changed, and one as small as 0.0000001
    // comes back as 0.
    void SaveFloatProperty(std::string_view key, float v) override { Set(key, std::to_string(v)); }

private:
    // A missing key and a stored empty text look the same here; HasKey tells them apart.
    std::string Value(std::string_view key) const {
        auto it = values.find(key);
        return it != values.end() ? it->second : std::string();
    }
    // Creates the entry or overwrites it; the last save wins whatever type was saved before, since
    // everything is kept as text.
    void Set(std::string_view key, std::string value) { values[std::string(key)] = std::move(value); }
};

// Every key translates to "T(key)", but the remaining-lives line, which carries its placeholder.
class FakeLocalization final : public Localization::Testing::FakeLocalizationService {
public:
    FakeLocalization() {
        // Keeps the "{0}" so that a caller can put the number of lives into the text; the "T(key)"
        // form has no place for it.
        table["pause_remaining_lifes"] = "Lives: {0}";
        translate = [](std::string_view key) { return "T(" + std::string(key) + ")"; };
        currentLanguage = "Spanish";
        languageIds["Spanish"] = 7;
    }
};

// Both kinds of event are noted in the same form, and the data of a custom event is dropped, so a
// test can check which events were sent and in what order, but not their contents.
class FakeAnalytics final : public Services::IAnalyticsService {
public:
    explicit FakeAnalytics(Journal& journal) : journal_(journal) {}
    void Initialize() override {}
    void CustomEvent(const std::string& name, const Services::AnalyticsData&) override {
        journal_.Note("Analytics." + name);
    }
    void SimpleEvent(const std::string& name) override { journal_.Note("Analytics." + name); }

private:
    Journal& journal_;
};

// Reward requests are granted unless `grant` is cleared.
// The shared advert fake: no interstitials; each rewarded request is noted in the journal.
class FakeAds final : public Services::Testing::FakeAdsService {
public:
    explicit FakeAds(Journal& journal) {
        interstitialReady = false;
        // The hook holds the journal by reference and is kept by this object, so the journal must
        // live at least as long as the fake.
        onShowAndWaitRewarded = [&journal](const std::string& placement) {
            journal.Note("Ads.Rewarded(" + placement + ")");
        };
    }
};

// The shared audio fake, writing the plays and StopAll into the journal.
class FakeAudio final : public Audio::Testing::FakeAudioProvider {
public:
    explicit FakeAudio(Journal& journal) {
        // Calls other than these two are passed over, so further sounds handling in the loop does
        // not disturb exact comparisons of the journal.
        onCall = [&journal](const Audio::Testing::AudioCall& call) {
            if (call.method == "PlaySound") {
                journal.Note("Audio.Play(" + call.sound + ")");
            } else if (call.method == "StopAll") {
                journal.Note("Audio.StopAll");
            }
        };
    }
};

// The shared music fake, writing playlist starts, fades and stops into the journal.
class FakeMusic final : public Audio::Testing::FakeMusicController {
public:
    explicit FakeMusic(Journal& journal) {
        onCall = [&journal](const Audio::Testing::MusicCall& call) {
            if (call.method == "StartPlaylist") {
                journal.Note("Music.StartPlaylist(" + call.music + ")");
            } else if (call.method == "FadeCurrentMusic") {
                // The target volume comes first and the time second: a fade to silence over 1.5 s
                // reads "Music.Fade(0,1.5)".
                journal.Note("Music.Fade(" + Seconds(call.volume) + "," + Seconds(call.time) + ")");
            } else if (call.method == "StopMusic") {
                journal.Note("Music.Stop");
            }
        };
    }
};

// Lets a test build the shared cutscene fake from a scene object, whose transform it takes; all
// behaviour stays in the base.
class FakeCutscene final : public Cutscenes::Testing::FakeCutscene {
public:
    FakeCutscene(Engine::SceneObject& object, std::string name)
        : Cutscenes::Testing::FakeCutscene(object.transform(), std::move(name)) {}
};

// Every cutscene plays for three seconds.
class FakeCutsceneManager final : public Cutscenes::ICutsceneManager {
public:
    explicit FakeCutsceneManager(Journal& journal) : journal_(journal) {}
    std::vector<Cutscenes::ICutscene*> cutscenes;
    const std::vector<Cutscenes::ICutscene*>& Cutscenes() const override { return cutscenes; }
    Engine::Task<> PlayCutscene(const std::string& name, float fadeOutTime, bool keepActive, bool showGame,
                                Engine::CancellationToken token) override {
        // The name is stored when the play is asked for, so LastCutscenePlayedName already gives
        // it while the cutscene still runs.
        last_ = name;
        // The flags are written as words or a dash: "Caught" with a fade of 5, keepActive true and
        // showGame false reads "Cutscene.Play(Caught,5,keep,-)".
        journal_.Note("Cutscene.Play(" + name + "," + Seconds(fadeOutTime) + "," +
                      (keepActive ? "keep" : "-") + "," + (showGame ? "game" : "-") + ")");
        return WaitSeconds(3.0f, token);
    }
    // Stays false even during the three seconds of a play, so a caller has to wait for the task to
    // know the end.
    bool IsPlaying() const override { return false; }
    Engine::Event<>& OnCutsceneBegin() override { return none_; }
    Engine::Event<>& OnCutsceneSkip() override { return none_; }
    Engine::Event<>& OnCutsceneEnd() override { return none_; }
    // Stopping is only noted; it does not cut short the wait of a cutscene in progress, which just
    // its token can reach.
    void StopCutscene(const std::string& name) override { journal_.Note("Cutscene.Stop(" + name + ")"); }
    void StopCutscenes() override { journal_.Note("Cutscene.StopAll"); }
    Engine::Task<> PlayCutscene(Cutscenes::ICutscene* cutscene, float fade, bool keep, bool show,
                                Engine::CancellationToken token) override {
        // Forwards to the play by name, so both ways leave the same line. The cutscene must not be
        // null, as its name is read here.
        return PlayCutscene(cutscene->CutSceneName(), fade, keep, show, token);
    }
    const std::string& LastCutscenePlayedName() const override { return last_; }

private:
    Journal& journal_;
    std::string last_;
    // Begin, skip and end share this one event, and this class does not raise it.
    Engine::Event<> none_;
};

// A detector that stands in no zone: its zone queries give null, and ForceZone changes nothing.
// The two events are there to be subscribed to and can be raised by a test through their getters.
class FakeZoneDetector final : public IA::IZoneDetector {
public:
    Scene::ZoneTrigger* PreviousZone() const override { return nullptr; }
    Scene::ZoneTrigger* CurrentZone() override { return nullptr; }
    Scene::IHintTrigger* CurrentHintTrigger() const override { return nullptr; }
    Engine::Event<Scene::ILocationTrigger*, Engine::CancellationToken>& OnEnterZone() override {
        return enter_;
    }
    Engine::Event<Audio::IAudioZone*, Engine::CancellationToken>& OnEnterAudioZone() override {
        return audio_;
    }
    void ForceZone(Scene::ZoneTrigger*) override {}
    IA::IAIZoneLimits* ZoneLimits() const override { return nullptr; }

private:
    Engine::Event<Scene::ILocationTrigger*, Engine::CancellationToken> enter_;
    Engine::Event<Audio::IAudioZone*, Engine::CancellationToken> audio_;
};

class FakeCamera final : public Player::IPlayerCamera, public Player::Testing::FakePlayerCameraMovement {
public:
    explicit FakeCamera(Engine::Transform& transform) : transform_(transform) {}
    // One value serves as both the current and the default distance. Setting either changes both,
    // which is why RestoreFarClipPlane has nothing to do.
    float farClip = 100.0f;
    // Counts the StartCamera calls, so a test can tell a camera started once from one started
    // again.
    int starts = 0;
    bool canLook = false;

    Engine::Transform& Transform() const override { return transform_; }
    void Free() override {}
    void StopCameraMovement() override {}
    bool CanLook() const override { return canLook; }
    void SetCanLook(bool value) override { canLook = value; }
    void MoveCamera(Zundrel::Game::Data::BidimensionalInput) override {}
    // The camera is its own movement controller. The getter is const but must give a mutable
    // pointer, hence the cast; SetCameraMovement is ignored, so this answer does not change.
    Player::IPlayerCameraMovement* CameraMovement() const override { return const_cast<FakeCamera*>(this); }
    void SetCameraMovement(Player::IPlayerCameraMovement*) override {}
    Engine::Camera* Camera() const override { return nullptr; }
    // A fixed rotation that SetCameraRotation does not touch, so code that reads it gets the same
    // values each time.
    Engine::Vector3 GetCameraRotation() const override { return {10.0f, 90.0f, 0.0f}; }
    void SetCameraRotation(Engine::Vector3) override {}
    void SetMainTargetPosition(Engine::Vector3) override {}
    void StartRagDollCamera() override {}
    void ShakeCameraStrong() override {}
    void ShakeCameraSoft() override {}
    float CameraFarClipPlane() const override { return farClip; }
    void SetCameraFarClipPlane(float value) override { farClip = value; }
    float DefaultFarClipPlane() const override { return farClip; }
    void SetDefaultFarClipPlane(float value) override { farClip = value; }
    void RestoreFarClipPlane() override {}
    void StartCamera() override { ++starts; }
    void SetRenderItems(bool) override {}
    void SetStunedTransform(bool) override {}

private:
    Engine::Transform& transform_;
};

// The avatar: notes the day's start and end; an accident is raised by the test.
class FakePlayer final : public Player::Testing::FakePlayerComponent {
public:
    Journal* journal = nullptr;
    FakeZoneDetector zones;

    FakePlayer() {
        canMove = false;
        canLook = false;
        // Points into this very object, so the player has its zone detector from construction on
        // and the two live equally long.
        zoneDetector = &zones;
        // Notes the two actions that mark a day's start and end and passes over the rest. The
        // journal pointer is read when an action comes, so setting it after the component is added
        // is early enough, but it must be set before the first Reset or Restart.
        onCall = [this](const std::string& action) {
            if (action == "Reset" || action == "Restart") {
                journal->Note("Player." + action);
            }
        };
    }

    // The camera is made on first use and kept, so the reference stays the same for the player's
    // life and counters such as `starts` add up. It is given the player's own transform.
    FakeCamera& camera() {
        if (camera_ == nullptr) {
            camera_ = std::make_unique<FakeCamera>(transform());
        }
        return *camera_;
    }
    // Goes through camera(), which may have to create the object, so the const of the getter is
    // cast away. A caller therefore never gets null.
    Player::IPlayerCamera* PlayerCamera() const override { return &const_cast<FakePlayer*>(this)->camera(); }

    // An accident ends the day like a kill.
    void DieByAccident() { onDeadByAccident.Invoke(); }

private:
    std::unique_ptr<FakeCamera> camera_;
};

// On the game loop's object: spawns the player and raises the back-to-menu request when told.
class FakePlayerInput final : public Engine::Component, public Input::IPlayerInputController {
public:
    Journal* journal = nullptr;
    bool failSpawn = false;
    Engine::Event<>& OnBackToMainMenu() override { return backToMenu_; }
    // Finishes within the call, so the order of the lines shows the order in which the loop asked,
    // with no time passing between them.
    Engine::Task<> InitPlayerInput(Engine::CancellationToken) override {
        journal->Note("Input.Init");
        return Engine::CompletedTask();
    }
    Engine::Task<> SpawnPlayer(Engine::Transform& at, bool standUp, bool visible,
                               Engine::CancellationToken) override {
        // Writes where and how the player is put: a start at "Bed", standing and visible, reads
        // "Input.SpawnPlayer(Bed,up,visible)".
        journal->Note("Input.SpawnPlayer(" + at.Owner().name + "," + (standUp ? "up" : "down") + "," +
                      (visible ? "visible" : "hidden") + ")");
        if (failSpawn) {
            // Thrown out of the call itself, since this is no coroutine, unlike a failing fade,
            // which gives back a faulted task. The request is already in the journal by then.
            throw std::runtime_error("spawn broke");
        }
        return Engine::CompletedTask();
    }
    Engine::Task<> StopPlayerInput(Engine::CancellationToken) override {
        journal->Note("Input.Stop");
        return Engine::CompletedTask();
    }
    // Stands for the player's request to leave; the handlers run inside this call.
    void BackToMenu() { backToMenu_.Invoke(); }

private:
    Engine::Event<> backToMenu_;
};

// One enemy: an AI that notes its starts and stops, a killer and a life.
class FakeEnemy final : public Engine::Component,
                        public IA::Enemy::IAI,
                        public IA::Enemy::IEnemyPlayerKiller,
                        public IA::Enemy::IEnemyPlayerCatcher,
                        public IA::Enemy::IKillable,
                        public IA::Testing::StubEnemyBehaviour {
public:
    Journal* journal = nullptr;
    bool alive = true;
    // Read through MyState, so a test sets the state an enemy is found in by writing here.
    IA::Enemy::Behaviour::State state = IA::Enemy::Behaviour::State::Patrol;

    Engine::Event<IAI*, Engine::Vector3>& OnPlayerSeen() override { return seen_; }
    Engine::Vector3 Position() const override { return {}; }
    bool SeePlayer() const override { return false; }
    // The enemy is its own behaviour, so code that asks the AI for it ends up at `state`. The cast
    // is needed because the getter is const.
    IA::Enemy::IEnemyBehaviour* EnemyBehaviour() const override { return const_cast<FakeEnemy*>(this); }
    // When set, a start ends only once the gate is completed.
    std::optional<Engine::TaskCompletionSource<void>> startGate;
    Engine::Task<> StartAI(Engine::CancellationToken) override {
        // Noted before the gate is looked at, so a start that is held, or whose starter vanishes
        // meanwhile, still shows in the journal. An empty gate lets the start finish at once.
        journal->Note(gameObject().name + ".StartAI");
        return startGate.has_value() ? startGate->GetTask() : Engine::CompletedTask();
    }
    Engine::Task<> StartAI(IA::Enemy::IEnemyStatePosition* at, Engine::CancellationToken) override {
        // The bracket sets a resumed start apart from a plain one: it holds the number of the
        // recorded state, as in "Guard.StartAI(4)", or "none" for a null position. The gate does
        // not hold this form.
        journal->Note(gameObject().name + ".StartAI(" +
                      (at != nullptr ? std::to_string(static_cast<int>(at->State())) : std::string("none")) +
                      ")");
        return Engine::CompletedTask();
    }
    void StopAI() override { journal->Note(gameObject().name + ".StopAI"); }
    void GoBlind() override {}
    void SetZone(Scene::ILocationTrigger*) override {}

    // The beginning and the end of a kill are separate events, so a test can look at the journal
    // between BeginKill and EndKill.
    Engine::Event<>& OnKillPlayerBegin() override { return killBegin_; }
    Engine::Event<>& OnPlayerIsDead() override { return killEnd_; }
    IA::ITarget* LastTargetKilled() const override { return nullptr; }
    Engine::Task<> Kill(IA::Enemy::Abilities::IEnemyAnimator*, Engine::Vector3,
                        Engine::CancellationToken) override {
        // Ends at once and raises neither kill event; a test plays a kill through BeginKill and
        // EndKill.
        return Engine::CompletedTask();
    }
    Engine::Event<Engine::Transform*>& OnCatchTarget() override { return catch_; }
    void DisableAbility() override {}
    void BeginAbility() override { journal->Note(gameObject().name + ".BeginAbility"); }
    void StopAbility() override {}

    bool IsAlive() const override { return alive; }
    // Die and BackFromDead leave `alive` as it is, so life changes just through this setter or a
    // write to the field.
    void SetIsAlive(bool value) override { alive = value; }
    bool CanBeKilled() const override { return true; }
    void SetCanBeKilled(bool) override {}
    Engine::Event<>& OnBeKilled() override { return killed_; }
    Engine::Event<>& OnResurrect() override { return resurrect_; }
    void Init(Engine::CancellationToken) override {}
    Engine::Event<float>& OnBeTemporarilyKilled() override { return temporarilyKilled_; }
    // Both ragdoll getters give the same event, so a handler added through each of them would run
    // twice for one raise.
    Engine::Event<>& OnActiveRagdoll() override { return ragdoll_; }
    Engine::Event<>& OnRestoreRagdoll() override { return ragdoll_; }
    Engine::Task<> Die(bool, float) override { return Engine::CompletedTask(); }
    void Die(bool) override {}
    Engine::Task<> BackFromDead(bool) override { return Engine::CompletedTask(); }

    IA::Enemy::Behaviour::State MyState() const override { return state; }
    bool IsAgressiveBehaviour() const override { return false; }

    void BeginKill() { killBegin_.Invoke(); }
    void EndKill() { killEnd_.Invoke(); }

private:
    Engine::Event<IAI*, Engine::Vector3> seen_;
    Engine::Event<> killBegin_;
    Engine::Event<> killEnd_;
    Engine::Event<Engine::Transform*> catch_;
    Engine::Event<> killed_;
    Engine::Event<> resurrect_;
    Engine::Event<float> temporarilyKilled_;
    Engine::Event<> ragdoll_;
};

class FakeTutorial final : public Engine::Component, public Tutorial::ITutorial {
public:
    Engine::TaskCompletionSource<bool> run;
    Engine::Task<bool> PlayGameSequence(Engine::CancellationToken) override {
        // A new source for each run, so the tutorial can be played again. The task stays open
        // until the test completes `run` or QuitTutorial ends it with false.
        run = {};
        return run.GetTask();
    }
    // Does nothing useful before PlayGameSequence, since starting a run replaces the source that
    // was completed here.
    void QuitTutorial() override { run.TrySetResult(false); }
};

// The starting-room puzzles: each shown puzzle puts the player at the puzzle point, crouched and hidden.
class FakeFirstPuzzles final : public Engine::Component,
                               public Puzzles::IDayStartPuzzleManager,
                               public Puzzles::IFirstPuzzlesStateChecker {
public:
    Journal* journal = nullptr;
    // Must be set before the puzzle transform is asked for, as it is dereferenced there. It is a
    // separate object, so its name in the spawn line tells that the player was put at the puzzle.
    Engine::SceneObject* point = nullptr;
    Engine::Transform* PlayerPuzzleTransform() const override { return &point->transform(); }
    bool PuzzlePlayerBeginStandingUp() const override { return false; }
    bool PlayerIsVisible() const override { return false; }
    void ShowRandomPuzzle() override { journal->Note("Puzzles.ShowRandom"); }
    void ShowNextPuzzle() override {}
    void ShowTutorialPuzzle() override { journal->Note("Puzzles.ShowTutorial"); }
    void SetCurrentPuzzleShown() override {}
    // The check is noted but decides nothing, so a test sees that the loop asked and when.
    void CheckCompletedPuzles() override { journal->Note("Puzzles.Check"); }
};

// A starting-room manager that the level drives itself, as the two-character one: the loop leaves it alone.
class FakeLevelDrivenPuzzles final : public Engine::Component, public Puzzles::IFirstPuzzleManager {
public:
    // The lines start with "LevelPuzzles.", apart from the "Puzzles." of the fake above, so a test
    // can show that none of them was written.
    Journal* journal = nullptr;
    // Gives its own transform, so unlike the fake above it needs no further object.
    Engine::Transform* PlayerPuzzleTransform() const override { return &transform(); }
    bool PuzzlePlayerBeginStandingUp() const override { return false; }
    bool PlayerIsVisible() const override { return false; }
    void ShowRandomPuzzle() override { journal->Note("LevelPuzzles.ShowRandom"); }
    void ShowNextPuzzle() override { journal->Note("LevelPuzzles.ShowNext"); }
    void ShowTutorialPuzzle() override { journal->Note("LevelPuzzles.ShowTutorial"); }
    void SetCurrentPuzzleShown() override {}
};

class FakeRouteTitle final : public Engine::Component, public Views::IRouteMessageSelector {
public:
    // With FakeLocalization this comes out as "T(route_title_0)". SetSelectedRouteString leaves it
    // alone, so it changes only when a test writes to it.
    std::string key = "route_title_0";
    void SetSelectedRouteString() override {}
    const std::string& SelectedRouteString() const override { return key; }
};

// Whatever else the loop only tells: noted by name.
class FakeNeighbours final : public Scene::Spawn::IItemsFacade,
                             public Player::IPlayerChaseDetector,
                             public IA::IZonesDataProvider,
                             public Environment::Noise::INoiseManager,
                             public Environment::ITeleportZonesController,
                             public Player::IItemsInteractorPreview {
public:
    // One object fills six roles, so each noted line names the role it was called in: "Chase.",
    // "Teleport.", "Preview." or the general "Neighbours.".
    explicit FakeNeighbours(Journal& journal) : journal_(journal) {}
    void OnStartGame() override { journal_.Note("Neighbours.OnStartGame"); }
    // The searches for a destination give null, so no enemy is sent anywhere by this provider.
    Scene::ZoneWaypointData* GetDestinationToSearch(IA::IZoneDetector&, Engine::Vector3) override {
        return nullptr;
    }
    Scene::ZoneWaypointData* GetDestinationToPatrol(IA::IZoneDetector&, Engine::Vector3) override {
        return nullptr;
    }
    Scene::ZoneTrigger* GetStartZoneForLocation(IA::IZoneDetector&, Scene::Location) override {
        return nullptr;
    }
    Scene::ZoneWaypointData* GetWaypointToEscapeFromCurrentLocation(IA::IZoneDetector&) override {
        return nullptr;
    }
    bool IsInEscapeZone(IA::IZoneDetector&, Engine::Vector3) override { return false; }
    Scriptables::Items::IItemData* GetItem(const std::string&) override { return nullptr; }
    Engine::SceneObject* GetGameplayItem(const std::string&, bool, bool) override { return nullptr; }
    Engine::Event<>& OnStartChase() override { return start_; }
    Engine::Event<>& OnEndChase() override { return end_; }
    void Initialize(const std::vector<Engine::SceneObject*>& enemies, Engine::CancellationToken) override {
        // Notes how many enemies were handed over and not which, enough to see whether the loop
        // passed its whole list.
        journal_.Note("Chase.Initialize(" + std::to_string(enemies.size()) + ")");
    }
    bool SilentMode() const override { return false; }
    void SetSilentMode(bool) override {}
    void AddNoise(Engine::Vector3, Environment::Noise::NoiseIntensity, float) override {}
    void StopChase() override { journal_.Note("Chase.Stop"); }
    void AddNoise(Engine::Vector3, Environment::Noise::NoiseIntensity) override {}
    void SetToSilence() override {}
    Engine::Event<Engine::Vector3, Scene::Location, Environment::Noise::NoiseIntensity>& OnNoise() override {
        return onNoise_;
    }
    void Init(Views::ISceneTransitionView*, Player::IPlayer*,
              Zundrel::Data::Progression::IGameProgressService*) override {}
    // Differs from the other OnStartGame by its parameter alone. The two belong to different
    // interfaces and are noted under different names, so a test can see both being told.
    void OnStartGame(IA::IZoneDetector&) override { journal_.Note("Teleport.OnStartGame"); }
    void OnEnterZone(Scene::ILocationTrigger*, Engine::CancellationToken) override {}
    bool Teleporting() const override { return false; }
    // Both lists are the same member, which stays empty: adding or removing an interactable is
    // ignored.
    const std::vector<Player::IInteractableHUD*>& AllInteractableHuds() const override { return huds_; }
    const std::vector<Player::IInteractableHUD*>& CurrentInteractableHuds() const override { return huds_; }
    void AddNewInteractable(Player::IInteractableHUD*, std::shared_ptr<const Engine::Sprite>) override {}
    void RemoveInteractable(Player::IInteractableHUD*) override {}
    Engine::Event<Player::IInteractableHUD*>& OnAddInteractable() override { return hud_; }
    Engine::Event<Player::IInteractableHUD*>& OnRemoveInteractable() override { return hud_; }
    float PreviewDistance() const override { return 1.0f; }
    void SetPreviewDistance(float) override {}
    void Begin() override { journal_.Note("Preview.Begin"); }
    void Stop() override {}

private:
    Journal& journal_;
    Engine::Event<> start_;
    Engine::Event<> end_;
    std::vector<Player::IInteractableHUD*> huds_;
    Engine::Event<Player::IInteractableHUD*> hud_;
    Engine::Event<Engine::Vector3, Scene::Location, Environment::Noise::NoiseIntensity> onNoise_;
};

using FakeInputManager = Input::Testing::FakeGameInputControllerManager;

using FakeTokens = Utils::Testing::FakeCancellationTokenProvider;

// Loads scenes a frame after the request, replacing every scene but the persistent one; the game scene is
// filled by `fillGameScene`.
class FakeSceneLoader final : public SceneManagement::ISceneLoaderService {
public:
    FakeSceneLoader(Engine::World& world, Journal& journal) : world_(world), journal_(journal) {}
    std::function<void(Engine::Scene&)> fillGameScene;

    Engine::Event<int>& OnLoadScene() override { return loaded_; }
    // The mode is ignored: each load replaces the old scenes as Load does, even if an additive one
    // was asked for.
    Engine::Task<> LoadScene(int index, Engine::LoadSceneMode) override { return Load(index); }
    // A load by name is noted as "LoadScene(-1)" and ends in a scene called "Menu", since the name
    // itself is not looked at.
    Engine::Task<> LoadScene(std::string_view, Engine::LoadSceneMode) override { return Load(-1); }
    // The additive loads and the unloads finish at once without touching the world and without a
    // line in the journal.
    Engine::Task<> LoadAditiveScene(int) override { return Engine::CompletedTask(); }
    Engine::Task<> LoadAditiveScene(std::string_view) override { return Engine::CompletedTask(); }
    Engine::Task<> UnloadScene(int) override { return Engine::CompletedTask(); }
    Engine::Task<> UnloadScene(std::string_view) override { return Engine::CompletedTask(); }
    void SetSceneActive(std::string_view) override {}

private:
    Engine::Task<> Load(int index) {
        // Written before the frame's wait, so the line carries the time of the request and not
        // that of the finished load.
        journal_.Note("LoadScene(" + std::to_string(index) + ")");
        co_await Engine::NextFrame();
        // The scenes to drop are collected first and unloaded in a second loop, so the world's
        // list is not changed while it is being walked.
        std::vector<Engine::Scene*> old;
        for (const auto& scene : world_.scenes()) {
            if (scene.get() != &world_.persistentScene()) {
                old.push_back(scene.get());
            }
        }
        for (Engine::Scene* scene : old) {
            world_.UnloadScene(*scene);
        }
        // Index 2 is the game scene; any other index, -1 included, gives an empty "Menu" scene.
        Engine::Scene& scene = world_.CreateScene(index == 2 ? "Game" : "Menu", index);
        world_.SetActiveScene(scene);
        if (index == 2 && fillGameScene) {
            // Runs when the new scene is already active and the old ones have been unloaded. An
            // unset function just leaves the game scene empty.
            fillGameScene(scene);
        }
        // Raised last, so a listener finds the new scene active and filled.
        loaded_.Invoke(index);
    }

    Engine::World& world_;
    Journal& journal_;
    Engine::Event<int> loaded_;
};

}  // namespace Zundrel::Game::Testing
