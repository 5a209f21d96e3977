#pragma once

#include "platform/peers/GroupNotice.h"

namespace qor {
class EventDispatcher;
class LocalNet;
} // namespace qor

/// Where the terminal hears that the kitchen has finished one of its orders.
namespace qor::MulticastProvider {

/// An order-finished message that a neighbour sent to this device and the logged-in waiter is added to
/// `messages`, acknowledged through `group` and announced on `app` as LocalNetEvent::OnNewMessageForMe.
/// Every other notice is left alone.
void HandleMulticastMessage(const GroupNotice &notice, List &messages, LocalNet &group, EventDispatcher &app);

/// Does nothing: this terminal is no kitchen display.
void KitchenDisplay_NewOrder(const Value &record);

} // namespace qor::MulticastProvider
