#pragma once

#include "platform/core/WArrayReference.hpp"

#include <cstddef>
#include <utility>

// Handle to a shared, reference-counted block of elements. Copies share the block; a block is
// copied only when a handle that shares it hands out an element reference or its raw storage.
template <typename T>
class WArray {
public:
    WArray() = default;
    WArray(const WArray& other) : _block(other._block) { AddReference(_block); }
    WArray(WArray&& other) noexcept : _block(std::exchange(other._block, nullptr)) {}
    ~WArray() { Release(); }

    WArray& operator=(const WArray& other)
    {
        WArrayReference<T>* taken = other._block;
        AddReference(taken);
        Release();
        _block = taken;
        return *this;
    }

    WArray& operator=(WArray&& other) noexcept
    {
        std::swap(_block, other._block);
        return *this;
    }

    std::size_t Count() const { return _block ? _block->Count() : 0; }
    std::size_t Capacity() const { return _block ? _block->Capacity() : 0; }

    // An unshared block with room enough changes its count in place, keeping its capacity;
    // otherwise a new block of exactly n elements takes over the leading ones of the old block.
    void SetCount(std::size_t n)
    {
        if (!SetCountInPlace(n))
            Replace(new WArrayReference<T>(n, n, _block));
    }

    // Like SetCount, but a new block takes nothing over: its elements are the caller's to write
    // before any is read. Bulk storage that is about to be written in full pays no fill.
    void SetCountForOverwrite(std::size_t n)
    {
        if (!SetCountInPlace(n))
            Replace(new WArrayReference<T>(n, typename WArrayReference<T>::ForOverwrite{}));
    }

    // Element k of the block, made private first; positions outside the block reach one
    // scratch element shared by every array, whose value means nothing.
    T& operator[](std::ptrdiff_t k)
    {
        if (!_block || k < 0 || static_cast<std::size_t>(k) >= _block->Count())
            return scratch;
        Unshare();
        return _block->Data()[k];
    }

    // The contiguous elements after making the block private; null when there is no block.
    T* UniqueData()
    {
        Unshare();
        return _block ? _block->Data() : nullptr;
    }

    // Read-only view of the contiguous elements, shared or not; null when there is no block.
    const T* Data() const { return _block ? _block->Data() : nullptr; }

private:
    // Changes the count of an unshared block with room enough; reports whether it could.
    bool SetCountInPlace(std::size_t n)
    {
        if (!_block || _block->IsShared() || _block->Capacity() < n)
            return false;
        _block->SetCountInPlace(n);
        return true;
    }

    static void AddReference(WArrayReference<T>* reference)
    {
        if (reference)
            reference->AddReference();
    }

    void Release()
    {
        if (_block && _block->RemoveReference())
            Free(_block);
        _block = nullptr;
    }

    // Out of line: inlined, it makes GCC warn of a use after free wherever a handle that may
    // share the block is used after another one was released.
    [[gnu::noinline]] static void Free(WArrayReference<T>* reference) { delete reference; }

    void Unshare()
    {
        if (_block && _block->IsShared())
            Replace(new WArrayReference<T>(_block->Capacity(), _block->Count(), _block));
    }

    void Replace(WArrayReference<T>* fresh)
    {
        Release();
        _block = fresh;
    }

    inline static T scratch{};

    WArrayReference<T>* _block = nullptr;
};
