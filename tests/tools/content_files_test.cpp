// Every picture, sound and font in content/ is named somewhere: in a scene or template, as a
// literal in the game's code, or by a test. A file nothing names only makes the package bigger.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;
const fs::path kSource = FOODTRUCK_SOURCE_DIR;

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void collectStrings(const nlohmann::json& j, std::set<std::string>& out) {
    if (j.is_string()) out.insert(j.get<std::string>());
    if (j.is_structured())
        for (const auto& value : j) collectStrings(value, out);
}

// Every string of the scene and template files (the game's and the tests' fixtures) and every
// string literal of the code and the tests.
std::set<std::string> namesInUse() {
    std::set<std::string> names;
    for (const fs::path& folder :
         {kSource / "content/scenes", kSource / "content/templates", kSource / "content/texts", kSource / "tests/fixtures/scenes"})
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().extension() == ".json") collectStrings(nlohmann::json::parse(readFile(entry.path())), names);
    const std::regex literal(R"re("((?:[^"\\\n]|\\.)*)")re");
    for (const fs::path& folder : {kSource / "src", kSource / "tests"})
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            const auto extension = entry.path().extension();
            if (extension != ".cpp" && extension != ".h") continue;
            const std::string code = readFile(entry.path());
            for (std::sregex_iterator m(code.begin(), code.end(), literal), end; m != end; ++m) names.insert((*m)[1].str());
        }
    return names;
}

TEST(ContentFiles, EveryPictureSoundAndFontIsNamedSomewhere) {
    const std::set<std::string> names = namesInUse();
    ASSERT_TRUE(names.count("exterior/truck.svg")) << "the exterior scene should have been read";
    ASSERT_TRUE(names.count("BGSound.ogg")) << "the title scene should have been read";

    std::vector<std::string> unnamed;
    const fs::path content = kSource / "content";
    for (const auto& entry : fs::recursive_directory_iterator(content)) {
        if (!entry.is_regular_file() || entry.path().extension() == ".txt") continue;  // licences ship beside their fonts
        const fs::path inContent = entry.path().lexically_relative(content);
        const std::string folder = inContent.begin()->string();
        if (folder == "scenes" || folder == "templates") continue;  // found by name from the scene catalogue
        if (folder == "texts") continue;                             // every language's file is offered
        // Pictures are named from art/, sounds by their file name, fonts from content/.
        const std::string name = folder == "fonts" ? inContent.generic_string()
                                                   : inContent.lexically_relative(folder).generic_string();
        if (!names.count(name)) unnamed.push_back(inContent.generic_string());
    }
    std::string list;
    for (const auto& file : unnamed) list += "\n  " + file;
    EXPECT_TRUE(unnamed.empty()) << "nothing names these files; remove them and what writes them in tools/:" << list;
}

// The game's SVG rasteriser reads memory it never set while it draws `stroke-dasharray`: such
// a picture comes out a little different from run to run (tools/art draws dashes as strokes).
TEST(ContentFiles, NoPictureUsesTheRasterisersOwnDashes) {
    std::vector<std::string> dashed;
    for (const auto& entry : fs::recursive_directory_iterator(kSource / "content/art"))
        if (entry.path().extension() == ".svg" && readFile(entry.path()).find("stroke-dasharray") != std::string::npos)
            dashed.push_back(entry.path().lexically_relative(kSource).generic_string());
    std::string list;
    for (const auto& file : dashed) list += "\n  " + file;
    EXPECT_TRUE(dashed.empty()) << "dashed with stroke-dasharray:" << list;
}

}  // namespace
