#pragma once

#include "platform/peers/GroupNotice.h"

#include <QtGlobal>

namespace qor {
class EventDispatcher;
class LocalNet;
} // namespace qor

/// Where the terminal hears that the kitchen has finished one of its orders.
namespace qor::MulticastProvider {

/// The most messages kept. Whoever in the group has heard a finished order can send any number more for the
/// same device and waiter; the oldest goes first. Each holds its texts as the message list shows them.
constexpr qsizetype MostMessages = 100;

/// An order-finished message that a neighbour sent to this device and the logged-in waiter is added to
/// `messages`, its texts as the screens show them, acknowledged through `group` and announced on `app` as
/// LocalNetEvent::OnNewMessageForMe. Every other notice is left alone.
void HandleMulticastMessage(const GroupNotice &notice, List &messages, LocalNet &group, EventDispatcher &app);

/// Does nothing: this terminal is no kitchen display.
void KitchenDisplay_NewOrder(const Value &record);

} // namespace qor::MulticastProvider
