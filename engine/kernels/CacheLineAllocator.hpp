#pragma once

#include <cstddef>
#include <new>

// Allocates on 64-byte boundaries, so that packed blocks start on a cache line and the
// kernels' 512-bit loads never straddle two lines.
template <typename Element>
class CacheLineAllocator {
public:
    using value_type = Element;
    static constexpr std::align_val_t alignment{64};

    CacheLineAllocator() = default;
    template <typename Other>
    CacheLineAllocator(const CacheLineAllocator<Other>&) noexcept
    {
    }

    Element* allocate(std::size_t count)
    {
        return static_cast<Element*>(::operator new(count * sizeof(Element), alignment));
    }
    void deallocate(Element* element, std::size_t) noexcept { ::operator delete(element, alignment); }

    // Growth leaves new elements default-initialised: working space is always written before
    // it is read, so it pays no fill, and its pages are first touched by the thread that uses
    // them.
    template <typename Other>
    void construct(Other* place) noexcept
    {
        ::new (static_cast<void*>(place)) Other;
    }

    template <typename Other>
    bool operator==(const CacheLineAllocator<Other>&) const noexcept
    {
        return true;
    }
};
