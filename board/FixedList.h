#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <type_traits>

namespace board {

// A list with room for at most N entries, kept inside the object: the board's rules
// fill these on every check and search without touching the heap. The room is left
// unset until an entry is written, and copies take only the entries there are: a
// search fills a few of its dozens of places, and the bot runs thousands a day.
template <class T, std::size_t N>
class FixedList {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);

  public:
    FixedList() = default;
    FixedList(const FixedList& other) : size_(other.size_) {
        std::copy_n(other.begin(), size_, room_.entries.data());
    }
    FixedList& operator=(const FixedList& other) {
        size_ = other.size_;
        std::copy_n(other.begin(), size_, room_.entries.data());
        return *this;
    }

    void push_back(const T& value) {
        assert(size_ < N);
        room_.entries[size_++] = value;
    }
    void clear() { size_ = 0; }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    static constexpr std::size_t capacity() { return N; }

    const T& operator[](std::size_t i) const { return room_.entries[i]; }
    const T* begin() const { return room_.entries.data(); }
    const T* end() const { return room_.entries.data() + size_; }

    friend bool operator==(const FixedList& a, const FixedList& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

  private:
    // A union, so that making the list constructs none of its entries.
    union Room {
        Room() {}
        std::array<T, N> entries;
    };
    Room room_;
    std::size_t size_ = 0;
};

}  // namespace board
