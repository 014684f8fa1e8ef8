#include "platform/sdl/frame_damage.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

namespace pf {
namespace {

// A match that skips this many commands of the frame before is taken at once; one
// that skips more only when enough of what follows matches too (else one command
// met again far ahead would leave everything before it unmatched).
constexpr std::size_t kFreeSkip = 8;
constexpr std::size_t kSkipPerFollower = 4;

// Tiles of the target marked as damaged.
class TileGrid {
public:
    TileGrid(int width, int height, int tile)
        : width_(width), height_(height), tile_(tile), cols_((width + tile - 1) / tile), rows_((height + tile - 1) / tile),
          marked_(static_cast<std::size_t>(cols_) * rows_, 0) {}

    void mark(const SDL_Rect& r) {
        const SDL_Rect whole{0, 0, width_, height_};
        SDL_Rect in;
        if (!SDL_IntersectRect(&r, &whole, &in)) return;
        for (int row = in.y / tile_; row <= (in.y + in.h - 1) / tile_; ++row)
            for (int col = in.x / tile_; col <= (in.x + in.w - 1) / tile_; ++col) marked_[index(col, row)] = 1;
    }

    // The same damage on tiles twice as large.
    TileGrid coarser() const {
        TileGrid out(width_, height_, tile_ * 2);
        for (int row = 0; row < rows_; ++row)
            for (int col = 0; col < cols_; ++col)
                if (marked_[index(col, row)]) out.marked_[out.index(col / 2, row / 2)] = 1;
        return out;
    }

    // Disjoint rectangles covering the marked tiles: runs along each row, a run
    // continuing the one just above it (the same columns) making it taller.
    std::vector<SDL_Rect> rects() const {
        std::vector<SDL_Rect> out;
        std::vector<std::size_t> open;  // rects ending at the row above
        for (int row = 0; row < rows_; ++row) {
            std::vector<std::size_t> nowOpen;
            for (int col = 0; col < cols_;) {
                if (!marked_[index(col, row)]) {
                    ++col;
                    continue;
                }
                const int first = col;
                while (col < cols_ && marked_[index(col, row)]) ++col;
                const SDL_Rect run = pixels(first, row, col - first);
                auto above = std::find_if(open.begin(), open.end(), [&](std::size_t i) { return out[i].x == run.x && out[i].w == run.w; });
                if (above != open.end()) {
                    out[*above].h += run.h;
                    nowOpen.push_back(*above);
                } else {
                    nowOpen.push_back(out.size());
                    out.push_back(run);
                }
            }
            open = std::move(nowOpen);
        }
        return out;
    }

    int tile() const { return tile_; }

private:
    std::size_t index(int col, int row) const { return static_cast<std::size_t>(row) * cols_ + col; }
    SDL_Rect pixels(int col, int row, int cols) const {
        const int x = col * tile_, y = row * tile_;
        return {x, y, std::min((col + cols) * tile_, width_) - x, std::min(tile_, height_ - y)};
    }

    int width_, height_, tile_, cols_, rows_;
    std::vector<std::uint8_t> marked_;
};

bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w && inner.y + inner.h <= outer.y + outer.h;
}

// Adds `r` to disjoint `rects`, merging it with those it overlaps into their
// bounding box, so that they stay disjoint.
void addMerged(std::vector<SDL_Rect>& rects, SDL_Rect r) {
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < rects.size(); ++i)
            if (SDL_HasIntersection(&rects[i], &r)) {
                SDL_UnionRect(&rects[i], &r, &r);
                rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(i));
                merged = true;
                break;
            }
    }
    rects.push_back(r);
}

// Grows the damage until every command that may not be cut and touches it lies
// inside one rectangle.
void keepUncutCommandsWhole(const std::vector<DrawCommand>& now, std::vector<SDL_Rect>& rects) {
    for (bool grown = true; grown;) {
        grown = false;
        for (const DrawCommand& c : now) {
            if (c.clipExact || c.bounds.w <= 0 || c.bounds.h <= 0) continue;
            const bool touches = std::any_of(rects.begin(), rects.end(), [&](const SDL_Rect& r) { return SDL_HasIntersection(&r, &c.bounds); });
            if (!touches || std::any_of(rects.begin(), rects.end(), [&](const SDL_Rect& r) { return contains(r, c.bounds); })) continue;
            addMerged(rects, c.bounds);
            grown = true;
        }
    }
}

}  // namespace

