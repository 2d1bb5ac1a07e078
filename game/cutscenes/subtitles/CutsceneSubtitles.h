#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/MethodTarget.h"
#include "engine/async/CancellationToken.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "game/cutscenes/interface/ICutsceneSubtitles.h"

namespace Zundrel::Data {
class ISettings;
}
namespace Zundrel::Game::Localization {
class ILocalizationService;
}
namespace Zundrel::Views {
class ICanvasRoot;
class ISubtitleView;
}  // namespace Zundrel::Views

namespace Zundrel::Game::Cutscenes {

// One subtitle line: its localisation key.
struct SubtitleText {
    std::string subtitleKey;

    const std::string& Key() const { return subtitleKey; }

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("subtitleKey", &SubtitleText::subtitleKey);
    }
};

// A cutscene's lines, shown on the HUD's subtitle view as its timeline signals them. Each line stays
// for a time proportional to its localised length; the title shows even with subtitles switched off.
class CutsceneSubtitles final : public Engine::Component,
                                public ICutsceneSubtitles,
                                public Engine::MethodTarget<CutsceneSubtitles> {
public:
    std::string cutsceneTitle;
    std::vector<SubtitleText> subtitles;
    std::vector<SubtitleText> secondarySubtitles;
    float durationPerCaracter = 0.15f;
    Zundrel::Data::ISettings* settings = nullptr;                       // injected
    Localization::ILocalizationService* localizationService = nullptr;  // injected
    Views::ICanvasRoot* canvasRoot = nullptr;                           // injected

    static constexpr float kTitleSeconds = 6.0f;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("cutsceneTitle", &CutsceneSubtitles::cutsceneTitle);
        f.Field("subtitles", &CutsceneSubtitles::subtitles);
        f.Field("secondarySubtitles", &CutsceneSubtitles::secondarySubtitles);
        f.Field("durationPerCaracter", &CutsceneSubtitles::durationPerCaracter, Engine::kNotNegative);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&CutsceneSubtitles::settings);
        f.Inject(&CutsceneSubtitles::localizationService);
        f.Inject(&CutsceneSubtitles::canvasRoot);
    }
    template <class M>
    static void DeclareMethods(M& m) {
        m.Add("StartSubtitles", &CutsceneSubtitles::StartSubtitles);
        m.Add("ShowSubtitle", &CutsceneSubtitles::ShowSubtitle);
        m.Add("ShowSecondarySubtitle", &CutsceneSubtitles::ShowSecondarySubtitle);
        m.Add("EndSubtitles", &CutsceneSubtitles::EndSubtitles);
        m.Add("StopSubtitles", &CutsceneSubtitles::StopSubtitles);
    }

    bool Paused() const override { return paused_; }
    void SetPaused(bool value) override { paused_ = value; }
    void StopSubtitles() override;
    void StartSubtitles() override;
    void ShowSubtitle() override;
    void EndSubtitles() override;
    void ShowSecondarySubtitle() override;

    int CurrentSubtitleID() const { return currentSubtitleID_; }

    void OnDestroy() override;

private:
    bool SubtitlesOn() const;
    // The line's localised text and how long it stays; false after the last line.
    bool Line(const std::vector<SubtitleText>& list, int index, std::string& text, float& seconds) const;

    bool paused_ = false;
    int currentSubtitleID_ = 0;
    int currentSecondarySubtitleID_ = 0;
    Views::ISubtitleView* subtitleView_ = nullptr;
    std::optional<Engine::CancellationTokenSource> cancellationTokenSource_;
};

// Characters of a UTF-8 text, as the reader sees them.
int CharacterCount(const std::string& text);

}  // namespace Zundrel::Game::Cutscenes
