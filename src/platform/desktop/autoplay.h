// The seam for the built-in autoplay (--autoplay): a bot that plays the current
// level as a child following the pulses would, delivered as an input source.
//
// The bot lives in its own file, src/platform/desktop/autoplay.cpp, which defines
// makeAutoplay below. The desktop executable hands it over at start-up,
//     pf::autoplayFactory() = pf::makeAutoplay;
// (only when that file is part of the build), so a build without a bot still links
// and --autoplay then says "autoplay is not available in this build". Tests may
// install their own factory.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/desktop/input_source.h"

namespace pf {

class Engine;

using AutoplayFactory = std::function<std::unique_ptr<InputSource>(Engine& engine, std::uint64_t seed)>;

// Empty until a bot is installed.
AutoplayFactory& autoplayFactory();

// Defined by the bot's own file.
std::unique_ptr<InputSource> makeAutoplay(Engine& engine, std::uint64_t seed);

}  // namespace pf