DamageLimits damageLimitsFor(int targetHeight) {
    const double scale = std::clamp(static_cast<double>(targetHeight) / kReferenceHeight, 0.25, 8.0);
    DamageLimits limits;
    limits.tile = static_cast<int>(std::lround(kDamageTile * scale));
    limits.coarsestTile = limits.tile * (kCoarsestDamageTile / kDamageTile);
    limits.mostRects = std::max(kMostDamageRects, static_cast<std::size_t>(std::lround(static_cast<double>(kMostDamageRects) * scale)));
    return limits;
}

void matchCommands(const std::vector<DrawCommand>& before, const std::vector<DrawCommand>& now, std::vector<bool>& beforeMatched,
                   std::vector<bool>& nowMatched) {
    const std::size_t nb = before.size(), nn = now.size();
    beforeMatched.assign(nb, false);
    nowMatched.assign(nn, false);
    std::size_t head = 0, tail = 0;
    while (head < nb && head < nn && before[head] == now[head]) beforeMatched[head] = nowMatched[head] = true, ++head;
    while (tail < nb - head && tail < nn - head && before[nb - 1 - tail] == now[nn - 1 - tail])
        beforeMatched[nb - 1 - tail] = nowMatched[nn - 1 - tail] = true, ++tail;
    const std::size_t beforeEnd = nb - tail, nowEnd = nn - tail;
    if (head == beforeEnd || head == nowEnd) return;

    struct Bucket {
        std::vector<std::size_t> at;  // indices into `before`, rising
        std::size_t next = 0;         // those before it lie at or before the last match
    };
    std::unordered_map<std::uint64_t, Bucket> byHash;
    for (std::size_t i = head; i < beforeEnd; ++i) byHash[before[i].hash].at.push_back(i);

    std::size_t nextFree = head;  // the first command of `before` after the last match
    for (std::size_t j = head; j < nowEnd; ++j) {
        auto found = byHash.find(now[j].hash);
        if (found == byHash.end()) continue;
        Bucket& bucket = found->second;
        while (bucket.next < bucket.at.size() && bucket.at[bucket.next] < nextFree) ++bucket.next;
        std::size_t k = bucket.next;
        while (k < bucket.at.size() && !(before[bucket.at[k]] == now[j])) ++k;  // a hash collision
        if (k == bucket.at.size()) continue;
        const std::size_t i = bucket.at[k], skipped = i - nextFree;
        if (skipped > kFreeSkip) {
            std::size_t followers = 1;
            while (followers * kSkipPerFollower < skipped && i + followers < beforeEnd && j + followers < nowEnd &&
                   before[i + followers] == now[j + followers])
                ++followers;
            if (followers * kSkipPerFollower < skipped) continue;
        }
        beforeMatched[i] = nowMatched[j] = true;
        nextFree = i + 1;
    }
}

FrameDamage findDamage(const std::vector<DrawCommand>& before, const std::vector<DrawCommand>& now, int targetWidth, int targetHeight) {
    FrameDamage damage;
    if (targetWidth <= 0 || targetHeight <= 0) return damage;
    std::vector<bool> beforeMatched, nowMatched;
    matchCommands(before, now, beforeMatched, nowMatched);
    const DamageLimits limits = damageLimitsFor(targetHeight);
    TileGrid grid(targetWidth, targetHeight, limits.tile);
    for (std::size_t i = 0; i < before.size(); ++i)
        if (!beforeMatched[i]) grid.mark(before[i].bounds);
    for (std::size_t j = 0; j < now.size(); ++j)
        if (!nowMatched[j]) grid.mark(now[j].bounds);

    damage.rects = grid.rects();
    while (damage.rects.size() > limits.mostRects && grid.tile() < limits.coarsestTile) {
        grid = grid.coarser();
        damage.rects = grid.rects();
    }
    keepUncutCommandsWhole(now, damage.rects);
    double area = 0;
    for (const SDL_Rect& r : damage.rects) area += static_cast<double>(r.w) * r.h;
    if (damage.rects.size() > limits.mostRects || area >= kMostDamagedShare * targetWidth * targetHeight) {
        damage.everything = true;
        damage.rects.clear();
    }
    return damage;
}

}  // namespace pf
