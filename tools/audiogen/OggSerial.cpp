/*
 * Loads a whole Ogg file, walks it page by page to stamp the serial and renew each checksum, then
 * overwrites the same path. Writing starts only after the walk has accepted every byte, so a
 * malformed file stays untouched.
 */
#include "OggSerial.hpp"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace synth {
namespace {

// The page checksum: CRC-32 with polynomial 0x04c11db7, no reflection, initial value 0.
uint32_t OggCrc(const uint8_t* data, size_t size) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t r = i << 24;
            for (int k = 0; k < 8; ++k)
                r = (r & 0x80000000u) ? (r << 1) ^ 0x04c11db7u : r << 1;
            t[i] = r;
        }
        return t;
    }();
    uint32_t crc = 0;
    for (size_t i = 0; i < size; ++i)
        crc = (crc << 8) ^ table[((crc >> 24) ^ data[i]) & 0xFF];
    return crc;
}

// Stores the low byte first whatever the host's byte order: 0x54525601 becomes 01 56 52 54.
void Put32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<uint8_t>(v >> (8 * i));
}

} // namespace

bool FixOggSerial(const std::string& path, unsigned serial) {
    std::vector<uint8_t> bytes;
    {
        std::ifstream in(path, std::ios::binary);
        if (!in) return false;
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    constexpr size_t kHeader = 27; // up to and including the segment count
    size_t pos = 0;
    while (pos + kHeader <= bytes.size()) {
        uint8_t* page = bytes.data() + pos;
        if (std::memcmp(page, "OggS", 4) != 0) return false;
        const size_t segments = page[26];
        if (pos + kHeader + segments > bytes.size()) return false;
        // The table after the header lists the lengths that make up the body: entries 255 and 10
        // give a page of 27 + 2 + 265 = 294 bytes.
        size_t body = 0;
        for (size_t s = 0; s < segments; ++s)
            body += page[kHeader + s];
        const size_t size = kHeader + segments + body;
        if (pos + size > bytes.size()) return false;
        Put32(page + 14, serial);
        // The sum is taken with its own field zeroed and must cover the new serial, so this order
        // matters.
        Put32(page + 22, 0);
        Put32(page + 22, OggCrc(page, size));
        pos += size;
    }
    // A tail shorter than a header ends the loop and is rejected here.
    if (pos != bytes.size()) return false;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

} // namespace synth
