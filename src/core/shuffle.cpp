#include "core/shuffle.h"

#include <numeric>
#include <utility>

std::vector<std::size_t> shuffledOrder(std::size_t count, std::mt19937_64& engine) {
    std::vector<std::size_t> order(count);
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Position i takes a uniform pick among the indexes not placed yet (positions i..count-1).
    for (std::size_t i = 0; i + 1 < count; ++i) {
        std::uniform_int_distribution<std::size_t> pick(i, count - 1);
        std::swap(order[i], order[pick(engine)]);
    }
    return order;
}

std::mt19937_64 freshShuffleEngine() {
    std::random_device device;
    std::seed_seq seed{device(), device(), device(), device()};
    return std::mt19937_64(seed);
}
