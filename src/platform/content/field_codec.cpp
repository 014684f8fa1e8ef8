#include "platform/content/field_codec.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace pf {
namespace codec {

std::string describeType(const nlohmann::json& j) {
    switch (j.type()) {
        case nlohmann::json::value_t::null: return "null";
        case nlohmann::json::value_t::boolean: return "a boolean";
        case nlohmann::json::value_t::string: return "a text";
        case nlohmann::json::value_t::array: return "a list";
        case nlohmann::json::value_t::object: return "an object";
        default: return "a number";
    }
}

void expect(LoadContext& ctx, const char* what, const nlohmann::json& j) {
    ctx.fail(std::string("expected ") + what + ", got " + describeType(j));
}

bool readFloats(const nlohmann::json& j, float* out, std::size_t minCount, std::size_t maxCount, LoadContext& ctx, const char* what) {
    if (!j.is_array() || j.size() < minCount || j.size() > maxCount) {
        ctx.fail(std::string("expected ") + what + ", got " + j.dump());
        return false;
    }
    for (std::size_t i = 0; i < j.size(); ++i) {
        if (!toFloat(j[i], out[i])) {
            ctx.fail(std::string("expected ") + what + " of numbers of at most 3.4e38, got " + j.dump());
            return false;
        }
    }
    return true;
}

bool toFloat(const nlohmann::json& j, float& out) {
    if (!j.is_number()) return false;
    const double v = j.get<double>();
    if (!(std::fabs(v) <= std::numeric_limits<float>::max())) return false;
    out = static_cast<float>(v);
    return true;
}

}  // namespace codec

namespace {
bool hexByte(std::string_view s, float& out) {
    unsigned v = 0;
    auto [end, err] = std::from_chars(s.data(), s.data() + 2, v, 16);
    if (err != std::errc{} || end != s.data() + 2) return false;
    out = static_cast<float>(v) / 255.0f;
    return true;
}
}  // namespace

void FieldCodec<Color>::read(const nlohmann::json& j, Color& out, LoadContext& ctx) {
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        Color c;
        bool ok = s.size() == 7 || s.size() == 9;
        ok = ok && s[0] == '#' && hexByte(std::string_view(s).substr(1), c.r) && hexByte(std::string_view(s).substr(3), c.g) &&
             hexByte(std::string_view(s).substr(5), c.b);
        if (ok && s.size() == 9) ok = hexByte(std::string_view(s).substr(7), c.a);
        if (!ok) return ctx.fail("expected a colour \"#rrggbb\" or \"#rrggbbaa\", got " + j.dump());
        out = c;
        return;
    }
    float v[4] = {1, 1, 1, 1};
    if (codec::readFloats(j, v, 3, 4, ctx, "a colour [r, g, b, a]")) out = {v[0], v[1], v[2], v[3]};
}

void FieldCodec<Ease>::read(const nlohmann::json& j, Ease& out, LoadContext& ctx) {
    if (j.is_string()) {
        if (auto e = easeFromName(j.get<std::string>())) {
            out = *e;
            return;
        }
    }
    ctx.fail("expected an easing name such as \"linear\" or \"easeInOutBack\", got " + j.dump());
}

void FieldCodec<LayerMask>::read(const nlohmann::json& j, LayerMask& out, LoadContext& ctx) {
    if (!j.is_array()) return codec::expect(ctx, "a list of layer numbers 0..31", j);
    LayerMask mask;
    for (const auto& layer : j) {
        if (!layer.is_number_integer() || layer.get<std::int64_t>() < 0 || layer.get<std::int64_t>() > 31)
            return ctx.fail("expected a list of layer numbers 0..31, got " + j.dump());
        mask.bits |= 1u << layer.get<std::int64_t>();
    }
    out = mask;
}

namespace {
// Pictures, clips and templates are all read by content path through the asset layer.
template <class Asset, class Find>
void readAsset(const nlohmann::json& j, const Asset*& out, LoadContext& ctx, const char* what, Find find) {
    if (j.is_null()) {
        out = nullptr;
        return;
    }
    if (!j.is_string()) return codec::expect(ctx, what, j);
    std::string error;
    out = find(ctx.assets(), ctx.substitute(j.get<std::string>()), &error);
    if (!out) ctx.fail(error);
}
}  // namespace

void FieldCodec<const Sprite*>::read(const nlohmann::json& j, const Sprite*& out, LoadContext& ctx) {
    readAsset(j, out, ctx, "a picture path", [](Assets& a, const std::string& p, std::string* e) { return a.sprite(p, e); });
}

void FieldCodec<const AudioClip*>::read(const nlohmann::json& j, const AudioClip*& out, LoadContext& ctx) {
    readAsset(j, out, ctx, "a sound path", [](Assets& a, const std::string& p, std::string* e) { return a.clip(p, e); });
}

void FieldCodec<const ObjectTemplate*>::read(const nlohmann::json& j, const ObjectTemplate*& out, LoadContext& ctx) {
    readAsset(j, out, ctx, "a template name", [](Assets& a, const std::string& p, std::string* e) { return a.objectTemplate(p, e); });
}

namespace codec {
void readObjectPath(const nlohmann::json& j, LoadContext& ctx, std::function<void()> clear,
                    std::function<std::string(SceneObject&, const std::string& path)> resolve) {
    if (j.is_null()) return clear();
    if (!j.is_string()) return expect(ctx, "an object path", j);
    const std::string path = ctx.substitute(j.get<std::string>());
    SceneObject* base = ctx.referenceBase();
    ctx.defer([path, base, resolve = std::move(resolve)](const LoadContext& c) -> std::string {
        SceneObject* o = c.findObject(path, base);
        return o ? resolve(*o, path) : "no object at path \"" + path + "\"";
    });
}
}  // namespace codec

void FieldCodec<SceneObject*>::read(const nlohmann::json& j, SceneObject*& out, LoadContext& ctx) {
    codec::readObjectPath(j, ctx, [&out] { out = nullptr; }, [&out](SceneObject& o, const std::string&) {
        out = &o;
        return std::string{};
    });
}

}  // namespace pf
