#pragma once

#include "platform/value/Value.h"

#include <memory>
#include <optional>

namespace qor::ordering {

/// What is worked out from a list once and kept until the list changes, for the list that was asked last.
/// The list's own listener owns it, so the two go together.
template <class Derived, class Make>
const Derived &cachedFor(const List &list, Make make)
{
    struct Cache {
        const void *list;
        std::optional<Derived> derived;
    };
    static std::weak_ptr<Cache> latest;
    auto cache = latest.lock();
    if (!cache || cache->list != list.identity()) {
        latest = cache = std::make_shared<Cache>(Cache{list.identity(), {}});
        list.onChanged([cache] { cache->derived.reset(); }).detach();
    }
    return cache->derived ? *cache->derived : cache->derived.emplace(make());
}

} // namespace qor::ordering
