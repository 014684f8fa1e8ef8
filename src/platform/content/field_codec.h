// How each kind of field is read from content. A component's registry entry picks
// the codec from the member's C++ type, so a field is declared exactly once.
#pragma once

#include <array>
#include <functional>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/content/assets.h"
#include "platform/content/content_loader.h"
#include "platform/core/math.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene_object.h"
#include "platform/time/easing.h"

namespace pf {

// Bit i set: colliders on layer i are hit.
struct LayerMask {
    std::uint32_t bits = 0;
    bool contains(int layer) const { return layer >= 0 && layer < 32 && (bits >> layer) & 1u; }
};

// An enumeration readable from content lists its names: specialise EnumNames<E>
// with `static constexpr std::array<std::pair<const char*, E>, N> values`.
template <class E>
struct EnumNames;

// A plain record (struct) readable from content has `static void describe(RecordDecl<R>&)`.
template <class R>
class RecordDecl {
public:
    template <class V>
    RecordDecl& field(const char* name, V R::*member);
    void read(const nlohmann::json& j, R& out, LoadContext& ctx);

private:
    struct Entry {
        const char* name;
        std::function<void(R&, const nlohmann::json&, LoadContext&)> read;
    };
    std::vector<Entry> entries_;
};

namespace codec {
std::string describeType(const nlohmann::json& j);
void expect(LoadContext& ctx, const char* what, const nlohmann::json& j);
bool readFloats(const nlohmann::json& j, float* out, std::size_t minCount, std::size_t maxCount, LoadContext& ctx, const char* what);
// A JSON number as a float; false (and nothing written) when it is no number or one
// too large for a float, which would be undefined to convert.
bool toFloat(const nlohmann::json& j, float& out);
}  // namespace codec

template <>
struct FieldCodec<float> {
    static void read(const nlohmann::json& j, float& out, LoadContext& ctx) {
        if (!j.is_number()) return codec::expect(ctx, "a number", j);
        if (!codec::toFloat(j, out)) ctx.fail("expected a number of at most 3.4e38, got " + j.dump());
    }
};

template <>
struct FieldCodec<int> {
    static void read(const nlohmann::json& j, int& out, LoadContext& ctx) {
        if (!j.is_number_integer()) return codec::expect(ctx, "a whole number", j);
        const auto v = j.get<std::int64_t>();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
            return ctx.fail("expected a 32-bit whole number, got " + j.dump());
        out = static_cast<int>(v);
    }
};

template <>
struct FieldCodec<bool> {
    static void read(const nlohmann::json& j, bool& out, LoadContext& ctx) {
        if (!j.is_boolean()) return codec::expect(ctx, "true or false", j);
        out = j.get<bool>();
    }
};

template <>
struct FieldCodec<std::string> {
    static void read(const nlohmann::json& j, std::string& out, LoadContext& ctx) {
        if (!j.is_string()) return codec::expect(ctx, "a text", j);
        out = ctx.substitute(j.get<std::string>());
    }
};

template <>
struct FieldCodec<Vec2> {
    static void read(const nlohmann::json& j, Vec2& out, LoadContext& ctx) {
        float v[2];
        if (codec::readFloats(j, v, 2, 2, ctx, "[x, y]")) out = {v[0], v[1]};
    }
};

template <>
struct FieldCodec<Vec3> {
    static void read(const nlohmann::json& j, Vec3& out, LoadContext& ctx) {
        float v[3] = {0, 0, 0};
        if (codec::readFloats(j, v, 2, 3, ctx, "[x, y, z]")) out = {v[0], v[1], v[2]};
    }
};

template <>
struct FieldCodec<Color> {
    static void read(const nlohmann::json& j, Color& out, LoadContext& ctx);
};

template <>
struct FieldCodec<Ease> {
    static void read(const nlohmann::json& j, Ease& out, LoadContext& ctx);
};

template <>
struct FieldCodec<LayerMask> {
    static void read(const nlohmann::json& j, LayerMask& out, LoadContext& ctx);
};

template <>
struct FieldCodec<const Sprite*> {
    static void read(const nlohmann::json& j, const Sprite*& out, LoadContext& ctx);
};

template <>
struct FieldCodec<const AudioClip*> {
    static void read(const nlohmann::json& j, const AudioClip*& out, LoadContext& ctx);
};

template <>
struct FieldCodec<const ObjectTemplate*> {
    static void read(const nlohmann::json& j, const ObjectTemplate*& out, LoadContext& ctx);
};

template <>
struct FieldCodec<SceneObject*> {
    static void read(const nlohmann::json& j, SceneObject*& out, LoadContext& ctx);
};

namespace codec {
// An object path, resolved once the whole tree is built: `resolve` gets the object found
// (never null) and returns an error text or "". A null value clears the field at once.
void readObjectPath(const nlohmann::json& j, LoadContext& ctx, std::function<void()> clear,
                    std::function<std::string(SceneObject&, const std::string& path)> resolve);
}  // namespace codec

// A reference to a component: the path of its object; the object must carry one.
template <class T>
struct FieldCodec<T*, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static void read(const nlohmann::json& j, T*& out, LoadContext& ctx) {
        codec::readObjectPath(j, ctx, [&out] { out = nullptr; }, [&out](SceneObject& o, const std::string& path) -> std::string {
            out = o.get<T>();
            return out ? std::string{} : "object \"" + path + "\" has no component of the needed type";
        });
    }
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E> && !std::is_same_v<E, Ease>>> {
    static void read(const nlohmann::json& j, E& out, LoadContext& ctx) {
        std::string known;
        if (j.is_string()) {
            for (const auto& [name, value] : EnumNames<E>::values) {
                if (j.get<std::string>() == name) {
                    out = value;
                    return;
                }
            }
        }
        for (const auto& [name, value] : EnumNames<E>::values) known += std::string(known.empty() ? "" : ", ") + "\"" + name + "\"";
        ctx.fail("expected one of " + known + ", got " + j.dump());
    }
};

template <class V>
struct FieldCodec<std::vector<V>> {
    static void read(const nlohmann::json& j, std::vector<V>& out, LoadContext& ctx) {
        if (!j.is_array()) return codec::expect(ctx, "a list", j);
        // Sized first so deferred references into the elements stay valid.
        out.assign(j.size(), V{});
        for (std::size_t i = 0; i < j.size(); ++i) {
            PathScope scope(ctx, std::to_string(i));
            FieldCodec<V>::read(j[i], out[i], ctx);
        }
    }
};

template <class R>
struct FieldCodec<R, std::void_t<decltype(R::describe(std::declval<RecordDecl<R>&>()))>> {
    static void read(const nlohmann::json& j, R& out, LoadContext& ctx) {
        static RecordDecl<R> decl = [] {
            RecordDecl<R> d;
            R::describe(d);
            return d;
        }();
        decl.read(j, out, ctx);
    }
};

template <class R>
template <class V>
RecordDecl<R>& RecordDecl<R>::field(const char* name, V R::*member) {
    entries_.push_back({name, [member](R& r, const nlohmann::json& j, LoadContext& ctx) { FieldCodec<V>::read(j, r.*member, ctx); }});
    return *this;
}

template <class R>
void RecordDecl<R>::read(const nlohmann::json& j, R& out, LoadContext& ctx) {
    if (!j.is_object()) return codec::expect(ctx, "an object", j);
    for (const auto& [key, value] : j.items()) {
        PathScope scope(ctx, key);
        const Entry* found = nullptr;
        for (const auto& e : entries_)
            if (key == e.name) found = &e;
        if (!found) {
            ctx.fail("unknown field");
            continue;
        }
        found->read(out, value, ctx);
    }
}

}  // namespace pf
