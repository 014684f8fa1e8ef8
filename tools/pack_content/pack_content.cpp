// pack_content CONTENT_DIR ARCHIVE: packs every file of the content folder into one
// content archive (the format is described in src/platform/sdl/content_archive.h), in
// the order of their names, each compressed where that makes it shorter, so the same
// content always gives the same archive. Hidden
// files (".name") are left out. The archive is written beside its place and moved there
// once whole.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include <zlib.h>

#include "platform/content/content_source.h"
#include "platform/sdl/content_archive.h"

namespace {

namespace fs = std::filesystem;
using namespace pf::content_archive;

struct Entry {
    std::string name;  // the content path
    std::string bytes;
    std::string stored;  // as the archive holds it: the bytes or, where that is shorter, a zlib stream of them
};

std::string storedForm(const std::string& bytes) {
    uLongf length = compressBound(static_cast<uLong>(bytes.size()));
    std::string stream(length, '\0');
    if (compress2(reinterpret_cast<Bytef*>(stream.data()), &length, reinterpret_cast<const Bytef*>(bytes.data()),
                  static_cast<uLong>(bytes.size()), Z_BEST_COMPRESSION) != Z_OK || length >= bytes.size())
        return bytes;
    stream.resize(length);
    return stream;
}

void put(std::string& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

bool fail(std::string& error, std::string what) {
    error = std::move(what);
    return false;
}

std::uint32_t crc(const std::string& bytes) { return crcOf(bytes.data(), bytes.size()); }

bool hidden(const fs::path& relative) {
    return std::any_of(relative.begin(), relative.end(), [](const fs::path& part) { return part.string().front() == '.'; });
}

// Every file below `root`, following linked folders (a test's fixture links the real art).
bool collect(const fs::path& root, std::vector<Entry>& entries, std::string& error) {
    std::error_code ec;
    for (fs::recursive_directory_iterator it(root, fs::directory_options::follow_directory_symlink, ec), end; !ec && it != end;
         it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const fs::path relative = fs::relative(it->path(), root, ec);
        if (hidden(relative)) continue;
        const std::string name = relative.generic_string();
        if (!pf::isSafeContentPath(name) || name.size() > 0xffff) return fail(error, "\"" + name + "\" cannot be a content path");
        std::ifstream in(it->path(), std::ios::binary);
        std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (!in.is_open() || in.bad()) return fail(error, it->path().string() + " cannot be read");
        std::string stored = storedForm(bytes);
        entries.push_back({name, std::move(bytes), std::move(stored)});
    }
    if (ec) return fail(error, root.string() + ": " + ec.message());
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
    return true;
}

// The archive's bytes; nullopt when its index would be larger than the game reads.
std::optional<std::string> archiveOf(const std::vector<Entry>& entries) {
    std::size_t indexBytes = 0;
    for (const Entry& e : entries) indexBytes += kRecordSize + e.name.size();
    std::string index;
    std::uint64_t offset = kHeaderSize + indexBytes;
    for (const Entry& e : entries) {
        put(index, offset, 8);
        put(index, e.stored.size(), 8);
        put(index, e.bytes.size(), 8);
        put(index, crc(e.bytes), 4);
        put(index, e.name.size(), 2);
        index += e.name;
        offset += e.stored.size();
    }
    if (index.size() > kMaxIndexBytes) return std::nullopt;
    std::string out(kMagic, sizeof kMagic);
    put(out, kVersion, 4);
    put(out, entries.size(), 4);
    put(out, index.size(), 4);
    put(out, crc(index), 4);
    out += index;
    for (const Entry& e : entries) out += e.stored;
    return out;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::cerr << "Usage: pack_content CONTENT_DIR ARCHIVE\n";
        return 2;
    }
    const fs::path root = argv[1], archive = argv[2];
    std::vector<Entry> entries;
    std::string error;
    if (!fs::is_directory(root / "scenes")) error = root.string() + " is not a content folder (it has no scenes folder)";
    else if (!collect(root, entries, error)) error = "pack_content: " + error;
    else if (entries.size() > kMaxEntries) error = "pack_content: more than " + std::to_string(kMaxEntries) + " files";
    if (!error.empty()) {
        std::cerr << error << "\n";
        return 1;
    }
    const auto packed = archiveOf(entries);
    if (!packed) {
        std::cerr << "pack_content: the file names take more than " << kMaxIndexBytes << " bytes of index\n";
        return 1;
    }
    const std::string& bytes = *packed;
    const fs::path partial = archive.string() + ".partial";
    std::ofstream(partial, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    std::error_code ec;
    if (fs::file_size(partial, ec) != bytes.size() || (fs::rename(partial, archive, ec), ec)) {
        std::cerr << "pack_content: cannot write " << archive << "\n";
        fs::remove(partial, ec);
        return 1;
    }
    std::uint64_t contentBytes = 0;
    for (const Entry& e : entries) contentBytes += e.bytes.size();
    std::cout << "packed " << entries.size() << " files, " << contentBytes << " bytes, into " << archive.string() << " ("
              << bytes.size() << " bytes)\n";
    return 0;
}
