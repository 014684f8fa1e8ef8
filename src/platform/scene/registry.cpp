#include "platform/scene/registry.h"

namespace pf {

const FieldInfo* ComponentInfo::findField(std::string_view field) const {
    for (const auto& f : fields)
        if (f.name == field) return &f;
    return nullptr;
}

const OperationInfo* ComponentInfo::findOperation(std::string_view op) const {
    auto it = operations.find(op);
    return it == operations.end() ? nullptr : &it->second;
}

const ComponentInfo* Registry::find(std::string_view name) const {
    auto it = infos_.find(name);
    return it == infos_.end() ? nullptr : it->second.get();
}

std::vector<std::string> Registry::names() const {
    std::vector<std::string> out;
    for (const auto& [name, info] : infos_) out.push_back(name);
    return out;
}

}  // namespace pf
