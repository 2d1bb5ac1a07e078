#pragma once

#include "engine/core/TypeRegistry.h"

namespace Zundrel::Services {

// The advert service, by the name its template gives it.
void RegisterAdsTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Services
