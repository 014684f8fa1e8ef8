#include "platform/sdl/draw_command.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace pf {
namespace {

// FNV-1a, over the bytes of plain values.
class Hasher {
public:
    template <typename T>
    void add(const T& value) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
        for (std::size_t i = 0; i < sizeof(T); ++i) hash_ = (hash_ ^ bytes[i]) * 0x100000001b3ull;
    }
    void add(const SDL_Rect& r) { add(r.x), add(r.y), add(r.w), add(r.h); }
    void add(const SDL_Color& c) { add(c.r), add(c.g), add(c.b), add(c.a); }
    void add(const SDL_Vertex& v) { add(v.position.x), add(v.position.y), add(v.color), add(v.tex_coord.x), add(v.tex_coord.y); }
    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

bool sameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
bool sameColour(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
bool sameVertex(const SDL_Vertex& a, const SDL_Vertex& b) {
    // By their bits, so that the comparison is exactly "would draw the same".
    return std::memcmp(&a.position, &b.position, sizeof a.position) == 0 && sameColour(a.color, b.color) &&
           std::memcmp(&a.tex_coord, &b.tex_coord, sizeof a.tex_coord) == 0;
}

SDL_Rect verticesBounds(const std::vector<SDL_Vertex>& vertices) {
    if (vertices.empty()) return {0, 0, 0, 0};
    float x0 = vertices[0].position.x, x1 = x0, y0 = vertices[0].position.y, y1 = y0;
    for (const SDL_Vertex& v : vertices) {
        x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
    }
    // A pixel of margin: how a rasteriser rounds an edge is its own business.
    auto lower = [](float v) { return static_cast<int>(std::clamp(std::floor(v), -1e7f, 1e7f)) - 1; };
    auto upper = [](float v) { return static_cast<int>(std::clamp(std::ceil(v), -1e7f, 1e7f)) + 1; };
    const int left = lower(x0), top = lower(y0);
    return {left, top, upper(x1) - left, upper(y1) - top};
}

}  // namespace

void DrawCommand::finish(SDL_Point offset, const SDL_Rect& visible) {
    SDL_Rect local = kind == Kind::Triangles ? verticesBounds(vertices) : kind == Kind::BlendTurned ? turnedBounds(turned) : dst;
    local.x += offset.x;
    local.y += offset.y;
    if (!SDL_IntersectRect(&local, &visible, &bounds)) bounds = {0, 0, 0, 0};
    // A scaled copy samples its source from where the clip starts: it is never cut.
    // (Triangles are drawn from whole-number edge steps, the same clipped or not.)
    clipExact = kind != Kind::Copy || (src.w == dst.w && src.h == dst.h);

    Hasher h;
    h.add(kind), h.add(blend), h.add(wholeTarget), h.add(serial);
    h.add(src), h.add(dst), h.add(colour);
    for (const SDL_Vertex& v : vertices) h.add(v);
    for (int i : indices) h.add(i);
    if (kind == Kind::BlendTurned) {
        for (float f : {turned.ox, turned.oy, turned.ax, turned.ay, turned.dx, turned.dy, turned.s0, turned.t0, turned.s1, turned.t1}) h.add(f);
        for (int e = 0; e < turned.edgeCount; ++e)
            for (float f : turned.edges[e]) h.add(f);
    }
    hash = h.value();
}

bool operator==(const DrawCommand& a, const DrawCommand& b) {
    return a.hash == b.hash && a.kind == b.kind && a.blend == b.blend && a.wholeTarget == b.wholeTarget && a.serial == b.serial &&
           sameRect(a.src, b.src) && sameRect(a.dst, b.dst) && sameColour(a.colour, b.colour) && a.turned == b.turned && a.indices == b.indices &&
           std::equal(a.vertices.begin(), a.vertices.end(), b.vertices.begin(), b.vertices.end(), sameVertex);
}

std::uint64_t textureSerial(SDL_Texture* texture) {
    if (!texture) return 0;
    // Kept in the texture itself: a texture made at a freed one's address starts
    // without one, and gets a new number.
    static std::uint64_t last = 0;
    if (void* kept = SDL_GetTextureUserData(texture)) return reinterpret_cast<std::uintptr_t>(kept);
    const std::uint64_t serial = ++last;
    SDL_SetTextureUserData(texture, reinterpret_cast<void*>(static_cast<std::uintptr_t>(serial)));
    return serial;
}

}  // namespace pf
