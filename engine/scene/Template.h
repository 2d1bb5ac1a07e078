#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Fields.h"
#include "engine/scene/SceneData.h"

namespace Zundrel::Engine {

// A scene-format file kept in memory to be instantiated on demand; its first root object is the
// template root. Fields refer to one as AssetRef<Template> (the file's path), like any other asset.
class Template final : public Asset {
public:
    // Throws LoadError when the data holds no object.
    explicit Template(std::shared_ptr<const SceneData> data);

    static std::shared_ptr<const Template> FromText(std::string_view text, std::string file,
                                                    const TypeRegistry& types = TypeRegistry::Default());

    const SceneData& data() const { return *data_; }
    // Index of the template root in data().objects().
    size_t rootIndex() const { return data_->roots().front(); }
    const std::string& rootName() const { return data_->objects()[rootIndex()].name; }

private:
    std::shared_ptr<const SceneData> data_;
};

}  // namespace Zundrel::Engine
