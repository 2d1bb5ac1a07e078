#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/net/Material.h"
#include "engine/net/Texture2D.h"
#include "engine/net/WebDownloader.h"
#include "foundation/easter_eggs/EasterEggData.h"
#include "foundation/easter_eggs/EasterEggsManager.h"

namespace Zundrel::Game::EasterEggs {

// Paints a greeted channel's icon, downloaded from its iconURL, into a copy of a material's own texture
// and shows the copy on the material. A failed download or an icon that is no PNG or JPEG is logged and
// the material keeps its texture; the material gets its own texture back when the component goes.
class EasterEggTexturePainter : public Engine::Component {
public:
    // How much of an icon is fetched and for how long.
    static constexpr size_t kIconMaxBytes = 4u * 1024u * 1024u;
    static constexpr std::chrono::milliseconds kIconTimeout{15000};

    Engine::Ref<EasterEggsManager> manager;                   // the scene's manager, found when started
    Engine::AssetRef<Engine::Texture2D> textureToInsertLogo;  // the material's own texture
    Engine::AssetRef<Engine::Material> materialToUpdateTexture;
    std::shared_ptr<Engine::Texture2D> readableTexture;  // the painted copy, made at run time

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("textureToInsertLogo", &EasterEggTexturePainter::textureToInsertLogo);
        f.Field("materialToUpdateTexture", &EasterEggTexturePainter::materialToUpdateTexture);
    }

    void Start() override;
    void OnDestroy() override;

    // Writes `logo` scaled to sizeX by sizeY (sampled bilinearly) with its lower-left corner at (x, y) of
    // `target`, each pixel multiplied with the one it covers or replacing it; what falls outside `target` is
    // skipped, so the work is bounded by the target's size. Applies `target` once.
    static void WriteYoutuberLogoInTexture(Engine::Texture2D& target, const Engine::Texture2D& logo, int x,
                                           int y, int sizeX, int sizeY, bool multiply);

protected:
    EasterEggTexturePainter() = default;
    // Paints the downloaded icon into readableTexture.
    virtual void PaintLogo(const Engine::Texture2D& logo) = 0;

private:
    void OnSuccess(const std::string& name);
    Engine::Task<> DownloadAndPaint(std::string url);

    Engine::EventHandle success_;
};

// The icon at 128 by 128 pixels in the lower-left corner, multiplied into the texture.
class UpdateTexturesOnActivateEasterEgg final : public EasterEggTexturePainter {
public:
    static constexpr int kLogoSize = 128;

    Engine::Ref<Engine::SceneObject> youtuberIcon;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("youtuberIcon", &UpdateTexturesOnActivateEasterEgg::youtuberIcon);
        EasterEggTexturePainter::DeclareFields(f);
    }

protected:
    void PaintLogo(const Engine::Texture2D& logo) override;
};

// The icon at each listed place and size, multiplied into the texture or replacing its pixels.
class UpdateTexturesOnActivateEasterEggPlaces : public EasterEggTexturePainter {
public:
    std::vector<WriteYoutuberLogoData> placesToWrite;
    bool multiplyColorWithOriginalTexture = false;

    template <class F>
    static void DeclareFields(F& f) {
        EasterEggTexturePainter::DeclareFields(f);
        f.Field("placesToWrite", &UpdateTexturesOnActivateEasterEggPlaces::placesToWrite);
        f.Field("multiplyColorWithOriginalTexture",
                &UpdateTexturesOnActivateEasterEggPlaces::multiplyColorWithOriginalTexture);
    }

protected:
    UpdateTexturesOnActivateEasterEggPlaces() = default;
    void PaintLogo(const Engine::Texture2D& logo) override;
};

class UpdateTexturesOnActivateEasterEggBrolle final : public UpdateTexturesOnActivateEasterEggPlaces {};
class UpdateTexturesOnActivateEasterEggTolvar final : public UpdateTexturesOnActivateEasterEggPlaces {};

}  // namespace Zundrel::Game::EasterEggs
