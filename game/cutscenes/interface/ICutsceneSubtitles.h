#pragma once

namespace Zundrel::Game::Cutscenes {

// A cutscene's subtitles, driven by its timeline's signals: start, one show per line, end.
class ICutsceneSubtitles {
public:
    virtual ~ICutsceneSubtitles() = default;

    // While set, show signals neither show a line nor advance.
    virtual bool Paused() const = 0;
    virtual void SetPaused(bool value) = 0;
    // A skip: hides the lines at once when subtitles are on.
    virtual void StopSubtitles() = 0;
    virtual void StartSubtitles() = 0;
    virtual void ShowSubtitle() = 0;
    virtual void EndSubtitles() = 0;
    virtual void ShowSecondarySubtitle() = 0;
};

}  // namespace Zundrel::Game::Cutscenes
