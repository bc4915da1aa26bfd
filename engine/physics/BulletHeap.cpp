#include "engine/physics/BulletHeap.hpp"

#include <LinearMath/btAlignedAllocator.h>

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <mutex>

namespace eng::bullet_heap {
namespace {

constexpr size_t kGrain = 16;
constexpr size_t kClasses = 64; // small blocks up to 1 KiB
// Every block starts with a header of one grain holding its size class (0: a large block), which also
// keeps the payload 16-byte aligned as malloc's is.
constexpr size_t kHeader = kGrain;
constexpr size_t kLarge = 0;

struct FreeBlock {
    FreeBlock* next;
};

std::mutex g_lock;
std::array<FreeBlock*, kClasses + 1> g_free{};
std::atomic<uint64_t> g_heapBlocks{0};

void* Allocate(size_t size) {
    const size_t cls = (size + kGrain - 1) / kGrain;
    unsigned char* block = nullptr;
    if (cls >= 1 && cls <= kClasses) {
        {
            std::lock_guard<std::mutex> hold(g_lock);
            if (FreeBlock* f = g_free[cls]) {
                g_free[cls] = f->next;
                block = reinterpret_cast<unsigned char*>(f);
            }
        }
        if (!block) {
            block = static_cast<unsigned char*>(std::malloc(kHeader + cls * kGrain));
            if (!block) return nullptr;
            ++g_heapBlocks;
        }
        *reinterpret_cast<size_t*>(block) = cls;
    } else {
        block = static_cast<unsigned char*>(std::malloc(kHeader + size));
        if (!block) return nullptr;
        ++g_heapBlocks;
        *reinterpret_cast<size_t*>(block) = kLarge;
    }
    return block + kHeader;
}

void Release(void* p) {
    if (!p) return;
    unsigned char* block = static_cast<unsigned char*>(p) - kHeader;
    const size_t cls = *reinterpret_cast<size_t*>(block);
    if (cls == kLarge) {
        std::free(block);
        return;
    }
    std::lock_guard<std::mutex> hold(g_lock);
    FreeBlock* f = reinterpret_cast<FreeBlock*>(block);
    f->next = g_free[cls];
    g_free[cls] = f;
}

} // namespace

void Install() {
    static const bool installed = [] {
        btAlignedAllocSetCustom(Allocate, Release);
        return true;
    }();
    (void)installed;
}

// Before main as well: a shape made before the first world would otherwise come from the default heap
// and later be freed here.
const bool g_installedAtStart = (Install(), true);

uint64_t HeapBlocks() {
    return g_heapBlocks.load();
}

} // namespace eng::bullet_heap
