#pragma once

#include "platform/core/WArrayReference.hpp"

#include <cstddef>
#include <utility>

// Handle to a shared, reference-counted block of elements. Copies share the block; a block is
// copied only when a handle that shares it hands out an element reference or its raw storage.
template <typename T>
class WArray
{
public:
    WArray() = default;
    WArray(const WArray& other) : block(other.block) { AddReference(block); }
    WArray(WArray&& other) noexcept : block(std::exchange(other.block, nullptr)) {}
    ~WArray() { Release(); }

    WArray& operator=(const WArray& other)
    {
        WArrayReference<T>* taken = other.block;
        AddReference(taken);
        Release();
        block = taken;
        return *this;
    }

    WArray& operator=(WArray&& other) noexcept
    {
        std::swap(block, other.block);
        return *this;
    }

    std::size_t Count() const { return block ? block->Count() : 0; }
    std::size_t Capacity() const { return block ? block->Capacity() : 0; }

    // An unshared block with room enough changes its count in place, keeping its capacity;
    // otherwise a new block of exactly n elements takes over the leading ones of the old block.
    void SetCount(std::size_t n)
    {
        if (block && !block->IsShared() && block->Capacity() >= n) {
            block->SetCountInPlace(n);
            return;
        }
        Replace(new WArrayReference<T>(n, n, block));
    }

    // Element k of the block, made private first; positions outside the block reach one
    // scratch element shared by every array, whose value means nothing.
    T& operator[](std::ptrdiff_t k)
    {
        if (!block || k < 0 || static_cast<std::size_t>(k) >= block->Count())
            return scratch;
        Unshare();
        return block->Data()[k];
    }

    // The contiguous elements after making the block private; null when there is no block.
    T* UniqueData()
    {
        Unshare();
        return block ? block->Data() : nullptr;
    }

    // Read-only view of the contiguous elements, shared or not; null when there is no block.
    const T* Data() const { return block ? block->Data() : nullptr; }

private:
    static void AddReference(WArrayReference<T>* reference)
    {
        if (reference)
            reference->AddReference();
    }

    void Release()
    {
        if (block && block->RemoveReference())
            Free(block);
        block = nullptr;
    }

    // Out of line: inlined, it makes GCC warn of a use after free wherever a handle that may
    // share the block is used after another one was released.
    [[gnu::noinline]] static void Free(WArrayReference<T>* reference) { delete reference; }

    void Unshare()
    {
        if (block && block->IsShared())
            Replace(new WArrayReference<T>(block->Capacity(), block->Count(), block));
    }

    void Replace(WArrayReference<T>* fresh)
    {
        Release();
        block = fresh;
    }

    inline static T scratch{};

    WArrayReference<T>* block = nullptr;
};
