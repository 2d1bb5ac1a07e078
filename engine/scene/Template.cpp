#include "engine/scene/Template.h"

namespace Zundrel::Engine {

Template::Template(std::shared_ptr<const SceneData> data) : data_(std::move(data)) {
    if (data_->roots().empty()) {
        throw LoadError(data_->file(), "", "objects", "a template needs at least one object");
    }
    path = data_->file();
}

std::shared_ptr<const Template> Template::FromText(std::string_view text, std::string file,
                                                   const TypeRegistry& types) {
    return std::make_shared<const Template>(SceneData::ParseText(text, std::move(file), types));
}

}  // namespace Zundrel::Engine
