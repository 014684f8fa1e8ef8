// Minimal 16-bit PCM mono WAV writer/reader for synth_sounds.
#pragma once

#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace synth {

// Result of readWav16. The header fields are filled as soon as the fmt chunk is read, so they may
// hold values even when ok is false and error gives the reason. They report what the header
// declares.
struct WavInfo {
    bool ok = false;
    std::string error;
    int format = 0, channels = 0, rate = 0, bits = 0;
    std::vector<std::int16_t> samples;
};

namespace detail {
inline void put16(std::vector<unsigned char>& o, std::uint32_t v) {
    o.push_back(static_cast<unsigned char>(v & 0xFF));
    o.push_back(static_cast<unsigned char>((v >> 8) & 0xFF));
}
inline void put32(std::vector<unsigned char>& o, std::uint32_t v) {
    // Low half first keeps the whole value little-endian: 0x11223344 is stored as 44 33 22 11.
    put16(o, v & 0xFFFF);
    put16(o, v >> 16);
}
// Copies exactly four characters without a terminator, so t must point to at least four.
inline void putTag(std::vector<unsigned char>& o, const char* t) { o.insert(o.end(), t, t + 4); }
inline std::uint32_t get16(const unsigned char* p) { return static_cast<std::uint32_t>(p[0] | (p[1] << 8)); }
inline std::uint32_t get32(const unsigned char* p) { return get16(p) | (get16(p + 2) << 16); }
} // namespace detail

// Writes explicit little-endian bytes, so the file is identical on any host.
inline bool writeWav16(const std::string& path, const std::vector<std::int16_t>& s, int rate) {
    using namespace detail;
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(s.size() * 2);
    std::vector<unsigned char> o;
    o.reserve(44 + dataBytes);
    putTag(o, "RIFF");
    // The RIFF size leaves out its own 8-byte tag and length: 4 for WAVE, 24 for the fmt chunk and
    // 8 for the data header make 36. With 100 samples, dataBytes is 200, this field is 236 and the
    // file is 244 bytes, which is the relation readWav16 checks.
    put32(o, 36 + dataBytes);
    putTag(o, "WAVE");
    putTag(o, "fmt ");
    put32(o, 16);
    put16(o, 1);                                     // PCM
    put16(o, 1);                                     // mono
    put32(o, static_cast<std::uint32_t>(rate));
    put32(o, static_cast<std::uint32_t>(rate * 2)); // byte rate
    put16(o, 2);                                     // block align
    put16(o, 16);                                    // bits per sample
    putTag(o, "data");
    put32(o, dataBytes);
    for (std::int16_t v : s) put16(o, static_cast<std::uint16_t>(v));
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (!f) return false;
    f.write(reinterpret_cast<const char*>(o.data()), static_cast<std::streamsize>(o.size()));
    return static_cast<bool>(f);
}

inline WavInfo readWav16(const std::string& path) {
    using namespace detail;
    WavInfo w;
    std::ifstream f(path, std::ios::binary);
    if (!f) { w.error = "cannot open"; return w; }
    std::vector<unsigned char> d((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (d.size() < 12 || std::string(d.begin(), d.begin() + 4) != "RIFF" ||
        std::string(d.begin() + 8, d.begin() + 12) != "WAVE") {
        w.error = "not a RIFF/WAVE file";
        return w;
    }
    // A truncated file or one with extra bytes appended is rejected here, before any chunk is
    // parsed.
    if (get32(&d[4]) + 8 != d.size()) { w.error = "RIFF size does not match file size"; return w; }
    bool haveFmt = false;
    std::size_t pos = 12;
    // Walks the chunks until fewer than 8 bytes, the size of a chunk header, remain. Unknown tags
    // are skipped.
    while (pos + 8 <= d.size()) {
        const std::string tag(d.begin() + static_cast<long>(pos), d.begin() + static_cast<long>(pos + 4));
        const std::uint32_t len = get32(&d[pos + 4]);
        const std::size_t body = pos + 8;
        if (body + len > d.size()) { w.error = "chunk '" + tag + "' runs past end of file"; return w; }
        if (tag == "fmt ") {
            // Longer fmt chunks are accepted; only the first 16 bytes are read.
            if (len < 16) { w.error = "fmt chunk too short"; return w; }
            w.format = static_cast<int>(get16(&d[body]));
            w.channels = static_cast<int>(get16(&d[body + 2]));
            w.rate = static_cast<int>(get32(&d[body + 4]));
            const std::uint32_t byteRate = get32(&d[body + 8]);
            const std::uint32_t align = get16(&d[body + 12]);
            w.bits = static_cast<int>(get16(&d[body + 14]));
            // For 44100 Hz, one channel and 16 bits, the byte rate must be 88200 and the block
            // align 2.
            if (byteRate != static_cast<std::uint32_t>(w.rate * w.channels * w.bits / 8) ||
                align != static_cast<std::uint32_t>(w.channels * w.bits / 8)) {
                w.error = "inconsistent byte rate / block align";
                return w;
            }
            haveFmt = true;
        } else if (tag == "data") {
            if (!haveFmt) { w.error = "data chunk before fmt chunk"; return w; }
            if (len % 2) { w.error = "odd data size"; return w; }
            w.samples.resize(len / 2);
            for (std::size_t i = 0; i < w.samples.size(); ++i) {
                const int v = static_cast<int>(get16(&d[body + 2 * i]));
                // Restores the sign: 65535 becomes -1 and 32768 becomes -32768.
                w.samples[i] = static_cast<std::int16_t>(v >= 32768 ? v - 65536 : v);
            }
            w.ok = true;
            // The first data chunk ends the parse, so later chunks are not examined.
            return w;
        }
        // Chunks start on even offsets, so an odd length is followed by one pad byte: body 20 with
        // length 5 continues at 26.
        pos = body + len + (len & 1);
    }
    w.error = haveFmt ? "no data chunk" : "no fmt chunk";
    return w;
}

} // namespace synth
