#include "engine/core/RoutineFramePool.h"

#include <array>
#include <new>

namespace engine {
namespace {

constexpr std::size_t kGranule = 64;
constexpr std::size_t kClasses = 64;  // frames up to 4 KiB are pooled

struct FreeBlock {
    FreeBlock* next;
};

std::array<FreeBlock*, kClasses>& FreeLists() {
    static std::array<FreeBlock*, kClasses> lists{};
    return lists;
}

std::size_t ClassOf(std::size_t size) {
    return (size + kGranule - 1) / kGranule;
}

}  // namespace

void* RoutineFramePool::Allocate(std::size_t size) {
    const std::size_t sizeClass = ClassOf(size);
    if (sizeClass >= kClasses) return ::operator new(size);
    FreeBlock*& head = FreeLists()[sizeClass];
    if (head) {
        FreeBlock* block = head;
        head = block->next;
        return block;
    }
    return ::operator new(sizeClass* kGranule);
}

void RoutineFramePool::Release(void* block, std::size_t size) {
    const std::size_t sizeClass = ClassOf(size);
    if (sizeClass >= kClasses) {
        ::operator delete(block);
        return;
    }
    FreeBlock*& head = FreeLists()[sizeClass];
    head = new (block) FreeBlock{head};
}

}  // namespace engine
