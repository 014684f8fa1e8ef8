// Line breaks for Japanese and Chinese, which have no spaces between words: a line may
// break between any two characters, except that no line starts with a closing mark
// ("、", "。", "）", "」", small kana, ...) and none ends with an opening one ("（", "「").
// SDL_ttf alone would break anywhere, leaving a lone "。" at the start of a line.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pf {

// Whether `text` holds Japanese or Chinese writing (kana, ideographs, their punctuation).
bool hasCjkWriting(std::string_view text);

// `text` cut into lines no wider than `width` by `measure` (the width of a piece of text),
// breaking only where the rules above allow; a line break in the text stays one. A single
// character wider than `width` still gets a line of its own.
std::vector<std::string> cjkLines(std::string_view text, float width, const std::function<float(std::string_view)>& measure);

}  // namespace pf
