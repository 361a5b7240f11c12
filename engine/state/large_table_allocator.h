// An allocator for the engine's largest tables (the ladder index, the flow
// map's arrays): blocks of a few megabytes and more are asked to be backed
// by huge pages, so walks across them miss the address cache far less often.
#pragma once

#include <sys/mman.h>

#include <cstddef>
#include <cstdlib>
#include <new>

namespace tr10::state {

template <class T>
class LargeTableAllocator {
public:
    using value_type = T;

    LargeTableAllocator() = default;
    template <class Other>
    LargeTableAllocator(const LargeTableAllocator<Other>&) {}

    T* allocate(size_t count) {
        if (count > static_cast<size_t>(-1) / sizeof(T)) throw std::bad_alloc();
        const size_t bytes = count * sizeof(T);
        if (bytes < kHugePage) return static_cast<T*>(::operator new(bytes));
        void* block = std::aligned_alloc(kHugePage, (bytes + kHugePage - 1) / kHugePage * kHugePage);
        if (!block) throw std::bad_alloc();
        madvise(block, bytes, MADV_HUGEPAGE);  // a hint: without huge pages the table works the same
        return static_cast<T*>(block);
    }

    void deallocate(T* block, size_t count) {
        if (count * sizeof(T) < kHugePage) ::operator delete(block);
        else std::free(block);
    }

    template <class Other>
    bool operator==(const LargeTableAllocator<Other>&) const {
        return true;
    }

private:
    static constexpr size_t kHugePage = size_t{2} << 20;
};

} // namespace tr10::state
