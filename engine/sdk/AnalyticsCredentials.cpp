#include "engine/sdk/AnalyticsCredentials.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/log/Log.h"

namespace Zundrel::Engine::Sdk {

AnalyticsCredentials LoadAnalyticsCredentials() {
    const char* value = std::getenv(std::string(kAnalyticsCredentialsVariable).c_str());
    if (value == nullptr || *value == '\0') {
        Log::Info("Analytics credentials: " + std::string(kAnalyticsCredentialsVariable) +
                  " is not set; the SDK starts without a key");
        return {};
    }
    return ReadAnalyticsCredentials(value);
}

AnalyticsCredentials ReadAnalyticsCredentials(const std::filesystem::path& file) {
    const std::string fileName = file.string();
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("Analytics credentials '" + fileName + "' cannot be opened; the SDK starts without a key");
        return {};
    }
    std::ostringstream text;
    text << in.rdbuf();
    const std::string content = text.str();
    try {
        const Json json = Json::parse(content.begin(), content.end());
        ReadContext context;
        context.file = fileName;
        context.object = "AnalyticsCredentials";
        AnalyticsCredentials read;
        ReadRecord(read, json, context);
        return read;
    } catch (const Json::parse_error& e) {
        // The parser's own message quotes the text it read, which may be the key: give the place only.
        Log::Error("Analytics credentials '" + fileName + "' is not JSON (at byte " + std::to_string(e.byte) +
                   "); the SDK starts without a key");
    } catch (const LoadError& e) {
        Log::Error(std::string("Analytics credentials: ") + e.what() + "; the SDK starts without a key");
    }
    return {};
}

}  // namespace Zundrel::Engine::Sdk
