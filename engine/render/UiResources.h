#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/net/Texture2D.h"
#include "engine/render/FontFace.h"

namespace Zundrel::Engine {

class Font;
class Sprite;

// The pictures and fonts UI graphics name, read from the data folder once and kept for the run.
// Failures are logged once, naming the file and what asked for it, and then drawn as a fallback.
class UiResources {
public:
    static constexpr std::string_view kDefaultFont = "fonts/DejaVuSans.ttf";

    explicit UiResources(std::filesystem::path dataFolder);

    // The sprite's picture, or null (the image draws plain white) when it names no file, or the file
    // is missing, unreadable or outside the data folder.
    const Texture2D* SpriteTexture(const Sprite& sprite);
    // The font's face; the default font for a text that names none or whose file does not load. Null
    // only when the default font does not load either.
    FontFace* FontFor(const Font* font);

    template <class F>
    void ForEachFont(F&& visit) {
        for (auto& [file, face] : fonts_) {
            if (face != nullptr) {
                visit(*face);
            }
        }
    }

    // The file a data-relative path names, or nothing when the path is absolute or climbs out.
    static std::optional<std::filesystem::path> Resolve(const std::filesystem::path& folder,
                                                        std::string_view relative);

private:
    FontFace* LoadFont(std::string_view file, std::string_view user);

    std::filesystem::path dataFolder_;
    std::map<std::string, std::unique_ptr<Texture2D>, std::less<>> textures_;  // null: failed
    std::map<std::string, std::unique_ptr<FontFace>, std::less<>> fonts_;      // null: failed
};

}  // namespace Zundrel::Engine
