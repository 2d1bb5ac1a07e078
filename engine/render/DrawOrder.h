#pragma once

#include <cstddef>
#include <vector>

namespace Zundrel::Engine {

// Sorts by key in place, equal keys keeping their order (hierarchy order), without the buffer
// std::stable_sort takes each call: a frame sorts a handful of cameras or canvases.
template <class T, class KeyOf>
void StableSortByKey(std::vector<T>& items, KeyOf keyOf) {
    for (size_t i = 1; i < items.size(); ++i) {
        T item = items[i];
        size_t j = i;
        for (; j > 0 && keyOf(items[j - 1]) > keyOf(item); --j) {
            items[j] = items[j - 1];
        }
        items[j] = item;
    }
}

}  // namespace Zundrel::Engine
