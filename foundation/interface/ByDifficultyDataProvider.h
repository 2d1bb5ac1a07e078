#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/log/Log.h"
#include "foundation/interface/DifficultyMode.h"
#include "foundation/interface/IByDifficultyDataProvider.h"
#include "foundation/interface/ISettings.h"

// Header-only so that components of other areas can name these providers in their fields.
namespace Zundrel::Utils {

// A value per difficulty mode, chosen by ISettings::DifficultyMode at the time of the call.
template <class T>
class ByDifficultyDataProvider : public Engine::Component, public IByDifficultyDataProvider<T> {
public:
    struct DifficultyValue {
        Data::DifficultyMode difficultyMode = Data::DifficultyMode::Ghost;
        T value{};

        template <class F>
        static void DeclareFields(F& f) {
            f.Field("DifficultyMode", &DifficultyValue::difficultyMode);
            f.Field("Value", &DifficultyValue::value);
        }
    };

    // The first entry of the current mode; the default of T when none matches (or before Start).
    T GetData() override {
        if (settings == nullptr) {
            Engine::Log::Warning("ByDifficultyDataProvider on '" + gameObject().name +
                                 "' has no settings; using the default value");
            return T{};
        }
        const Data::DifficultyMode mode = settings->DifficultyMode();
        for (const DifficultyValue& entry : values) {
            if (entry.difficultyMode == mode) {
                return entry.value;
            }
        }
        return T{};
    }

    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&ByDifficultyDataProvider::settings);
    }

    std::vector<DifficultyValue> values;  // the entries GetData walks, in list order
    Data::ISettings* settings = nullptr;  // injected

protected:
    ByDifficultyDataProvider() = default;
};

// The concrete kinds copy their editor list into `values` when they start.
class ByDifficultyFloatProvider final : public ByDifficultyDataProvider<float> {
public:
    void Start() override { values = valuesByDifficulty; }

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("valuesByDifficulty", &ByDifficultyFloatProvider::valuesByDifficulty);
    }

    std::vector<DifficultyValue> valuesByDifficulty;  // editor-set
};

class ByDifficultyIntProvider final : public ByDifficultyDataProvider<int> {
public:
    void Start() override { values = valuesByDifficulty; }

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("valuesByDifficulty", &ByDifficultyIntProvider::valuesByDifficulty);
    }

    std::vector<DifficultyValue> valuesByDifficulty;  // editor-set
};

}  // namespace Zundrel::Utils
