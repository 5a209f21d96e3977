/*
 * Up to 64 nested calls clear their values directly; a deeper one moves its values to the queue of
 * the outermost call, which drains it in a loop.
 */
#include "platform/value/Release.h"

namespace qor {

void releaseValues(Values &values)
{
    constexpr int deepest = 64;
    static thread_local int depth = 0;
    static thread_local std::vector<Values> *postponed = nullptr;

    if (depth >= deepest) {
        postponed->push_back(std::move(values));
        return;
    }

    std::vector<Values> queue;
    if (depth++ == 0)
        postponed = &queue;
    values.clear();
    while (!queue.empty()) {
        // Taken off the queue before it is destroyed, because its destruction may push more.
        const Values next = std::move(queue.back());
        queue.pop_back();
    }
    if (--depth == 0)
        postponed = nullptr;
}

} // namespace qor
