// Which drawing commands come out the same when drawn in pieces, each clipped to its
// own rectangle, as when drawn whole: damage tracking cuts only those (the others are
// always drawn whole, see DrawCommand::clipExact). Each command is drawn over the
// same busy picture, once whole and once in a grid of odd-sized clips.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <functional>
#include <memory>

#include "platform/sdl/command_player.h"
#include "platform/sdl/draw_command.h"
#include "platform/sdl/picture_compare.h"
#include "platform/sdl/render_target.h"
#include "platform/sdl/sdl_session.h"
#include "support/test_name.h"

namespace pf {
namespace {

constexpr int kWidth = 320, kHeight = 240;
constexpr int kSource = 64;  // the texture's side

struct ClipCase {
    const char* what;
    std::function<void(DrawCommand&)> make;  // the command, given its texture
};

// googletest finds this by argument lookup and prints the title instead of the raw bytes of the
// struct.
void PrintTo(const ClipCase& c, std::ostream* os) { *os << c.what; }

// A target with a busy picture in it and a texture of varied colours and alphas.
class Canvas {
public:
    // If no target can be created the texture stays null, which ok() reports, so the test stops
    // before drawing.
    Canvas() : session_(SdlSession::Video::None) {
        target_ = OffscreenTarget::create(kWidth, kHeight, nullptr);
        if (!target_) return;
        SDL_Surface* s = target_->surface();
        // The texture takes the surface's own pixel format, so colours packed with s->format are
        // right for both. The pixels are written as Uint32, which relies on that format having
        // four bytes a pixel.
        texture_ = SDL_CreateTexture(target_->renderer(), s->format->format, SDL_TEXTUREACCESS_STREAMING, kSource, kSource);
        void* pixels = nullptr;
        int pitch = 0;
        if (!texture_ || SDL_LockTexture(texture_, nullptr, &pixels, &pitch) != 0) return;
        // Coordinates reach 63, so times 4 they stay within a byte, at most 252. The alpha
        // alternates like a chessboard between opaque and a fade from left to right, so a sample
        // taken one pixel off shows. The pitch is in bytes, hence the Uint8 pointer before the
        // cast.
        for (int y = 0; y < kSource; ++y)
            for (int x = 0; x < kSource; ++x)
                reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) + y * pitch)[x] =
                    SDL_MapRGBA(s->format, static_cast<Uint8>(x * 4), static_cast<Uint8>(y * 4), static_cast<Uint8>((x ^ y) * 4),
                                static_cast<Uint8>((x + y) % 2 ? 255 : x * 4));
        SDL_UnlockTexture(texture_);
    }
    // Runs before the members are destroyed, so the texture goes while its renderer still exists.
    ~Canvas() {
        if (texture_) SDL_DestroyTexture(texture_);
    }
    bool ok() const { return session_.ok() && texture_; }
    SDL_Texture* texture() const { return texture_; }

    // The command drawn over the busy picture, whole or clipped to tiles of `tileW` x `tileH`.
    void draw(const DrawCommand& c, int tileW, int tileH) {
        // The background is painted anew for each drawing, because a blended command depends on
        // what lies beneath it. The casts keep the low eight bits, so the colours wrap around and
        // neighbouring pixels differ.
        SDL_Surface* s = target_->surface();
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x)
                reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x] =
                    SDL_MapRGB(s->format, static_cast<Uint8>(x * 7), static_cast<Uint8>(y * 5), static_cast<Uint8>(x * y));
        const SDL_Rect area{0, 0, kWidth, kHeight};
        const std::vector<DrawCommand> list{c};
        // A width of 0 means one drawing without a clip. The loop below tests tileW as well, since
        // a step of 0 would never reach the right edge.
        if (tileW == 0) playCommands(target_->renderer(), s, list, area, nullptr);
        for (int y = 0; tileW && y < kHeight; y += tileH)
            for (int x = 0; x < kWidth; x += tileW) {
                // Tiles do not overlap, so no pixel is blended twice. The last ones may reach past
                // the picture: at 37 wide the ninth column starts at 296 and ends at 333, beyond
                // 320.
                const SDL_Rect tile{x, y, tileW, tileH};
                playCommands(target_->renderer(), s, list, area, &tile);
            }
        // SDL may hold back queued drawing. The surface is read and repainted directly, so
        // everything has to land in it first.
        SDL_RenderFlush(target_->renderer());
    }
    // Still owned by the target and overwritten by the next draw(), so a picture to keep must be
    // duplicated.
    SDL_Surface* picture() const { return target_->surface(); }

private:
    // Declared first and therefore destroyed last, after the target that needs SDL running.
    SdlSession session_;
    std::unique_ptr<OffscreenTarget> target_;
    SDL_Texture* texture_ = nullptr;
};

