#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <random>
#include <utility>
#include <vector>

namespace Twins {

// Draws the same numbers everywhere. The standard fixes the engine's output, but not what its distributions
// and std::shuffle make of it.
class CRandom {
public:
    explicit CRandom(uint32_t seed) : m_Engine(seed) {}

    uint32_t Word() { return m_Engine(); }
    int Below(int limit) { return Word() % limit; }
    int Between(int first, int last) { return first + Below(last - first + 1); }
    bool OneIn(int count) { return Below(count) == 0; }

    const auto& Pick(const auto& items) { return items[Below(std::size(items))]; }

    template <typename T>
    T Pick(std::initializer_list<T> items)
    {
        return items.begin()[Below(items.size())];
    }

    template <typename T>
    void Shuffle(std::vector<T>& items)
    {
        for (int count = items.size(); count > 1; --count)
            std::swap(items[count - 1], items[Below(count)]);
    }

private:
    std::mt19937 m_Engine{};
};

} // namespace Twins
