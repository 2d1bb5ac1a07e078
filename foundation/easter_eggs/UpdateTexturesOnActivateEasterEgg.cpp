/*
 * Paints the icon of a greeted channel into a copy of a level texture and puts that copy on the
 * material. The success event leads to a download, then to decoding, copying and PaintLogo, where
 * each kind of painter chooses the places and the blending; WriteYoutuberLogoInTexture does the
 * pixel work for them. Painting goes into readableTexture and not into textureToInsertLogo, which
 * OnDestroy gives back to the material.
 */
#include "foundation/easter_eggs/UpdateTexturesOnActivateEasterEgg.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/net/ImageDecoder.h"

namespace Zundrel::Game::EasterEggs {

void EasterEggTexturePainter::Start() {
    manager = world().FindObjectOfType<EasterEggsManager>();
    if (auto* found = manager.Get()) {
        // Only success is heard: a name that fails leaves the last painted icon in place.
        success_ = found->OnActivateYoutuberSuccess.Add(this, &EasterEggTexturePainter::OnSuccess);
    }
}

void EasterEggTexturePainter::OnDestroy() {
    if (auto* found = manager.Get()) {
        found->OnActivateYoutuberSuccess.Remove(success_);
    }
    success_ = {};
    // The material is shared by the level: it leaves with its own texture.
    if (materialToUpdateTexture != nullptr) {
        materialToUpdateTexture->SetMainTexture(textureToInsertLogo);
    }
}

void EasterEggTexturePainter::OnSuccess(const std::string& name) {
    const auto* found = manager.Get();
    const EasterEggData* channel = found != nullptr ? found->GetChannelByName(name) : nullptr;
    if (channel == nullptr) {
        return;
    }
    // Tested before the download starts, because DownloadAndPaint uses both without testing them
    // again.
    if (textureToInsertLogo == nullptr || materialToUpdateTexture == nullptr) {
        Engine::Log::Error(
            "Easter-egg texture painter on '" + gameObject().name + "': field '" +
            (textureToInsertLogo == nullptr ? "textureToInsertLogo" : "materialToUpdateTexture") +
            "' is empty; the icon of '" + channel->channelName + "' is not painted");
        return;
    }
    DownloadAndPaint(channel->iconURL).Forget();
}

// Takes the address by value: the caller returns without waiting, so the coroutine needs its own
// copy to use after co_await.
Engine::Task<> EasterEggTexturePainter::DownloadAndPaint(std::string url) {
    auto* downloader = world().Get<Engine::WebDownloader>();
    if (downloader == nullptr) {
        Engine::Log::Error("GET " + url + ": no web downloader runs in this world");
        co_return;
    }
    Engine::WebRequestOptions options;
    options.maxBytes = kIconMaxBytes;
    options.timeout = kIconTimeout;
    const Engine::WebResponse response = co_await downloader->Get(url, options, LifetimeToken());
    // A failed request or an undecodable image returns before the material is touched, so its
    // present texture stays.
    if (!response.ok) {
        Engine::Log::Error(response.error);
        co_return;
    }
    const Engine::Result<Engine::Texture2D> logo = Engine::DecodeImage(response.body);
    if (!logo) {
        Engine::Log::Error("GET " + url + ": " + logo.Error());
        co_return;
    }
    // Every painting starts again from the material's own texture.
    readableTexture = std::make_shared<Engine::Texture2D>(*textureToInsertLogo);
    PaintLogo(logo.Value());
    materialToUpdateTexture->SetMainTexture(readableTexture);
}

// Scales the logo to sizeX by sizeY pixels with its lower-left corner at x, y and clips what falls
// outside the target. A size of zero or less paints nothing.
void EasterEggTexturePainter::WriteYoutuberLogoInTexture(Engine::Texture2D& target,
                                                         const Engine::Texture2D& logo, int x, int y,
                                                         int sizeX, int sizeY, bool multiply) {
    if (sizeX > 0 && sizeY > 0) {
        // Only the rows and columns that land inside the target are computed.
        const int64_t firstColumn = std::max<int64_t>(0, -static_cast<int64_t>(x));
        // With x = -10, sizeX = 64 and a target 40 wide, columns 10 to 49 are painted, onto pixels
        // 0 to 39. A place wholly outside gives an empty range. The 64-bit arithmetic keeps
        // extreme positions from overflowing.
        const int64_t endColumn = std::min<int64_t>(sizeX, static_cast<int64_t>(target.width()) - x);
        const int64_t firstRow = std::max<int64_t>(0, -static_cast<int64_t>(y));
        const int64_t endRow = std::min<int64_t>(sizeY, static_cast<int64_t>(target.height()) - y);
        for (int64_t row = firstRow; row < endRow; ++row) {
            for (int64_t column = firstColumn; column < endColumn; ++column) {
                // The sample position is a fraction of the full size, not of the clipped part, so
                // clipping cuts the icon instead of squeezing it: column 16 of 64 samples at 0.25.
                const Engine::Color32 icon = Engine::Color32::FromColor(
                    logo.GetPixelBilinear(static_cast<float>(column) / static_cast<float>(sizeX),
                                          static_cast<float>(row) / static_cast<float>(sizeY)));
                const int px = static_cast<int>(x + column);
                const int py = static_cast<int>(y + row);
                // Multiplying reads the target as painted so far, so overlapping places combine;
                // otherwise the icon replaces the pixel.
                target.SetPixel(px, py, multiply ? icon * target.GetPixel(px, py) : icon);
            }
        }
    }
    target.Apply();
}

void UpdateTexturesOnActivateEasterEgg::PaintLogo(const Engine::Texture2D& logo) {
    WriteYoutuberLogoInTexture(*readableTexture, logo, 0, 0, kLogoSize, kLogoSize, true);
}

void UpdateTexturesOnActivateEasterEggPlaces::PaintLogo(const Engine::Texture2D& logo) {
    // Places are painted in list order, which matters where they overlap. With an empty list the
    // material still receives a copy, without an icon.
    for (const WriteYoutuberLogoData& place : placesToWrite) {
        WriteYoutuberLogoInTexture(*readableTexture, logo, place.writeX, place.writeY, place.logoSizeX,
                                   place.logoSizeY, multiplyColorWithOriginalTexture);
    }
}

}  // namespace Zundrel::Game::EasterEggs