class ClipExact : public ::testing::TestWithParam<ClipCase> {};

TEST_P(ClipExact, CutOnlyWhereDrawingInPiecesIsTheSameAsWhole) {
    Canvas canvas;
    ASSERT_TRUE(canvas.ok()) << SDL_GetError();
    DrawCommand c;
    // Set before the recipe runs, so that the plain cases can clear the texture again.
    c.texture = canvas.texture();
    c.serial = textureSerial(c.texture);
    GetParam().make(c);
    c.finish({0, 0}, {0, 0, kWidth, kHeight});

    canvas.draw(c, 0, 0);
    SDL_Surface* whole = SDL_DuplicateSurface(canvas.picture());
    bool same = true;
    // Odd sizes put the seams at different places within the shape, and the narrow 5x61 and 64x3
    // tiles cut it into thin strips, where a rounding error that depends on the clip is likeliest
    // to show.
    for (const auto& [w, h] : {std::pair{37, 29}, std::pair{5, 61}, std::pair{64, 3}}) {
        canvas.draw(c, w, h);
        same = same && testing::exactDifference(whole, canvas.picture()).pixels == 0;
    }
    SDL_FreeSurface(whole);
    // Checked in both directions: a flag that allows cutting fails if the pieces differ, and one
    // that forbids it fails if three tilings found no difference.
    EXPECT_EQ(same, c.clipExact) << (same ? "drawn in pieces it is the same: it could be cut" : "drawn in pieces it differs");
}

// The opening words of a title choose the kind, so rewording a title can change what is tested.
// Anything unmatched becomes a Copy; the "blend turned" cases do not come through here, as
// blendTurned() sets its own kind.
DrawCommand::Kind kindOf(const char* what) {
    const std::string s = what;
    if (s.starts_with("fill")) return DrawCommand::Kind::Fill;
    if (s.starts_with("blend fill")) return DrawCommand::Kind::BlendFill;
    if (s.starts_with("blend copy")) return DrawCommand::Kind::BlendCopy;
    if (s.starts_with("triangles")) return DrawCommand::Kind::Triangles;
    return DrawCommand::Kind::Copy;
}

// A command of `what`'s kind, as `what` says.
ClipCase command(const char* what, SDL_BlendMode blend, SDL_Color colour, SDL_Rect src, SDL_Rect dst) {
    // Captures by value, because the recipe runs long after the arguments are gone; `what` is kept
    // as a pointer and must be a literal.
    return {what, [=](DrawCommand& c) {
                c.kind = kindOf(what);
                c.blend = blend;
                c.colour = colour;
                c.src = src;
                c.dst = dst;
                if (c.kind == DrawCommand::Kind::Fill || c.kind == DrawCommand::Kind::BlendFill) c.texture = nullptr, c.serial = 0;
            }};
}

// Two triangles of a square of side 90 turned by `degrees`, textured or plain.
ClipCase turnedSquare(const char* what, float degrees, bool textured) {
    // The corners lie around (160, 120), the middle of the picture. At 23 degrees cs is about 41.4
    // and sn about 17.6, so the first corner is at (136.2, 61.0). At 0 degrees the edges are
    // upright, at 115 and 205 across and 75 and 165 down.
    return {what, [=](DrawCommand& c) {
                c.kind = DrawCommand::Kind::Triangles;
                c.blend = SDL_BLENDMODE_BLEND;
                if (!textured) c.texture = nullptr, c.serial = 0;
                const float turn = degrees * 3.14159265f / 180, cs = std::cos(turn) * 45, sn = std::sin(turn) * 45;
                const float corners[4][2] = {{-cs + sn, -sn - cs}, {cs + sn, sn - cs}, {cs - sn, sn + cs}, {-cs - sn, -sn + cs}};
                const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
                // Corners 0 and 2 are on the shared diagonal and are pushed twice, so there are
                // six vertices and each index is simply its vertex's position.
                for (int i : {0, 1, 2, 0, 2, 3}) {
                    SDL_Vertex v;
                    v.position = {160 + corners[i][0], 120 + corners[i][1]};
                    v.color = {255, 220, 200, 230};
                    v.tex_coord = {uv[i][0], uv[i][1]};
                    c.indices.push_back(static_cast<int>(c.vertices.size()));
                    c.vertices.push_back(v);
                }
            }};
}

