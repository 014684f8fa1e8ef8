// Outside text echoed in a message (a damaged value, a name read from a file) cut to a
// length a person reads: one damaged value could otherwise make a log line of megabytes.
#pragma once

#include <string>
#include <string_view>

namespace pf {

inline constexpr std::size_t kMostEchoedCharacters = 200;

// `text` itself when it is short enough; else its start, cut between UTF-8 characters,
// followed by how long it was.
std::string cutToReadable(std::string_view text, std::size_t most = kMostEchoedCharacters);

}  // namespace pf
