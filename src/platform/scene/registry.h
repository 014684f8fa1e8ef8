// The one place where every component type is named: how to create it, which fields
// content may set (and how they are read), and which operations buttons, delayed
// calls and tween callbacks may call by name.
//
//     registry.component<Main>("Main")
//         .field("playButton", &Main::playButton)
//         .op("LoadSelectionScene", &Main::LoadSelectionScene);
#pragma once

#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/scene/component.h"

namespace pf {

class LoadContext;

// The argument a bound operation receives: nothing, a text or a number.
using OpArg = std::variant<std::monostate, std::string, float>;
enum class ArgKind { None, Text, Number };

struct OperationInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(Component&, const OpArg&)> call;
};

struct FieldInfo {
    std::string name;
    // Reads the JSON value into the component; reports problems through the context.
    std::function<void(Component&, const nlohmann::json&, LoadContext&)> load;
};

struct ComponentInfo {
    std::string name;
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo> fields;
    std::map<std::string, OperationInfo, std::less<>> operations;

    const FieldInfo* findField(std::string_view field) const;
    const OperationInfo* findOperation(std::string_view op) const;
};

template <class T> class ComponentDecl;

class Registry {
public:
    template <class T>
    ComponentDecl<T> component(std::string name);

    const ComponentInfo* find(std::string_view name) const;
    const ComponentInfo* infoOf(const Component& component) const { return find(component.typeName()); }
    std::vector<std::string> names() const;

    // Run-long state (static fields of game classes) is cleared through these hooks
    // whenever a new engine starts, so every run, and every test, starts fresh.
    void addRunReset(std::function<void()> reset) { runResets_.push_back(std::move(reset)); }
    void resetRun() const {
        for (const auto& r : runResets_) r();
    }

private:
    std::map<std::string, std::unique_ptr<ComponentInfo>, std::less<>> infos_;
    std::vector<std::function<void()>> runResets_;
};

// Reads one JSON value into a C++ value; specialised in field_codec.h.
template <class V, class = void>
struct FieldCodec;

template <class T>
class ComponentDecl {
public:
    explicit ComponentDecl(ComponentInfo& info) : info_(info) {}

    template <class V>
    ComponentDecl& field(std::string name, V T::*member) {
        info_.fields.push_back({std::move(name), [member](Component& c, const nlohmann::json& j, LoadContext& ctx) {
                                    FieldCodec<V>::read(j, static_cast<T&>(c).*member, ctx);
                                }});
        return *this;
    }

    // A field read by `read` itself, for a value that sets more than one member.
    ComponentDecl& field(std::string name, void (*read)(T&, const nlohmann::json&, LoadContext&)) {
        info_.fields.push_back({std::move(name), [read](Component& c, const nlohmann::json& j, LoadContext& ctx) {
                                    read(static_cast<T&>(c), j, ctx);
                                }});
        return *this;
    }

    ComponentDecl& op(std::string name, void (T::*fn)()) {
        return add(std::move(name), ArgKind::None, [fn](Component& c, const OpArg&) { (static_cast<T&>(c).*fn)(); });
    }
    ComponentDecl& op(std::string name, void (T::*fn)(const std::string&)) {
        return add(std::move(name), ArgKind::Text, [fn](Component& c, const OpArg& a) {
            (static_cast<T&>(c).*fn)(std::holds_alternative<std::string>(a) ? std::get<std::string>(a) : std::string{});
        });
    }
    ComponentDecl& op(std::string name, void (T::*fn)(float)) {
        return add(std::move(name), ArgKind::Number, [fn](Component& c, const OpArg& a) {
            (static_cast<T&>(c).*fn)(std::holds_alternative<float>(a) ? std::get<float>(a) : 0.0f);
        });
    }
    ComponentDecl& op(std::string name, void (T::*fn)(int)) {
        return add(std::move(name), ArgKind::Number, [fn](Component& c, const OpArg& a) {
            (static_cast<T&>(c).*fn)(std::holds_alternative<float>(a) ? wholeNumber(std::get<float>(a)) : 0);
        });
    }

private:
    // Content numbers beyond an int are held at its ends: converting them is undefined.
    static int wholeNumber(float v) {
        if (!(v > static_cast<float>(std::numeric_limits<int>::min()))) return std::numeric_limits<int>::min();
        if (!(v < static_cast<float>(std::numeric_limits<int>::max()))) return std::numeric_limits<int>::max();
        return static_cast<int>(v);
    }
    ComponentDecl& add(std::string name, ArgKind kind, std::function<void(Component&, const OpArg&)> call) {
        const std::string key = name;
        info_.operations[key] = OperationInfo{std::move(name), kind, std::move(call)};
        return *this;
    }
    ComponentInfo& info_;
};

template <class T>
ComponentDecl<T> Registry::component(std::string name) {
    auto info = std::make_unique<ComponentInfo>();
    info->name = name;
    info->create = [] { return std::make_unique<T>(); };
    auto& ref = *info;
    infos_[name] = std::move(info);
    return ComponentDecl<T>(ref);
}

}  // namespace pf
