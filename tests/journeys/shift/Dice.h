#pragma once

#include <initializer_list>
#include <random>

namespace qor::test {

/// The same seed gives the same throws with any standard library, which the distributions do not promise.
class Dice {
public:
    explicit Dice(unsigned seed)
        : m_engine(seed)
    {
    }

    int below(std::size_t limit) { return int(m_engine() % limit); }
    bool percent(int chance) { return below(100) < chance; }

    template <typename T>
    T oneOf(std::initializer_list<T> choices)
    {
        return choices.begin()[below(choices.size())];
    }

private:
    std::mt19937 m_engine;
};

} // namespace qor::test
