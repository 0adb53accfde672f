#pragma once
// A ring over a copy of the items: Next() steps forward and wraps from the last item to the
// first, Previous() steps back and wraps from the first to the last. A new ring gives its first
// item on the first Next().
#include <stdexcept>
#include <vector>

template <class T>
class CircularArray {
public:
    explicit CircularArray(std::vector<T> items) : array(std::move(items)), count(static_cast<int>(array.size())) {}

    const T& Next() {
        RequireItems();
        index_ = (index_ + 1) % count;
        return array[static_cast<size_t>(index_)];
    }
    const T& Previous() {
        RequireItems();
        index_ = index_ <= 0 ? count - 1 : index_ - 1;
        return array[static_cast<size_t>(index_)];
    }
    int currentIndex() const { return index_; }

    std::vector<T> array;
    int count;

private:
    void RequireItems() const {
        if (count == 0) throw std::out_of_range("Index was outside the bounds of the array.");
    }
    int index_ = -1;
};
