/*
 * Checks an Ogg Vorbis file and then decodes it from memory. Open runs FindOggDamage over all the
 * bytes, and only then lets libvorbisfile open them through the MemoryInput callbacks and checks
 * channels, rate and length. Read and Rewind work on the open file kept in State, so they share
 * one position, and a decoder serves one playback at a time. Library error codes become readable
 * reasons on the way out.
 */
#include "engine/audio/VorbisDecoder.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include <ogg/ogg.h>
#include <vorbis/vorbisfile.h>

namespace engine {
namespace {

// libvorbisfile reads its input through these, from memory.
struct MemoryInput {
    // Shared ownership keeps the bytes alive for as long as the library may read them.
    std::shared_ptr<const std::string> bytes;
    size_t position = 0;

    static MemoryInput& Of(void* source) { return *static_cast<MemoryInput*>(source); }

    static size_t Read(void* into, size_t size, size_t count, void* source) {
        MemoryInput& in = Of(source);
        if (size == 0) return 0;
        const size_t left = in.bytes->size() - in.position;
        // Whole items only, as fread counts them: with 10 bytes left and items of 4, at most 2
        // items (8 bytes) are copied and the position moves by 8.
        const size_t items = std::min(count, left / size);
        std::memcpy(into, in.bytes->data() + in.position, items * size);
        in.position += items * size;
        return items;
    }

    static int Seek(void* source, ogg_int64_t offset, int whence) {
        MemoryInput& in = Of(source);
        const ogg_int64_t size = static_cast<ogg_int64_t>(in.bytes->size());
        const ogg_int64_t base = whence == SEEK_SET   ? 0
                                 : whence == SEEK_CUR ? static_cast<ogg_int64_t>(in.position)
                                                      : size;
        // Compares without adding base and offset first, so a huge offset cannot overflow. With
        // 100 bytes and the position at 40, a SEEK_CUR offset may run from -40 to 60; 60 lands on
        // the end, where Read gives 0 items.
        if (offset < -base || offset > size - base) return -1;
        in.position = static_cast<size_t>(base + offset);
        return 0;
    }

    static long Tell(void* source) { return static_cast<long>(Of(source).position); }
};

// The empty slot is the close callback: there is no file to close, and the shared pointer frees
// the bytes.
const ov_callbacks kMemoryCallbacks = {MemoryInput::Read, MemoryInput::Seek, nullptr, MemoryInput::Tell};

std::string DecodeFault(long code) {
    switch (code) {
        case OV_HOLE: return "the sound data has a gap or a damaged page";
        case OV_EBADLINK: return "the sound data has a damaged link";
        default: return "the sound data could not be decoded (error " + std::to_string(code) + ")";
    }
}

std::string OpenFault(int code) {
    switch (code) {
        case OV_ENOTVORBIS: return "the file holds no Vorbis sound";
        case OV_EVERSION: return "the Vorbis version is not read";
        case OV_EBADHEADER: return "the Vorbis headers are damaged";
        default: return "the file could not be opened as Ogg Vorbis (error " + std::to_string(code) + ")";
    }
}

}  // namespace

std::string FindOggDamage(std::string_view bytes) {
    if (bytes.empty()) return "the file holds no sound pages";
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    // The whole file goes in at once, so when pageseek later asks for more data, either everything
    // was used or the last page is incomplete.
    char* buffer = ogg_sync_buffer(&sync, static_cast<long>(bytes.size()));
    if (!buffer) {
        ogg_sync_clear(&sync);
        return "the file is too large to check";
    }
    std::memcpy(buffer, bytes.data(), bytes.size());
    ogg_sync_wrote(&sync, static_cast<long>(bytes.size()));

    std::string fault;
    size_t whole = 0;
    long pages = 0, serial = 0;
    bool ended = false;
    ogg_page page;
    // A positive step is the size of a whole page with a good checksum, a negative one means bytes
    // had to be skipped, and 0 means no further whole page. The loop stops at the first fault, so
    // that is the one returned.
    for (long step; fault.empty() && (step = ogg_sync_pageseek(&sync, &page)) != 0;) {
        if (step < 0) {
            fault = "the bytes at offset " + std::to_string(whole) + " are no whole sound page: the file is damaged";
            break;
        }
        // Sums the good pages, so it is also the offset of the next page: the place named in the
        // fault above and the total compared with the file size below.
        whole += static_cast<size_t>(step);
        // Page numbers must count up from 0. With pages 0, 1 and 3, the third one is met when two
        // have passed, and page 2 is reported missing. A second stream after the first is caught
        // as data after the end; one interleaved with it, by its serial number.
        if (ended)
            fault = "there is data after the end of the stream";
        else if (pages == 0 && !ogg_page_bos(&page))
            fault = "the first page does not begin a stream";
        else if (pages > 0 && ogg_page_serialno(&page) != serial)
            fault = "the file holds more than one stream";
        else if (ogg_page_pageno(&page) != pages)
            fault = "page " + std::to_string(pages) + " is missing";
        if (pages == 0) serial = ogg_page_serialno(&page);
        ended = ogg_page_eos(&page) != 0;
        ++pages;
    }
    ogg_sync_clear(&sync);
    if (!fault.empty()) return fault;
    if (pages == 0) return "the file holds no sound pages";
    if (whole != bytes.size()) return "the file is cut off inside a page";
    if (!ended) return "the file is cut off: the stream has no end page";
    return {};
}

// The library keeps a pointer to input, so a State must stay at one address; it lives on the heap,
// and only the pointer to it is moved.
struct VorbisDecoder::State {
    MemoryInput input;
    OggVorbis_File file{};
    bool open = false;

