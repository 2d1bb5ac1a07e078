/*
 * Ties two component classes to their registered names; the strings, not the class names, set
 * those names.
 */
#include "foundation/csv/CsvTypes.h"

#include "foundation/csv/ParseableData.h"

namespace Zundrel::Data {

void RegisterFoundationCsvTypes(Engine::TypeRegistry& registry) {
    registry.RegisterComponent<DataParser>("DataParser");
    registry.RegisterComponent<YoutubersParseable>("YoutubersParseable");
}

}  // namespace Zundrel::Data
