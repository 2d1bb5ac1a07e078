#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "ui/framework/interface/View.h"

namespace Zundrel::UI::Utilities {

struct ViewExtensions {
    // The first view of `views`, in list order, that is a T (implements the interface or derives from
    // the class); null when none is (destroyed views are skipped). Callers pass ICanvasRoot::GameViews.
    template <class T>
    static T* GetFirstViewOfType(const std::vector<Engine::Ref<Views::View>>& views) {
        for (const Engine::Ref<Views::View>& entry : views) {
            if (auto* match = dynamic_cast<T*>(entry.Get())) {
                return match;
            }
        }
        return nullptr;
    }
};

}  // namespace Zundrel::UI::Utilities
