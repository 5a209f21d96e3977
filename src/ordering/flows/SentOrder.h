#pragma once

#include "model/order/Article.h"
#include "model/order/Order.h"

namespace qor {
class QORRodod;
}

namespace qor::ordering {

/// The current order as it stood when a save, payment or cancel went out. The waiter can tap the wait away
/// and work on, so the reply may only take out of the order what was really sent.
class SentOrder {
public:
    explicit SentOrder(const QORRodod &app);

    /// The register has carried the request out. What was added since stays, for the kitchen too: with the
    /// unpaid lines of a split bill under the same header, else as a new local order.
    void settle(QORRodod &app, const Lines &unpaid = {}) const;

    /// The register may or may not have carried the request out (see OrderInDoubt.h).
    void leaveInDoubt() const;

private:
    Lines addedSince(const Lines &present) const;

    Order m_header;
    Lines m_lines;
};

} // namespace qor::ordering
