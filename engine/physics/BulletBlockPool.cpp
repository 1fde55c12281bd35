#include "engine/physics/BulletBlockPool.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <mutex>

#include <LinearMath/btAlignedAllocator.h>

namespace engine::bullet {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

/// Every block starts with this much room for its header, which keeps the block after it
/// aligned as Bullet asks (16 bytes, for its vector types).
constexpr std::size_t kHeader = 16;
constexpr std::size_t kAlignment = 16;
/// Sizes up to this go in steps of kStep, larger ones by powers of two up to 16 MB;
/// anything larger, or more strictly aligned, comes from the heap each time.
constexpr std::size_t kStep = 16;
constexpr std::size_t kSmallLimit = 1024;
constexpr std::size_t kSmallClasses = kSmallLimit / kStep;
constexpr int kLargeClasses = 14;  ///< 2 KB .. 16 MB
constexpr std::size_t kClasses = kSmallClasses + kLargeClasses;
constexpr std::uint32_t kUnpooled = 0xFFFFFFFFu;

struct Header {
    std::uint32_t sizeClass;
    std::uint32_t offset;  ///< from the start of what the heap gave to the block
};
static_assert(sizeof(Header) <= kHeader);

struct FreeBlock {
    FreeBlock* next;
};

std::mutex gLock;
std::array<FreeBlock*, kClasses> gFree{};
std::array<std::size_t, kClasses> gFreeCount{};
/// Blocks set aside for objects made ready but not yet in the world: a scene that is loaded
/// again finds its predecessor's blocks on the lists and takes no more from the heap.
std::array<std::size_t, kClasses> gPromised{};
std::atomic<std::size_t> gHeapBlocks{0};

std::uint32_t ClassOf(std::size_t size) {
    if (size <= kStep) return 0;
    if (size <= kSmallLimit) return static_cast<std::uint32_t>((size + kStep - 1) / kStep - 1);
    std::size_t capacity = 2 * kSmallLimit;
    for (int large = 0; large < kLargeClasses; ++large, capacity *= 2) {
        if (size <= capacity) return static_cast<std::uint32_t>(kSmallClasses + large);
    }
    return kUnpooled;
}

std::size_t CapacityOf(std::uint32_t sizeClass) {
    if (sizeClass < kSmallClasses) return (sizeClass + 1) * kStep;
    return (2 * kSmallLimit) << (sizeClass - kSmallClasses);
}

Header& HeaderOf(void* block) {
    return *reinterpret_cast<Header*>(static_cast<unsigned char*>(block) - kHeader);
}

void* FromHeap(std::size_t size, std::size_t alignment, std::uint32_t sizeClass) {
    ++gHeapBlocks;
    const std::size_t header = alignment > kHeader ? alignment : kHeader;
    const std::size_t total = (header + size + alignment - 1) / alignment * alignment;
    auto* raw = static_cast<unsigned char*>(std::aligned_alloc(alignment, total));
    if (!raw) return nullptr;
    void* block = raw + header;
    HeaderOf(block) = {sizeClass, static_cast<std::uint32_t>(header)};
    return block;
}

void* Allocate(std::size_t size, int alignment) {
    const auto align = static_cast<std::size_t>(alignment > 0 ? alignment : 1);
    const std::uint32_t sizeClass = align <= kAlignment ? ClassOf(size) : kUnpooled;
    if (sizeClass == kUnpooled)
        return FromHeap(size, align < kAlignment ? kAlignment : align, kUnpooled);
    {
        const std::lock_guard<std::mutex> hold(gLock);
        if (FreeBlock* block = gFree[sizeClass]) {
            gFree[sizeClass] = block->next;
            --gFreeCount[sizeClass];
            return block;
        }
    }
    return FromHeap(CapacityOf(sizeClass), kAlignment, sizeClass);
}

void Free(void* block) {
    if (!block) return;
    const Header header = HeaderOf(block);
    if (header.sizeClass == kUnpooled) {
        std::free(static_cast<unsigned char*>(block) - header.offset);
        return;
    }
    const std::lock_guard<std::mutex> hold(gLock);
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = gFree[header.sizeClass];
    gFree[header.sizeClass] = freed;
    ++gFreeCount[header.sizeClass];
}

}  // namespace

void ReserveBlocks(std::size_t size, std::size_t count) {
    const std::uint32_t sizeClass = ClassOf(size);
    if (!kPooled || sizeClass == kUnpooled) return;
    std::size_t missing = 0;
    {
        const std::lock_guard<std::mutex> hold(gLock);
        gPromised[sizeClass] += count;
        if (gPromised[sizeClass] > gFreeCount[sizeClass])
            missing = gPromised[sizeClass] - gFreeCount[sizeClass];
    }
    for (std::size_t i = 0; i < missing; ++i) {
        void* block = FromHeap(CapacityOf(sizeClass), kAlignment, sizeClass);
        if (!block) return;
        Free(block);
    }
}

void ReleaseBlocks(std::size_t size, std::size_t count) {
    const std::uint32_t sizeClass = ClassOf(size);
    if (!kPooled || sizeClass == kUnpooled) return;
    const std::lock_guard<std::mutex> hold(gLock);
    gPromised[sizeClass] -= std::min(count, gPromised[sizeClass]);
}

void UseBlockPool() {
    static const bool installed = [] {
        if (kPooled) btAlignedAllocSetCustomAligned(&Allocate, &Free);
        return kPooled;
    }();
    (void)installed;
}

bool BlockPoolInUse() {
    return kPooled;
}

std::size_t HeapBlocksTaken() {
    return gHeapBlocks.load(std::memory_order_relaxed);
}

}  // namespace engine::bullet
