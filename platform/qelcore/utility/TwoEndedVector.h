#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <type_traits>
#include <utility>

namespace qelcore::utility {

/// A sequence of plain values, such as pointers, with room kept at both ends. Adding or removing a value
/// costs amortised O(1) at either end, and elsewhere moves the values on the nearer side. It takes no more
/// memory than a vector.
template <typename T>
class TwoEndedVector {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    TwoEndedVector() = default;
    TwoEndedVector(TwoEndedVector&& other) noexcept { Swap(other); }
    TwoEndedVector& operator=(TwoEndedVector&& other) noexcept
    {
        TwoEndedVector(std::move(other)).Swap(*this);
        return *this;
    }

    const T* begin() const { return mSlots.get() + mFront; }
    const T* end() const { return begin() + mSize; }
    std::size_t size() const { return mSize; }
    bool empty() const { return mSize == 0; }
    const T& operator[](std::size_t index) const { return begin()[index]; }
    const T& back() const { return end()[-1]; }
    operator std::span<const T>() const { return {begin(), mSize}; }

    /// An index beyond the end appends.
    void insert(std::size_t index, T value)
    {
        index = std::min<std::size_t>(index, mSize);
        const bool atFront = index < mSize - index;
        if (atFront ? mFront == 0 : mFront + mSize == mCapacity)
            MakeRoom(atFront);

        T* first = mSlots.get() + mFront;
        if (atFront) {
            std::copy(first, first + index, first - 1);
            --mFront;
        } else {
            std::copy_backward(first + index, first + mSize, first + mSize + 1);
        }
        mSlots[mFront + index] = value;
        ++mSize;
    }

    void erase(std::size_t index)
    {
        T* first = mSlots.get() + mFront;
        if (index < mSize - 1 - index) {
            std::copy_backward(first, first + index, first + index + 1);
            ++mFront;
        } else {
            std::copy(first + index + 1, first + mSize, first + index);
        }
        --mSize;
    }

private:
    static constexpr std::uint32_t kFirstRoom = 4;

    /// As much room as there are values, so that the cost of moving them is spread over as many additions.
    void MakeRoom(bool atFront)
    {
        const std::uint32_t room = std::max(mSize, kFirstRoom);
        auto grown = std::make_unique_for_overwrite<T[]>(mCapacity + room);
        const std::uint32_t front = atFront ? mFront + room : mFront;
        std::copy(begin(), end(), grown.get() + front);
        mSlots = std::move(grown);
        mFront = front;
        mCapacity += room;
    }

    void Swap(TwoEndedVector& other) noexcept
    {
        std::swap(mSlots, other.mSlots);
        std::swap(mFront, other.mFront);
        std::swap(mSize, other.mSize);
        std::swap(mCapacity, other.mCapacity);
    }

    std::unique_ptr<T[]> mSlots;
    std::uint32_t mFront = 0;
    std::uint32_t mSize = 0;
    std::uint32_t mCapacity = 0;
};

} // namespace qelcore::utility
