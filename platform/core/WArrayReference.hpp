#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>

// One reference-counted block of elements: its capacity is fixed when it is made, its count may
// shrink and grow again within that capacity. The counter is a plain one: blocks are used on one
// thread only.
template <typename T>
class WArrayReference {
public:
    // A block of the given capacity and count whose elements are the first min(capacity,
    // source capacity) elements of source (none when source is null), the rest value-initialised.
    WArrayReference(std::size_t capacity, std::size_t count, const WArrayReference* source)
        : elements(std::make_unique_for_overwrite<T[]>(capacity)), capacity(capacity), count(count)
    {
        const std::size_t copied = source ? std::min(capacity, source->capacity) : 0;
        std::copy_n(source ? source->elements.get() : nullptr, copied, elements.get());
        std::fill(elements.get() + copied, elements.get() + capacity, T{});
    }

    // A block of n elements whose values are left for its owner to write before any is read.
    struct ForOverwrite {};
    WArrayReference(std::size_t n, ForOverwrite)
        : elements(std::make_unique_for_overwrite<T[]>(n)), capacity(n), count(n)
    {
    }

    WArrayReference(const WArrayReference&) = delete;
    WArrayReference& operator=(const WArrayReference&) = delete;

    T* Data() { return elements.get(); }
    const T* Data() const { return elements.get(); }
    std::size_t Capacity() const { return capacity; }
    std::size_t Count() const { return count; }
    void SetCountInPlace(std::size_t n) { count = n; }

    bool IsShared() const { return references > 1; }
    void AddReference() { ++references; }
    // Drops one reference and reports whether it was the last.
    bool RemoveReference() { return --references == 0; }

private:
    std::unique_ptr<T[]> elements;
    std::size_t capacity;
    std::size_t count;
    std::size_t references = 1;
};
