#pragma once

namespace qor {
class QORRodod;
}

/// The order whose last cancel reached the register without a reply that says how far it got. Sent again
/// unasked, the cancel would carry the kitchen's entries a second time; only the waiter, having looked at the
/// register, sends it.
namespace qor::ordering {

/// Remembers the current order, as it stands, as the one in doubt.
void noteCancelInDoubt(const QORRodod &app);

/// A new cancel goes out: whatever was in doubt before is asked again.
void forgetCancelInDoubt();

/// Whether the current order is the one whose last cancel was left in doubt.
bool isCancelInDoubt(const QORRodod &app);

/// For a line about to go onto the order. An order left without lines by a cancel in doubt is let go, its
/// header and the kitchen entries that went out with that cancel, so that the line starts a new local order:
/// kept, the order's next save or payment would carry the cancel once more. Where the register carried the
/// cancel out, its books and the kitchen already agree; where it did not, a stored order still holds its
/// lines, and the waiter, told to look there, opens that table again, while what the kitchen makes of an
/// order the register never stored is the waiter's to settle at the register.
void startAfterCancelInDoubt(QORRodod &app);

} // namespace qor::ordering
