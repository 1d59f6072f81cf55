// A list that one thread appends to while other threads already use the
// items it holds: items never move, so a reader needs no lock, only to have
// learnt of an item's index through a release/acquire pair after the writer
// appended it (as RunAsProduced publishes them).
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <memory>
#include <utility>

namespace cli {

template <class T>
class TGrowingList {
public:
    // Only the writing thread grows the list and asks its size. New items
    // are default-constructed.
    void GrowTo(size_t size)
    {
        for (; FSize < size; ++FSize) {
            const size_t segment = Place(FSize).first;
            if (!FSegments[segment])
                FSegments[segment] = std::make_unique<T[]>(FirstSegment << segment);
        }
    }
    T& Append(T item)
    {
        GrowTo(FSize + 1);
        T& last = (*this)[FSize - 1];
        last = std::move(item);
        return last;
    }
    size_t Size() const { return FSize; }

    T& operator[](size_t index)
    {
        const auto [segment, offset] = Place(index);
        return FSegments[segment][offset];
    }
    const T& operator[](size_t index) const
    {
        const auto [segment, offset] = Place(index);
        return FSegments[segment][offset];
    }

private:
    // Segment s holds FirstSegment << s items and starts at item
    // FirstSegment * (2^s - 1): each is as large as all before it together.
    static constexpr size_t FirstSegment = 256;
    static std::pair<size_t, size_t> Place(size_t index)
    {
        const size_t segment = static_cast<size_t>(std::bit_width(index / FirstSegment + 1)) - 1;
        return {segment, index - FirstSegment * ((size_t{1} << segment) - 1)};
    }

    std::array<std::unique_ptr<T[]>, 48> FSegments;
    size_t FSize = 0;
};

}  // namespace cli
