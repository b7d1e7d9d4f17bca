/*
 * Lets Detour's tile cache pack and unpack its layers with LZ4, turning LZ4's returned sizes into
 * Detour's status codes.
 */
#pragma once

#include <DetourTileCacheBuilder.h>
#include <lz4.h>

namespace corvadine {

struct Lz4Compressor final : dtTileCacheCompressor {
    int maxCompressedSize(int size) override { return LZ4_compressBound(size); }

    dtStatus compress(const unsigned char* from, int size, unsigned char* to, int capacity, int* written) override {
        *written =
            LZ4_compress_default(reinterpret_cast<const char*>(from), reinterpret_cast<char*>(to), size, capacity);
        // LZ4 returns 0 when the result does not fit the capacity.
        return *written > 0 ? DT_SUCCESS : DT_FAILURE;
    }

    dtStatus decompress(const unsigned char* from, int size, unsigned char* to, int capacity, int* written) override {
        *written =
            LZ4_decompress_safe(reinterpret_cast<const char*>(from), reinterpret_cast<char*>(to), size, capacity);
        // Malformed input gives a negative number, whereas 0 is a valid empty result.
        return *written >= 0 ? DT_SUCCESS : DT_FAILURE;
    }
};

}  // namespace corvadine
