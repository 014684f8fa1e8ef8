#include "platform/sdl/content_archive.h"

#include <SDL.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>

namespace pf {

std::uint32_t content_archive::crcOf(const void* data, std::size_t size) {
    uLong crc = crc32(0, Z_NULL, 0);
    const auto* bytes = static_cast<const Bytef*>(data);
    // zlib takes at most a uInt at a time.
    for (std::size_t done = 0; done < size;) {
        // At most 1 GiB a round: 2.5 GiB takes three rounds, and each continues from the checksum
        // so far. No data at all leaves zlib's starting value.
        const auto chunk = static_cast<uInt>(std::min<std::size_t>(size - done, 1u << 30));
        crc = crc32(crc, bytes + done, chunk);
        done += chunk;
    }
    return static_cast<std::uint32_t>(crc);
}

namespace {

using namespace content_archive;

// Little-endian numbers from a byte buffer, never past its end.
class Cursor {
public:
    // The buffer is borrowed and must outlive the cursor.
    Cursor(const unsigned char* data, std::size_t size) : data_(data), size_(size) {}
    // A subtraction, because at_ + bytes could wrap for a huge request. It holds as long as at_ is
    // not beyond size_, which callers ensure by asking before they read.
    bool has(std::size_t bytes) const { return size_ - at_ >= bytes; }
    std::size_t at() const { return at_; }
    // Does no check of its own, so the caller must know that the bytes are there; at most 8 fit
    // the result. The bytes 02 01 give 2 + 1 * 256 = 258.
    std::uint64_t number(std::size_t bytes) {
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < bytes; ++i) value |= static_cast<std::uint64_t>(data_[at_ + i]) << (8 * i);
        at_ += bytes;
        return value;
    }
    std::string text(std::size_t bytes) {
        std::string out(reinterpret_cast<const char*>(data_ + at_), bytes);
        at_ += bytes;
        return out;
    }

private:
    const unsigned char* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// Needs a non-null error, unlike the public functions; open() passes a string of its own. The
// false result lets a check report and return in one statement.
bool fail(std::string* error, std::string what) {
    *error = std::move(what);
    return false;
}

// The `size` bytes a zlib stream holds, or something of another size when it is damaged,
// cut short or holds more or less.
std::string inflated(const std::string& stream, std::uint64_t size) {
    std::string out(static_cast<std::size_t>(size), '\0');
    // Goes in as the room in `out` and comes back as the bytes written. A stream holding fewer
    // still succeeds, and the resize below then exposes the difference to readFile(); one holding
    // more fails for lack of room.
    auto length = static_cast<uLongf>(size);
    const int result = uncompress(reinterpret_cast<Bytef*>(out.data()), &length, reinterpret_cast<const Bytef*>(stream.data()),
                                  static_cast<uLong>(stream.size()));
    if (result != Z_OK) return {};
    out.resize(length);
    return out;
}

// Seeks every time, so it does not depend on where the last read stopped. Zero bytes succeed
// without touching `into`, which may be null for an empty buffer. A short read counts as failure.
bool readExactly(SDL_RWops* file, std::uint64_t offset, void* into, std::size_t bytes) {
    if (SDL_RWseek(file, static_cast<Sint64>(offset), RW_SEEK_SET) < 0) return false;
    return bytes == 0 || SDL_RWread(file, into, 1, bytes) == bytes;
}

}  // namespace

std::unique_ptr<ContentArchive> ContentArchive::open(const std::string& path, std::string* error) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) {
        if (error) *error = path + ": cannot be opened (" + SDL_GetError() + ")";
        return nullptr;
    }
    // The archive owns the file from here on, so a failed index closes it through the destructor.
    std::unique_ptr<ContentArchive> archive(new ContentArchive(path, file));
    std::string what;
    if (!archive->readIndex(&what)) {
        if (error) *error = path + ": " + what;
        return nullptr;
    }
    return archive;
}

ContentArchive::~ContentArchive() { SDL_RWclose(file_); }

