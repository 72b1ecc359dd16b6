#pragma once

#include <array>
#include <cassert>
#include <cstddef>

namespace board {

// A list with room for at most N entries, kept inside the object: the board's rules
// fill these on every check and search without touching the heap.
template <class T, std::size_t N>
class FixedList {
  public:
    void push_back(const T& value) {
        assert(size_ < N);
        entries_[size_++] = value;
    }
    void clear() { size_ = 0; }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    static constexpr std::size_t capacity() { return N; }

    const T& operator[](std::size_t i) const { return entries_[i]; }
    const T* begin() const { return entries_.data(); }
    const T* end() const { return entries_.data() + size_; }

    friend bool operator==(const FixedList& a, const FixedList& b) {
        if (a.size_ != b.size_) return false;
        for (std::size_t i = 0; i < a.size_; ++i) {
            if (!(a.entries_[i] == b.entries_[i])) return false;
        }
        return true;
    }

  private:
    std::array<T, N> entries_{};
    std::size_t size_ = 0;
};

}  // namespace board
