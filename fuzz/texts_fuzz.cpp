// A language's table of any bytes: it is read over English or refused with an error that
// names its file, and the parental gate asks and draws with whatever texts it holds.
#include <fstream>

#include "fuzz_support.h"
#include "platform/content/text_table.h"
#include "platform/desktop/folder_content.h"
#include "platform/ui/parental_gate.h"

namespace {
const std::filesystem::path& folder() {
    static const std::filesystem::path dir = [] {
        const std::filesystem::path made = fuzz::scratchFolder() / "texts-content";
        std::filesystem::create_directories(made / "texts");
        std::filesystem::copy_file(std::filesystem::path(FOODTRUCK_SOURCE_DIR) / "content/texts/en.json", made / "texts/en.json");
        return made;
    }();
    return dir;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::writeBytes(folder() / "texts" / "xx.json", data, size);
    pf::FolderContent content(folder().string());
    std::string error;
    const auto table = pf::TextTable::load(content, "xx", &error);
    if (!table) {
        fuzz::require(error.rfind("texts/xx.json: ", 0) == 0, "a table that cannot be read is named");
        return 0;
    }
    const auto english = pf::TextTable::load(content, "en", nullptr);
    fuzz::require(english.has_value(), "English still reads");
    for (const auto& [key, text] : english->texts()) fuzz::require(table->has(key), "every English text is there");
    pf::ParentalGate gate(1, *table);
    for (int i = 0; i < 3; ++i) {
        gate.ask([] {});
        std::vector<pf::OverlayBox> boxes;
        gate.draw(boxes);
        fuzz::require(!boxes.empty(), "the gate draws");
        gate.press(pf::ParentalGate::kFirstKeyPress + (gate.askedDigits()[0] + 1) % 10);
    }
    return 0;
}
