#include "platform/sdl/texture_atlas.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace pf {

std::optional<TextureAtlas::Place> TextureAtlas::add(const void* pixels, int pitch, int width, int height, const SDL_Texture* near) {
    if (width <= 0 || height <= 0 || width > kLargestSide || height > kLargestSide) return std::nullopt;
    const int outerWidth = width + 2 * kGutter;
    const int outerHeight = (height + 2 * kGutter + kRowStep - 1) / kRowStep * kRowStep;
    // The page asked for first, then the others, then a new one.
    std::vector<Page*> order;
    for (Page& page : pages_)
        if (page.texture == near) order.insert(order.begin(), &page);
        else order.push_back(&page);
    if (pageCount() < kMostPages) order.push_back(nullptr);
    for (Page* page : order) {
        if (!page) {
            SDL_Texture* texture = SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_STATIC, kPageSide, kPageSide);
            if (!texture) return std::nullopt;
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            pages_.push_back(Page{texture, {}, 0});
            page = &pages_.back();
        }
        const std::optional<SDL_Point> at = take(*page, outerWidth, outerHeight);
        if (!at) continue;
        ++page->places;
        const Place place{page->texture, {at->x + kGutter, at->y + kGutter, width, height}};
        if (!upload(page->texture, *at, pixels, pitch, width, height)) {
            remove(place);
            return std::nullopt;
        }
        return place;
    }
    return std::nullopt;
}

std::optional<SDL_Point> TextureAtlas::take(Page& page, int width, int height) {
    auto fromShelf = [&](Shelf& shelf) -> std::optional<SDL_Point> {
        for (auto span = shelf.free.begin(); span != shelf.free.end(); ++span) {
            if (span->width < width) continue;
            const SDL_Point at{span->x, shelf.y};
            span->x += width, span->width -= width;
            if (span->width == 0) shelf.free.erase(span);
            return at;
        }
        return std::nullopt;
    };
    for (Shelf& shelf : page.shelves) {
        // A shelf up to half as high again does, and an empty one of any height.
        const bool empty = shelf.free.size() == 1 && shelf.free.front().width == kPageSide;
        if (shelf.height >= height && (2 * shelf.height <= 3 * height || empty))
            if (auto at = fromShelf(shelf)) return at;
    }
    const int top = page.shelves.empty() ? 0 : page.shelves.back().y + page.shelves.back().height;
    if (top + height > kPageSide) return std::nullopt;
    page.shelves.push_back(Shelf{top, height, {Span{0, kPageSide}}});
    return fromShelf(page.shelves.back());
}

// The raster with its edge pixels repeated kGutter times all round, uploaded in one go.
bool TextureAtlas::upload(SDL_Texture* texture, SDL_Point at, const void* pixels, int pitch, int width, int height) {
    const int outerWidth = width + 2 * kGutter, outerHeight = height + 2 * kGutter;
    padded_.resize(static_cast<std::size_t>(outerWidth) * static_cast<std::size_t>(outerHeight));
    for (int y = 0; y < outerHeight; ++y) {
        const int from = std::clamp(y - kGutter, 0, height - 1);
        const auto* source = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels) + from * pitch);
        Uint32* row = padded_.data() + static_cast<std::size_t>(y) * outerWidth;
        std::fill_n(row, kGutter, source[0]);
        std::memcpy(row + kGutter, source, static_cast<std::size_t>(width) * 4);
        std::fill_n(row + kGutter + width, kGutter, source[width - 1]);
    }
    const SDL_Rect place{at.x, at.y, outerWidth, outerHeight};
    return SDL_UpdateTexture(texture, &place, padded_.data(), outerWidth * 4) == 0;
}

void TextureAtlas::remove(const Place& place) {
    auto page = std::find_if(pages_.begin(), pages_.end(), [&](const Page& p) { return p.texture == place.texture; });
    if (page == pages_.end()) return;
    const int x = place.rect.x - kGutter, y = place.rect.y - kGutter;
    auto shelf = std::find_if(page->shelves.begin(), page->shelves.end(), [&](const Shelf& s) { return s.y == y; });
    if (shelf == page->shelves.end()) return;
    // The span back among the free ones, joined to those it touches.
    const int width = place.rect.w + 2 * kGutter;
    auto next = std::find_if(shelf->free.begin(), shelf->free.end(), [&](const Span& s) { return s.x > x; });
    auto freed = shelf->free.insert(next, Span{x, width});
    if (auto after = std::next(freed); after != shelf->free.end() && after->x == freed->x + freed->width) {
        freed->width += after->width;
        freed = std::prev(shelf->free.erase(after));
    }
    if (freed != shelf->free.begin()) {
        auto before = std::prev(freed);
        if (before->x + before->width == freed->x) {
            before->width += freed->width;
            shelf->free.erase(freed);
        }
    }
    // Empty shelves at the bottom give their rows back to the page.
    while (!page->shelves.empty() && page->shelves.back().free.size() == 1 && page->shelves.back().free.front().width == kPageSide)
        page->shelves.pop_back();
    if (--page->places == 0) {
        SDL_DestroyTexture(page->texture);
        pages_.erase(page);
    }
}

bool TextureAtlas::holds(const SDL_Texture* texture) const {
    return std::any_of(pages_.begin(), pages_.end(), [&](const Page& p) { return p.texture == texture; });
}

void TextureAtlas::clear() {
    for (const Page& page : pages_) SDL_DestroyTexture(page.texture);
    pages_.clear();
}

}  // namespace pf
