// The languages the device's user prefers, most wanted first, as "language" or
// "language-REGION" ("pt-BR", "de"). On Android SDL reads them from the system.
#pragma once

#include <string>
#include <vector>

namespace pf {

std::vector<std::string> preferredLocales();

}  // namespace pf
