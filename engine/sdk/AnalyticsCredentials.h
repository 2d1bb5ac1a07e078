#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Fields.h"

namespace Zundrel::Engine::Sdk {

// The analytics SDK's application key and its development and live endpoint addresses. They belong to
// a release build, not to the sources or the shipped data: they are read from a local JSON file
// ({"appKey", "devURL", "liveURL"}) named by an environment variable, and nothing logs or traces them.
struct AnalyticsCredentials {
    std::string appKey;
    std::string devURL;
    std::string liveURL;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("appKey", &AnalyticsCredentials::appKey);
        f.Field("devURL", &AnalyticsCredentials::devURL);
        f.Field("liveURL", &AnalyticsCredentials::liveURL);
    }
};

inline constexpr std::string_view kAnalyticsCredentialsVariable = "ZUNDREL_ANALYTICS_CONFIG";

// The file named by kAnalyticsCredentialsVariable. Unset or empty: no credentials (an info line). A file
// that cannot be read or parsed, or a field of the wrong type, is logged naming the file and the field
// (never a value) and gives no credentials.
AnalyticsCredentials LoadAnalyticsCredentials();
AnalyticsCredentials ReadAnalyticsCredentials(const std::filesystem::path& file);

}  // namespace Zundrel::Engine::Sdk
