/*
 * Turns data-relative file names into decoded pictures and font faces, reading each file at most
 * once. SpriteTexture and LoadFont work alike: look in the map, then resolve the path, read the
 * bytes, decode them, and store the outcome under the file name, null on failure. FontFor adds the
 * fallback to the default font on top of LoadFont. The maps own the results and entries are never
 * removed, so returned pointers stay valid as long as this object lives.
 */
#include "engine/render/UiResources.h"

#include <fstream>
#include <iterator>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/DataPath.h"
#include "engine/log/Log.h"
#include "engine/net/ImageDecoder.h"
#include "engine/ui/UiAssets.h"

namespace Zundrel::Engine {

namespace {

constexpr std::uintmax_t kMaxFileBytes = 64u * 1024u * 1024u;

// The size is checked before allocating, so an oversized file costs no memory; exactly 64 MB still
// passes. An empty file gives an empty vector and is left for the decoder to judge.
Result<std::vector<unsigned char>> ReadFile(const std::filesystem::path& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) {
        return Failure{"cannot be read (" + error.message() + ")"};
    }
    if (size > kMaxFileBytes) {
        return Failure{"is larger than 64 MB"};
    }
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> bytes(static_cast<size_t>(size));
    // A file that shrank after its size was taken gives a short read, which sets the stream's fail
    // bit and ends up here.
    if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        return Failure{"cannot be read"};
    }
    return bytes;
}

}  // namespace

UiResources::UiResources(std::filesystem::path dataFolder) : dataFolder_(std::move(dataFolder)) {}

std::optional<std::filesystem::path> UiResources::Resolve(const std::filesystem::path& folder,
                                                          std::string_view relative) {
    const std::optional<std::filesystem::path> path = DataRelativePath(relative);
    if (!path) {
        return std::nullopt;
    }
    return folder / *path;
}

const Texture2D* UiResources::SpriteTexture(const Sprite& sprite) {
    if (sprite.texture.empty()) {
        return nullptr;
    }
    // A stored null counts as a hit, which keeps a bad file from being read and logged each frame.
    // The key is the file, so sprites sharing one share the texture, and a warning names only the
    // sprite that asked first.
    auto it = textures_.find(sprite.texture);
    if (it != textures_.end()) {
        return it->second.get();
    }
    std::unique_ptr<Texture2D> texture;
    const std::string what = "sprite '" + sprite.name + "': the image file '" + sprite.texture + "' ";
    const auto path = Resolve(dataFolder_, sprite.texture);
    if (!path) {
        Log::Warning(what + "lies outside the data folder; drawing it white");
    } else if (Result<std::vector<unsigned char>> bytes = ReadFile(*path); !bytes) {
        Log::Warning(what + bytes.Error() + "; drawing it white");
    } else if (Result<Texture2D> decoded = DecodeImage(std::as_bytes(std::span(bytes.Value()))); !decoded) {
        Log::Warning(what + "does not decode (" + decoded.Error() + "); drawing it white");
    } else {
        texture = std::make_unique<Texture2D>(std::move(decoded.Value()));
    }
    return textures_.emplace(sprite.texture, std::move(texture)).first->second.get();
}

FontFace* UiResources::LoadFont(std::string_view file, std::string_view user) {
    auto it = fonts_.find(file);
    if (it != fonts_.end()) {
        return it->second.get();
    }
    std::unique_ptr<FontFace> face;
    const std::string what = std::string(user) + ": the font file '" + std::string(file) + "' ";
    const auto path = Resolve(dataFolder_, file);
    if (!path) {
        Log::Warning(what + "lies outside the data folder");
    } else if (Result<std::vector<unsigned char>> bytes = ReadFile(*path); !bytes) {
        Log::Warning(what + bytes.Error());
    } else if (auto loaded = FontFace::FromBytes(std::move(bytes.Value()), std::string(file)); !loaded) {
        Log::Warning(what + "does not load (" + loaded.Error() + ")");
    } else {
        face = std::move(loaded.Value());
    }
    return fonts_.emplace(std::string(file), std::move(face)).first->second.get();
}

// A font that is null, names no file or failed to load falls through to the default. The map is
// searched here before calling LoadFont so that the label for its warnings is built only on a
// miss.
FontFace* UiResources::FontFor(const Font* font) {
    if (font != nullptr && !font->file.empty()) {
        auto it = fonts_.find(font->file);
        FontFace* face =
            it != fonts_.end() ? it->second.get() : LoadFont(font->file, "font '" + font->name + "'");
        if (face != nullptr) {
            return face;
        }
    }
    auto it = fonts_.find(kDefaultFont);
    return it != fonts_.end() ? it->second.get() : LoadFont(kDefaultFont, "the default font");
}

}  // namespace Zundrel::Engine
