/*
 * Turns the settings JSON into an SdkSettings and falls back to the defaults on a missing or
 * malformed file, so callers need not handle load errors. LoadSdkSettings fetches the text and
 * ParseSdkSettings does the checking.
 */
#include "engine/sdk/SdkSettings.h"

#include <fstream>
#include <sstream>

#include "engine/log/Log.h"

namespace Zundrel::Engine::Sdk {

SdkSettings ParseSdkSettings(std::string_view text, const std::string& fileName) {
    SdkSettings settings;
    try {
        const Json json = Json::parse(text.begin(), text.end());
        if (!json.is_object()) {
            throw LoadError(fileName, "", "", "expected an object");
        }
        // The type may be left out, but if present it must match; "fields" is required.
        if (auto type = json.find("type"); type != json.end() && *type != "SdkSettings") {
            throw LoadError(fileName, "", "type", "expected \"SdkSettings\"");
        }
        auto fields = json.find("fields");
        if (fields == json.end()) {
            throw LoadError(fileName, "", "fields", "missing");
        }
        ReadContext context;
        context.file = fileName;
        context.object = "SdkSettings";
        // Filled separately from settings, so an error halfway through the fields discards the
        // values already read and returns pure defaults.
        SdkSettings read;
        ReadRecord(read, *fields, context);
        read.path = fileName;
        return read;
    } catch (const LoadError& e) {
        Log::Error(std::string("SDK settings: ") + e.what() + "; using the defaults");
    } catch (const std::exception& e) {
        Log::Error("SDK settings '" + fileName + "' cannot be read: " + e.what() + "; using the defaults");
    }
    return settings;
}

SdkSettings LoadSdkSettings(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Info("SDK settings '" + file.string() + "' not found; the stand-ins use their defaults");
        return SdkSettings{};
    }
    // An existing but empty file gives empty text, which fails to parse and is logged as an error,
    // unlike a missing file.
    std::ostringstream text;
    text << in.rdbuf();
    return ParseSdkSettings(text.str(), file.string());
}

}  // namespace Zundrel::Engine::Sdk
