#pragma once

#include <string>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Math.h"
#include "engine/events/Event.h"

namespace Zundrel::Engine {
class Transform;
}

namespace Zundrel::Game::Cutscenes {

class ICutsceneSubtitles;

// One timeline cutscene of the level.
class ICutscene {
public:
    virtual ~ICutscene() = default;

    // Null when it has none.
    virtual ICutsceneSubtitles* Subtitles() const = 0;

    // The cutscene's own object.
    virtual Engine::Transform& Transform() const = 0;
    virtual const std::string& CutSceneName() const = 0;
    // Hides the player and the marked enemies while it plays.
    virtual bool IsGamePlayCutScene() const = 0;
    virtual bool RestartEnemiesAfterCutscene() const = 0;
    virtual bool CanSkip() const = 0;
    // The last play was skipped.
    virtual bool Skipped() const = 0;
    // Runs on game time: the game is not paused around it.
    virtual bool UseGameTime() const = 0;
    // Ambient sky colour while it plays.
    virtual Engine::Color SkyboxColor() const = 0;
    // Seconds.
    virtual float Duration() const = 0;
    virtual float CurrentTime() const = 0;
    virtual float LeftTime() const = 0;
    virtual bool IsPlaying() const = 0;
    // Raised when its timeline starts.
    virtual Engine::Event<>& OnCutsceneBegin() = 0;
    // Raised when it has finished and the game is shown again.
    virtual Engine::Event<>& OnEndCutscene() = 0;
    // Fog stays on while it plays under the darker setting.
    virtual bool Fog() const = 0;
    // True when a component of its object played another cutscene in its place.
    virtual Engine::Task<bool> PlayAlternativeCutscene(bool keepActiveOnEnd, bool showGameOnEnd,
                                                       Engine::CancellationToken cancellationToken) = 0;
    // Ends the pending play at once; with skip-to-end the last half second still plays.
    virtual void Skip() = 0;
    // Only while it plays.
    virtual void SetTime(float time) = 0;
    // Ends fadeOutDuration seconds before the timeline's end, when it stops, or at a skip.
    virtual Engine::Task<> Play(float fadeOutDuration, Engine::CancellationToken cancellationToken) = 0;
    // Raises OnEndCutscene.
    virtual void SetCutsceneFinished() = 0;
};

// Plays and stops the level's cutscenes by name and hides the game around them.
class ICutsceneManager {
public:
    virtual ~ICutsceneManager() = default;

    virtual const std::vector<ICutscene*>& Cutscenes() const = 0;
    // Plays the first cutscene of that exact name; the task ends with its playback (at once when there is
    // none). fadeOutTime: seconds before the timeline's end at which the play counts as finished.
    virtual Engine::Task<> PlayCutscene(const std::string& name, float fadeOutTime, bool keepActiveOnEnd,
                                        bool showGameOnEnd, Engine::CancellationToken cancellationToken) = 0;
    virtual bool IsPlaying() const = 0;
    virtual Engine::Event<>& OnCutsceneBegin() = 0;
    virtual Engine::Event<>& OnCutsceneSkip() = 0;
    virtual Engine::Event<>& OnCutsceneEnd() = 0;
    // When the named cutscene's object is active: skips it if playing and switches it off.
    virtual void StopCutscene(const std::string& cutsceneName) = 0;
    // Stops every cutscene by name.
    virtual void StopCutscenes() = 0;
    virtual Engine::Task<> PlayCutscene(ICutscene* cutscene, float fadeOutDuration, bool keepActiveOnEnd,
                                        bool showGameOnEnd, Engine::CancellationToken cancellationToken) = 0;
    virtual const std::string& LastCutscenePlayedName() const = 0;
};

}  // namespace Zundrel::Game::Cutscenes