bool ContentArchive::readIndex(std::string* error) {
    const Sint64 fileSize = SDL_RWsize(file_);
    if (fileSize < 0) return fail(error, std::string("its size cannot be read (") + SDL_GetError() + ")");
    const auto fileBytes = static_cast<std::uint64_t>(fileSize);
    unsigned char header[kHeaderSize];
    if (fileBytes < kHeaderSize || !readExactly(file_, 0, header, kHeaderSize))
        return fail(error, "truncated: " + std::to_string(fileBytes) + " bytes, shorter than the archive's header");
    if (std::memcmp(header, kMagic, sizeof kMagic) != 0) return fail(error, "not a content archive (it does not start as one)");
    Cursor head(header + sizeof kMagic, kHeaderSize - sizeof kMagic);
    const auto version = static_cast<std::uint32_t>(head.number(4));
    const auto count = static_cast<std::uint32_t>(head.number(4));
    const auto indexBytes = static_cast<std::uint32_t>(head.number(4));
    const auto indexCrc = static_cast<std::uint32_t>(head.number(4));
    if (version != kVersion)
        return fail(error, "format version " + std::to_string(version) + ", this game reads version " + std::to_string(kVersion));
    if (count > kMaxEntries || indexBytes > kMaxIndexBytes)
        return fail(error, "bad index: " + std::to_string(count) + " entries in " + std::to_string(indexBytes) + " bytes is beyond the limits");
    const std::uint64_t dataStart = kHeaderSize + std::uint64_t{indexBytes};
    if (dataStart > fileBytes)
        return fail(error, "truncated: the index ends at byte " + std::to_string(dataStart) + ", the file has " + std::to_string(fileBytes));

    std::vector<unsigned char> index(indexBytes);
    if (!readExactly(file_, kHeaderSize, index.data(), index.size()))
        return fail(error, std::string("the index cannot be read (") + SDL_GetError() + ")");
    if (crcOf(index.data(), index.size()) != indexCrc) return fail(error, "bad index: its checksum does not match");

    Cursor records(index.data(), index.size());
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::string where = "bad index: entry " + std::to_string(i) + " ";
        if (!records.has(kRecordSize)) return fail(error, where + "runs past the index");
        Entry entry;
        entry.offset = records.number(8);
        entry.stored = records.number(8);
        entry.size = records.number(8);
        entry.crc = static_cast<std::uint32_t>(records.number(4));
        const auto nameBytes = static_cast<std::size_t>(records.number(2));
        if (!records.has(nameBytes)) return fail(error, where + "runs past the index");
        const std::string name = records.text(nameBytes);
        if (!isSafeContentPath(name)) return fail(error, where + "is named \"" + name + "\", which is not a content path");
        if (entry.offset < dataStart) return fail(error, where + "(" + name + ") starts inside the header or the index");
        if (entry.offset > fileBytes || entry.stored > fileBytes - entry.offset)
            return fail(error, "truncated: " + name + " needs " + std::to_string(entry.stored) + " bytes from byte " + std::to_string(entry.offset) +
                                   ", the file has " + std::to_string(fileBytes));
        if (entry.size > kMaxContentFileBytes)
            return fail(error, where + "(" + name + ") says " + std::to_string(entry.size) + " bytes, more than a content file may be");
        if (entry.size != entry.stored && (entry.stored == 0 || entry.size / kMaxInflation > entry.stored))
            return fail(error, where + "(" + name + ") says " + std::to_string(entry.size) + " bytes, more than its " +
                                   std::to_string(entry.stored) + " stored bytes can hold");
        if (!entries_.emplace(name, entry).second) return fail(error, where + "repeats the name \"" + name + "\"");
    }
    if (records.at() != index.size()) return fail(error, "bad index: " + std::to_string(index.size() - records.at()) + " bytes after its last entry");
    return true;
}

std::vector<std::string> ContentArchive::names() const {
    std::vector<std::string> out;
    for (const auto& [name, entry] : entries_) out.push_back(name);
    return out;
}

// The index is sorted by name, so a folder's files come out sorted.
std::vector<std::string> ContentArchive::listFolder(std::string_view folder) const {
    const std::string prefix = std::string(folder) + "/";
    std::vector<std::string> out;
    for (auto it = entries_.lower_bound(prefix); it != entries_.end() && it->first.starts_with(prefix); ++it) {
        const std::string rest = it->first.substr(prefix.size());
        if (rest.find('/') == std::string::npos) out.push_back(rest);
    }
    return out;
}

// Gives the size after inflating, not the bytes taken up in the archive.
std::optional<std::uint64_t> ContentArchive::sizeOf(std::string_view path) const {
    auto it = entries_.find(path);
    if (it == entries_.end()) return std::nullopt;
    return it->second.size;
}

std::optional<std::string> ContentArchive::readFile(std::string_view path, std::string* error) const {
    auto it = entries_.find(path);
    if (it == entries_.end()) {
        if (error) *error = "no such file in " + path_ + ": \"" + std::string(path) + "\"";
        return std::nullopt;
    }
    const Entry& entry = it->second;
    std::string stored(static_cast<std::size_t>(entry.stored), '\0');
    if (!readExactly(file_, entry.offset, stored.data(), stored.size())) {
        if (error) *error = path_ + ": " + std::string(path) + " cannot be read (" + SDL_GetError() + ")";
        return std::nullopt;
    }
    // Equal sizes mark an entry stored as it is. A stream that happened to be as long as its
    // content would be taken for plain bytes, so the writer must not store one that way.
    std::string bytes = entry.stored == entry.size ? std::move(stored) : inflated(stored, entry.size);
    if (bytes.size() != entry.size) {
        if (error) *error = path_ + ": bad entry: " + std::string(path) + " is damaged (it does not inflate to its " + std::to_string(entry.size) + " bytes)";
        return std::nullopt;
    }
    // Taken over the inflated bytes, so it covers both the stored data and the inflating.
    if (crcOf(bytes.data(), bytes.size()) != entry.crc) {
        if (error) *error = path_ + ": bad entry: " + std::string(path) + " is damaged (its checksum does not match)";
        return std::nullopt;
    }
    return bytes;
}

}  // namespace pf
