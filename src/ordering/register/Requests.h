#pragma once

#include "model/order/Article.h"
#include "model/order/Order.h"

namespace qor {
class QORRodod;
}

/// The data of the order requests. Each holds copies, so it stays as it was built whatever happens next.
namespace qor::ordering {

/// Where an order is to be saved.
struct SaveTarget {
    /// Aims at the place and the own name that the order has now.
    explicit SaveTarget(const Order &order);

    /// The text of the name field.
    QString name;
    /// The position's name while that field is empty; by default the language's "New table".
    QString nameWhenEmpty;
    /// The chosen position record; absent when none is chosen.
    Value row;
    /// The place that counts while no row is chosen, and the name under which it does:
    /// another name in the field means a new position.
    Id position_id;
    Text positionName;
};

/// An amount as an invoice request carries it.
struct Amount {
    Value price;
    Value price_f;
};

/// Both as the plain text of the total, as the order's header holds it.
Amount headerAmount(const Lines &lines);
/// The total in the country's price form and as a number, for the lines split off to the right.
Amount splitOffAmount(const Lines &lines);

Record saveRequest(const QORRodod &app, const SaveTarget &target);

/// For lines of the current order; carries its whole change list.
Record invoiceRequest(const QORRodod &app, const Lines &lines, const Amount &amount, Id payment_id);

/// For an order that is paid as the register holds it, without being opened here.
Record positionInvoiceRequest(const QORRodod &app, const Record &position, const Lines &lines, Id payment_id);

Record cancelRequest(const Order &order, const std::vector<Article> &changes);
Record openRequest(const Record &position);
Record linesRequest(const Record &position);
Record positionsRequest();

} // namespace qor::ordering
