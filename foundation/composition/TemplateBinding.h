#pragma once

#include <string>

#include "engine/core/Fields.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/scene/Template.h"

namespace Zundrel::Composition {

// Binds I to the component implementing it on a copy of the installer's template field, made when
// first asked for (or when the container is built, with nonLazy). An empty required field is an
// editor error: it is logged naming the installer, the field and the interface, and I stays unbound,
// so whoever asks for I gets the container's error naming it. An empty optional field is skipped.
template <class I>
void BindTemplate(Engine::Container& container, const Engine::AssetRef<Engine::Template>& source,
                  const std::string& installer, const char* field, const char* interfaceName,
                  bool optional = false, bool nonLazy = false) {
    if (source == nullptr) {
        if (!optional) {
            Engine::Log::Error(installer + ": template field '" + field + "' is empty; " + interfaceName +
                               " is not bound");
        }
        return;
    }
    Engine::BindingBuilder<I> binding = container.Bind<I>();
    binding.FromComponentInNewPrefab(source).AsSingle();
    if (nonLazy) {
        binding.NonLazy();
    }
}

}  // namespace Zundrel::Composition
