// A content archive of any bytes: it opens, or is refused with an error naming the
// archive; every entry of one that opens reads as many bytes as its size says, or fails
// with an error naming the archive. Each input is tried twice: as it is, and with its
// index checksum made to agree, so that the checks of the index records are reached too.
#include <string>

#include "fuzz_support.h"
#include "platform/sdl/content_archive.h"

namespace {

void tryArchive(const std::string& bytes) {
    const std::filesystem::path file = fuzz::scratchFolder() / "fuzz.pack";
    fuzz::writeBytes(file, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    std::string error;
    const auto archive = pf::ContentArchive::open(file.string(), &error);
    if (!archive) {
        fuzz::require(error.rfind(file.string() + ": ", 0) == 0, "an archive that is refused is named in the error");
        return;
    }
    for (const std::string& name : archive->names()) {
        fuzz::require(pf::isSafeContentPath(name), "every entry is named by a content path");
        const auto read = archive->read(name, &error);
        if (read) fuzz::require(archive->fileSize(name) == read->size(), "an entry reads as many bytes as its size");
        else fuzz::require(error.rfind(file.string() + ": ", 0) == 0, "an entry that cannot be read names the archive");
    }
}

// The bytes with the header's index checksum set to the index's own, where there is one.
std::string withIndexSigned(std::string bytes) {
    using namespace pf::content_archive;
    if (bytes.size() < kHeaderSize) return bytes;
    auto number = [&](std::size_t at) {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
        return value;
    };
    const std::uint32_t indexBytes = number(16);
    if (indexBytes > bytes.size() - kHeaderSize) return bytes;
    const std::uint32_t crc = crcOf(bytes.data() + kHeaderSize, indexBytes);
    for (int i = 0; i < 4; ++i) bytes[20 + i] = static_cast<char>((crc >> (8 * i)) & 0xff);
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    tryArchive(bytes);
    tryArchive(withIndexSigned(bytes));
    return 0;
}
