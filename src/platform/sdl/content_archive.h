// The packed content: every file of the content folder in one archive file, read through
// SDL's file layer (SDL_RWops), so that on a phone the archive is read where SDL finds it,
// among the app package's assets. tools/pack_content writes it.
//
// The format, all numbers little-endian:
//   header, kHeaderSize bytes:
//     magic "FTPACK\0\0" (8) | format version (u32) | entry count (u32)
//     | index size in bytes (u32) | CRC-32 of the index (u32)
//   index, right after the header, one record per entry:
//     offset of its stored bytes from the start of the file (u64) | stored size (u64)
//     | size (u64) | CRC-32 of its bytes (u32) | name length (u16) | name (UTF-8, a content path)
//   the entries' stored bytes.
// An entry whose stored size is its size is stored as it is (the sounds, which do not
// shrink); any other is a zlib stream of its bytes (scenes and pictures, to a fifth or so:
// the archive goes into a phone's package uncompressed, so that its entries can be read
// where they lie). The checksums (zlib's CRC-32, ten times as fast as SDL's) are of the
// bytes as the game reads them, and tell a damaged archive from a good one.
//
// Opening checks the header and the whole index (every name a content path, once; every
// entry inside the file, no larger than kMaxContentFileBytes nor than its stored bytes
// can inflate to); reading an entry checks its checksum. Every error names the
// archive and what is wrong with it.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/content/content_source.h"

struct SDL_RWops;

namespace pf {

namespace content_archive {
inline constexpr char kMagic[8] = {'F', 'T', 'P', 'A', 'C', 'K', '\0', '\0'};
inline constexpr std::uint32_t kVersion = 2;
inline constexpr std::size_t kHeaderSize = 24;
inline constexpr std::size_t kRecordSize = 30;  // before the name
// The most a zlib stream inflates to, per byte (deflate's limit is about 1032).
inline constexpr std::uint64_t kMaxInflation = 1100;
inline constexpr std::uint32_t kMaxEntries = 1u << 16;
inline constexpr std::uint32_t kMaxIndexBytes = 16u << 20;
// The CRC-32 the archive's checksums are.
std::uint32_t crcOf(const void* data, std::size_t size);
}  // namespace content_archive

class ContentArchive : public ContentSource {
public:
    // Opens the archive at `path` (a file path, or on a phone an asset name); nullptr with
    // `error` ("<path>: <what is wrong>") when it cannot be read or is damaged.
    static std::unique_ptr<ContentArchive> open(const std::string& path, std::string* error);
    ~ContentArchive() override;
    ContentArchive(const ContentArchive&) = delete;
    ContentArchive& operator=(const ContentArchive&) = delete;

    const std::string& name() const override { return path_; }
    // Every entry's name, in order.
    std::vector<std::string> names() const;

protected:
    std::optional<std::uint64_t> sizeOf(std::string_view path) const override;
    std::optional<std::string> readFile(std::string_view path, std::string* error) const override;
    std::vector<std::string> listFolder(std::string_view folder) const override;

private:
    struct Entry {
        std::uint64_t offset = 0, stored = 0, size = 0;
        std::uint32_t crc = 0;
    };
    ContentArchive(std::string path, SDL_RWops* file) : path_(std::move(path)), file_(file) {}
    bool readIndex(std::string* error);

    std::string path_;
    SDL_RWops* file_;
    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace pf
