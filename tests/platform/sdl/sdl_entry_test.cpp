// The game's entry is SDL's Android entry too: compiled as the Android build sees it,
// src/main.cpp defines SDL_main (which SDL's activity calls) and no main.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

#ifdef FOODTRUCK_ANDROID_ENTRY_OBJECT
// "\nNAME TYPE ..." for every symbol the object defines.
std::string definedSymbols(const std::string& object) {
    std::string out = "\n";
    if (std::FILE* nm = ::popen(("nm -P --defined-only " + object + " 2>&1").c_str(), "r")) {
        char line[512];
        while (std::fgets(line, sizeof line, nm)) out += line;
        ::pclose(nm);
    }
    return out;
}

TEST(SdlEntry, MainIsSdlMainOnAndroid) {
    const std::string symbols = definedSymbols(FOODTRUCK_ANDROID_ENTRY_OBJECT);
    EXPECT_NE(symbols.find("\nSDL_main T "), std::string::npos) << symbols;
    EXPECT_EQ(symbols.find("\nmain T "), std::string::npos) << symbols;
}
#endif

}  // namespace