    ~State() {
        // Runs before the members are destroyed, so input is still there while the library cleans
        // up. After a failed open the library has already cleared the file itself.
        if (open) ov_clear(&file);
    }
};

VorbisDecoder::VorbisDecoder(std::unique_ptr<State> state) : state_(std::move(state)) {}

VorbisDecoder::~VorbisDecoder() = default;

std::unique_ptr<VorbisDecoder> VorbisDecoder::Open(std::shared_ptr<const std::string> bytes, std::string& error) {
    if (!bytes) {
        error = "no data";
        return nullptr;
    }
    if (error = FindOggDamage(*bytes); !error.empty()) return nullptr;
    auto state = std::make_unique<State>();
    state->input.bytes = std::move(bytes);
    if (const int opened = ov_open_callbacks(&state->input, &state->file, nullptr, 0, kMemoryCallbacks); opened != 0) {
        error = OpenFault(opened);
        return nullptr;
    }
    state->open = true;
    const vorbis_info* info = ov_info(&state->file, -1);
    const ogg_int64_t frames = ov_pcm_total(&state->file, -1);
    if (!info || info->channels < 1 || info->channels > 2) {
        error = "only mono and stereo sound can be played";
        return nullptr;
    }
    if (info->rate <= 0 || info->rate > kMaxRate) {
        error = "the sample rate " + std::to_string(info ? info->rate : 0) + " is out of range";
        return nullptr;
    }
    // A negative result is an error code from the library. Refusing 0 as well means frames() is
    // positive, and AudioStream::SecondsPlayed divides by it.
    if (frames <= 0) {
        error = "the stream's length is unknown or empty";
        return nullptr;
    }
    std::unique_ptr<VorbisDecoder> decoder(new VorbisDecoder(std::move(state)));
    decoder->channels_ = info->channels;
    decoder->frequency_ = static_cast<int>(info->rate);
    decoder->frames_ = frames;
    return decoder;
}

int VorbisDecoder::Read(std::int16_t* out, int frames, std::string& error) {
    // Samples are asked for in the machine's own byte order, as they are used directly as 16-bit
    // integers.
    constexpr int kBigEndian = std::endian::native == std::endian::big ? 1 : 0;
    const int frameBytes = channels_ * static_cast<int>(sizeof(std::int16_t));
    int got = 0;
    while (got < frames) {
        int section = 0;
        char* into = reinterpret_cast<char*>(out + static_cast<size_t>(got) * static_cast<size_t>(channels_));
        // The library may return far less than asked for, often a single packet, hence the loop.
        // The 2 and 1 ask for 16-bit signed samples. A stereo frame is 4 bytes, so 4096 bytes
        // returned are 1024 frames.
        const long bytes = ov_read(&state_->file, into, (frames - got) * frameBytes, kBigEndian, 2, 1, &section);
        if (bytes == 0) break;
        if (bytes < 0) {
            error = DecodeFault(bytes);
            // Frames already decoded in this call are not counted; the caller learns only of the
            // fault.
            return -1;
        }
        got += static_cast<int>(bytes / frameBytes);
    }
    return got;
}

bool VorbisDecoder::Rewind(std::string& error) {
    if (const int failed = ov_pcm_seek(&state_->file, 0); failed != 0) {
        error = DecodeFault(failed);
        return false;
    }
    return true;
}

}  // namespace engine
