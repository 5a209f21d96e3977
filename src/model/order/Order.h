#pragma once

#include "model/ColorArray.h"
#include "platform/value/Numbers.h"
#include "platform/value/Value.h"

namespace qor {

/// The header of an order. A fresh one is the local order, which the register has never seen.
struct Order {
    Text name;
    Text price;
    Id customer_id = 0;
    Id position_id = 0;
    Id invoice_id = 0; ///< Above 0 once the register has stored the order.
    double discount = numbers::NaN; ///< Percent. Not-a-number reads as no discount.
    Text registration_app_uid;
    bool isLocalOrder = true;
    Text app_name = "";
    Id cinvoice_id = 0;
    Text customer_name = "";
    int invoice_status = 1;
    Text timestamp = "";
    Id user_id = 0;
    Text user_name = "";
    unsigned color = ColorArray::waiterColor(0);
    /// Not part of its record: what the terminal that saved it showed for an order without a name.
    Text loc_name;

    /// The header of an order that is taken from the register.
    static Order fromPosition(const Value &position, QAnyStringView priceKey = u"price");

    Record toRecord() const;
};

} // namespace qor