// The texture turned by 23 degrees, 90 pixels wide, faded, blended in memory: the
// part `s0..s1` across, or a diagonal band of it; added to what is there, or of a
// plain colour.
enum class TurnedPart { Band, Rectangle };
ClipCase blendTurned(const char* what, TurnedPart part, float s0, float s1, SDL_BlendMode blend = SDL_BLENDMODE_BLEND, bool plain = false) {
    return {what, [=](DrawCommand& c) {
                c.kind = DrawCommand::Kind::BlendTurned;
                c.blend = blend;
                c.colour = {255, 255, 255, 200};
                // Comes after the faded white above, so that the plain colour replaces it.
                if (plain) c.texture = nullptr, c.serial = 0, c.colour = {40, 200, 90, 170};
                const float turn = 23 * 3.14159265f / 180, cs = std::cos(turn) * 90, sn = std::sin(turn) * 90;
                c.turned = {.ox = 120, .oy = 60, .ax = cs, .ay = -sn, .dx = sn, .dy = cs, .s0 = s0, .t0 = 0, .s1 = s1, .t1 = 1};
                if (part == TurnedPart::Band) {
                    // Four corners in fractions of the texture. With s0 0.1 and s1 0.8 they are
                    // (0.1, 0.2), (0.8, 0), (0.8, 0.5) and (0.2, 0.9), a slanted shape rather than
                    // a rectangle. This has to follow the assignment to c.turned, which would
                    // overwrite it.
                    const float s[] = {s0, s1, s1, s0 + 0.1f}, t[] = {0.2f, 0, 0.5f, 0.9f};
                    c.turned.setPart(s, t, 4);
                }
            }};
}

constexpr SDL_Color kWhite{255, 255, 255, 255};
constexpr SDL_Rect kWholeSource{0, 0, kSource, kSource};

// Test names are made from the titles, so these must stay distinct. Copies appear at their own
// size, enlarged from 64 to 87x93 and reduced to 45x41, and one part of 40x30 goes to 61x23,
// stretched one way and squeezed the other. The turned square is repeated at 0 degrees to separate
// the effect of slanted edges from that of triangles as such.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, ClipExact,
    ::testing::Values(command("fill, opaque", SDL_BLENDMODE_NONE, {200, 40, 90, 255}, {}, {33, 21, 150, 111}),
                      command("fill, blended", SDL_BLENDMODE_BLEND, {200, 40, 90, 97}, {}, {33, 21, 150, 111}),
                      command("fill, added", SDL_BLENDMODE_ADD, {90, 40, 200, 160}, {}, {33, 21, 150, 111}),
                      command("blend fill", SDL_BLENDMODE_BLEND, {200, 40, 90, 97}, {}, {33, 21, 150, 111}),
                      command("copy, opaque", SDL_BLENDMODE_NONE, kWhite, kWholeSource, {41, 17, kSource, kSource}),
                      command("copy, blended", SDL_BLENDMODE_BLEND, kWhite, kWholeSource, {41, 17, kSource, kSource}),
                      command("copy, added", SDL_BLENDMODE_ADD, kWhite, kWholeSource, {41, 17, kSource, kSource}),
                      command("copy, tinted and faded", SDL_BLENDMODE_BLEND, {250, 180, 90, 140}, kWholeSource, {41, 17, kSource, kSource}),
                      command("copy, part of the texture", SDL_BLENDMODE_BLEND, kWhite, {5, 9, 40, 30}, {101, 77, 40, 30}),
                      command("blend copy", SDL_BLENDMODE_BLEND, {255, 255, 255, 170}, kWholeSource, {41, 17, kSource, kSource}),
                      command("copy, scaled up", SDL_BLENDMODE_BLEND, kWhite, kWholeSource, {23, 11, 87, 93}),
                      command("copy, scaled down", SDL_BLENDMODE_BLEND, kWhite, kWholeSource, {23, 11, 45, 41}),
                      command("blend copy, scaled up", SDL_BLENDMODE_BLEND, {255, 255, 255, 170}, kWholeSource, {23, 11, 87, 93}),
                      command("blend copy, scaled down, tinted", SDL_BLENDMODE_BLEND, {250, 180, 90, 255}, kWholeSource, {23, 11, 45, 41}),
                      command("blend copy, part of the texture, stretched", SDL_BLENDMODE_BLEND, kWhite, {5, 9, 40, 30}, {101, 77, 61, 23}),
                      turnedSquare("triangles, textured", 23, true), turnedSquare("triangles, plain", 23, false),
                      turnedSquare("triangles, upright, textured", 0, true), turnedSquare("triangles, upright, plain", 0, false),
                      blendTurned("blend turned", TurnedPart::Rectangle, 0, 1),
                      blendTurned("blend turned, part of it", TurnedPart::Rectangle, 0.2f, 0.7f),
                      blendTurned("blend turned, a band of it", TurnedPart::Band, 0.1f, 0.8f),
                      blendTurned("blend turned, added", TurnedPart::Band, 0.1f, 0.8f, SDL_BLENDMODE_ADD),
                      blendTurned("blend turned, plain", TurnedPart::Band, 0.1f, 0.8f, SDL_BLENDMODE_BLEND, true)),
    ft::testing::nameFromWhat<ClipCase>);

}  // namespace
}  // namespace pf
