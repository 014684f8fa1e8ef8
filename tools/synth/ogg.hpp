// Ogg Vorbis writer/reader for synth_sounds (libvorbisenc / libvorbisfile).
#pragma once

#include <vorbis/codec.h>
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace synth {

// Turns mono 16-bit samples into an Ogg Vorbis file and reads such a file back into 16-bit
// samples. The writer passes the samples through analysis, blocks, packets and pages, collects the
// pages in memory and opens the file only when the stream is complete. The reader fills an OggInfo
// whose `ok` turns true only once decoding reaches the end; after a damaged stream, `error` is set
// and the samples decoded so far remain.
struct OggInfo {
    bool ok = false;
    std::string error;
    int channels = 0, rate = 0;
    std::vector<std::int16_t> samples;
};

// Mono 16-bit samples as Ogg Vorbis at `quality` (-0.1 .. 1). The stream is seeded
// by `serial`, so a clip encodes to the same bytes every time.
inline bool writeOggVorbis(const std::string& path, const std::vector<std::int16_t>& s, int rate, float quality, int serial) {
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 1, rate, quality) != 0) {
        vorbis_info_clear(&info);
        return false;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, serial);

    std::vector<unsigned char> out;
    // A page only points into the stream's own buffers, which later libogg calls reuse, so its
    // bytes are copied at once.
    auto put = [&out](const ogg_page& page) {
        out.insert(out.end(), page.header, page.header + page.header_len);
        out.insert(out.end(), page.body, page.body + page.body_len);
    };
    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    // Flushing forces out pages that are not yet full, so the audio starts on a fresh page after
    // the three headers, as Vorbis requires.
    ogg_page page;
    while (ogg_stream_flush(&stream, &page)) put(page);

    constexpr std::size_t kChunk = 4096;
    std::size_t done = 0;
    bool ended = false;
    while (!ended) {
        // 10000 samples go in as 4096, 4096 and 1808; the next n is 0, which marks the end.
        const std::size_t n = std::min(kChunk, s.size() - done);
        if (n > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
            for (std::size_t i = 0; i < n; ++i) buffer[0][i] = static_cast<float>(s[done + i]) / 32768.0f;
            vorbis_analysis_wrote(&dsp, static_cast<int>(n));
            done += n;
        } else {
            vorbis_analysis_wrote(&dsp, 0);  // the end of the stream
        }
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page)) {
                    put(page);
                    // The encoder flags its last packet after the zero-length write, and the page
                    // carrying it ends the outer loop.
                    if (ogg_page_eos(&page)) ended = true;
                }
            }
        }
    }
    // The block goes before the dsp state it was made from, and info last because the dsp state
    // refers to it.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);

    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
    // fclose comes first so the file is closed even after a short write, and a failed final flush
    // counts as failure.
    return std::fclose(f) == 0 && ok;
}

// Decodes the whole file as the game's mixer will.
inline OggInfo readOggVorbis(const std::string& path) {
    OggInfo r;
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) {
        r.error = "not an Ogg Vorbis file";
        return r;
    }
    const vorbis_info* info = ov_info(&file, -1);
    r.channels = info->channels;
    r.rate = static_cast<int>(info->rate);
    char buffer[8192];
    int section = 0;
    for (;;) {
        const long got = ov_read(&file, buffer, sizeof buffer, 0, 2, 1, &section);
        if (got == 0) break;
        if (got < 0) {
            r.error = "damaged Vorbis stream";
            ov_clear(&file);
            return r;
        }
        const auto* samples = reinterpret_cast<const std::int16_t*>(buffer);
        // `got` counts bytes: 4096 bytes are 2048 samples, interleaved when there are several
        // channels.
        r.samples.insert(r.samples.end(), samples, samples + got / 2);
    }
    ov_clear(&file);
    r.ok = true;
    return r;
}

}  // namespace synth
