/*
 * Builds the records that save, invoice, cancel, open and list orders. Save and invoice requests
 * share positionHeader(), which settles the name, the customer and the optional second price; both
 * kinds of invoice then meet in invoice(), which adds the lines, the payment and the printer. The
 * rest are small records put together directly. User data and the IUID are read from AppVars while
 * a request is built, so they must be set before that.
 */
#include "ordering/register/Requests.h"

#include "model/formats/Localization.h"
#include "model/functions/Collections.h"
#include "model/order/PositionName.h"
#include "ordering/order/Amounts.h"
#include "ordering/order/Rights.h"
#include "ordering/order/Totals.h"
#include "services/language/Lang.h"
#include "shell/QORRodod.h"

namespace qor::ordering {
namespace {

/// The register expects this value with every invoice from a terminal.
constexpr int printRemote = 46;

const Value &user(QAnyStringView key)
{
    return AppVars::CurrentUser[key];
}

QString newOrderName()
{
    return Lang::inputBoxes("inp_new_order");
}

/// What differs between the position headers of the requests.
struct Position {
    Value invoice_id;
    QString name; ///< As the waiter knows it; may be empty.
    // Goes out as the name when `name` is empty: a save gives the target's text here, an invoice
    // AppVars::SafeString.
    QString nameWhenEmpty;
    // May be negative; positionHeader() sends 0 then.
    Id customer_id;
    // The form is the caller's choice: localized or plain text, or a number. The header takes it
    // as it is.
    Value price;
    Value price_f; ///< Absent in a save.
    bool isLocalOrder;
    // Only positionInvoiceRequest() sets this.
    bool takeOver = false;
};

/// A key that this kind of request does not have is left out.
Record withoutAbsent(Record record, QAnyStringView key)
{
    if (record[key].isAbsent())
        record.remove(key);
    return record;
}

Record positionHeader(const Position &position)
{
    // With an empty name, `name` becomes nameWhenEmpty and loc_name the language's text for a new
    // order. With "Bar", both become "Bar".
    const bool named = !position.name.isEmpty();
    // The register keeps a placeholder name as it is, but loc_name is what every screen shows for it.
    const bool ownName = named && position.name != AppVars::SafeString;
    const Record header{
        {"invoice_id", position.invoice_id},
        {"timestamp", nullptr},
        {"name", named ? position.name : position.nameWhenEmpty},
        {"user_name", user("name")},
        {"customer_id", std::max(position.customer_id, Id{0})},
        {"customer_name", nullptr},
        {"price", position.price},
        {"user_id", user("user_id")},
        {"loc_name", ownName ? position.name : newOrderName()},
        {"loc_timestamp", Localization::LocalDate({}, true, false)},
        {"price_f", position.price_f},
        {"takeOver", position.takeOver},
        {"invoice_status", nullptr},
        {"isLocalOrder", position.isLocalOrder},
    };
    // A save never sets price_f, so its header goes out without that key.
    return withoutAbsent(header, "price_f");
}

Record invoice(const QORRodod &app, const Position &position, const Value &position_id, const Lines &lines,
               const Value &changes, Id payment_id)
{
    // Built first because the request takes customer_id from it; both places then hold the same
    // value, with a negative id already turned into 0.
    const Record header = positionHeader(position);
    // Has to come before toRecords(lines) below, so that the records are made from lines that have
    // been through it with the IUID the request carries.
    QORRodod::UpdateArticlesUID(lines, AppVars::IUID);
    const Record request{
        {"position", header},
        {"position_id", position_id},
        {"articles", toRecords(lines)},
        {"articles_changed", changes},
        {"user_id", user("user_id")},
        {"user_ident", user("user_ident")},
        {"price", position.price},
        {"price_f", position.price_f},
        {"customer_id", header["customer_id"]},
        {"IUID", AppVars::IUID},
        {"payment_id", payment_id},
        {"print_remote", printRemote},
        {"printer", AppFunctions::CloneObject(app.printerSelected.value_or(Record()))},
    };
    // positionInvoiceRequest() passes no change list, and its request then lacks the key
    // altogether instead of holding an empty value.
    return withoutAbsent(request, "articles_changed");
}

// A chosen row wins whatever the name field says. For an order at position 7 named "Bar", no row
// and "Bar" give 7, no row and "Bar 2" give 0 for a new position, and a row with position_id 12
// gives 12. A row whose id is 0 falls back to the target's own place.
Id positionIdOf(const SaveTarget &target)
{
    if (target.row.isNothing() && Text(target.name) != target.positionName)
        return 0;
    const Id chosen = target.row["position_id"].toId();
    return chosen != 0 ? chosen : std::max(target.position_id, Id{0});
}

} // namespace

// An absent order name is carried into positionName as absent, while a present name that is not
// the order's own becomes empty text. positionIdOf() compares the name field with exactly this
// value.
SaveTarget::SaveTarget(const Order &order)
    : name(ownName(order))
    , nameWhenEmpty(newOrderName())
    , position_id(order.position_id)
    // One saved without a name keeps its place as long as the field stays empty.
    , positionName(hasOwnName(order) || order.name.isAbsent() ? order.name : Text(QString()))
{
}

Amount headerAmount(const Lines &lines)
{
    const QString text = numbers::toText(totalOf(lines));
    return {text, text};
}

Amount splitOffAmount(const Lines &lines)
{
    const double total = totalOf(lines);
    return {Localization::LocalPrice(total), total};
}

Record saveRequest(const QORRodod &app, const SaveTarget &target)
{
    const Order &order = app.OrderDetails;
    // A negative id is sent as 0, here and as the fallback for selected_invoice_id.
    const Id invoice_id = std::max(order.invoice_id, Id{0});
    Record header = positionHeader({
        .invoice_id = invoice_id,
        .name = target.name,
        .nameWhenEmpty = target.nameWhenEmpty,
        .customer_id = order.customer_id,
        .price = Localization::LocalDecimal(totalOf(app.OrderArticles)),
        .isLocalOrder = order.isLocalOrder,
    });
    // If order 15 is saved onto a row that holds invoice 22, invoice_id stays 15 and
    // selected_invoice_id becomes 22. Without an id in the row, both are 15.
    const Id chosenOrder = target.row["invoice_id"].toId();
    header.set("selected_invoice_id", chosenOrder != 0 ? chosenOrder : invoice_id);

    // The total appears twice in different forms: through LocalDecimal in the header, and as the
    // plain text of headerAmount() here.
    return {
        {"position", header},
        {"position_id", positionIdOf(target)},
        {"articles", toRecords(app.OrderArticles)},
        {"articles_changed", entriesToSend(app._BONProcessor.ArticlesChanged)},
        {"user_id", user("user_id")},
        {"price", headerAmount(app.OrderArticles).price},
        {"customer_id", header["customer_id"]},
        {"IUID", AppVars::IUID},
    };
}

Record invoiceRequest(const QORRodod &app, const Lines &lines, const Amount &amount, Id payment_id)
{
    const Order &order = app.OrderDetails;
    // A local order goes out with invoice_id 0, whatever id it holds. The name is left empty on
    // purpose, so the header gets the placeholder as its name and the new order text as loc_name.
    const Position position{
        .invoice_id = order.isLocalOrder ? 0 : order.invoice_id,
        .nameWhenEmpty = AppVars::SafeString,
        .customer_id = order.customer_id,
        .price = amount.price,
        .price_f = amount.price_f,
        .isLocalOrder = order.isLocalOrder,
    };
    return invoice(app, position, 0, lines, entriesToSend(app._BONProcessor.ArticlesChanged), payment_id);
}

Record positionInvoiceRequest(const QORRodod &app, const Record &position, const Lines &lines, Id payment_id)
{
    const Position header{
        .invoice_id = position["invoice_id"],
        .name = position["name"].toString(),
        .nameWhenEmpty = AppVars::SafeString,
        .customer_id = position["customer_id"].toId(),
        .price = totalOf(lines),
        .price_f = totalOf(lines),
        .isLocalOrder = false,
        .takeOver = true,
    };
    // A position that has been moved is billed at its new place: with position_id 4 and
    // new_position_id 9 the request names 9, and with new_position_id 0 it names 4.
    const Id movedTo = position["new_position_id"].toId();
    return invoice(app, header, movedTo != 0 ? movedTo : position["position_id"], lines, {}, payment_id);
}

// The position holds just the name, taken from the order unchanged, without the replacement for
// empty names that positionHeader() makes.
Record cancelRequest(const Order &order, const std::vector<Article> &changes)
{
    return {
        {"invoice_id", order.invoice_id},
        {"user_id", user("user_id")},
        {"position", Record{{"name", order.name}}},
        {"articles_changed", entriesToSend(changes)},
    };
}

// The user id comes from ownOrdersUserId() and not from the current user's record, as in
// positionsRequest(); the two should stay alike, since one lists what the other opens.
Record openRequest(const Record &position)
{
    return {
        {"user_id", ownOrdersUserId()},
        {"invoice_id", position["invoice_id"]},
        {"registration_app_uid", position["registration_app_uid"]},
    };
}

Record linesRequest(const Record &position)
{
    return {
        {"invoice_id", position["invoice_id"]},
        {"position_id", position["position_id"]},
        {"registration_app_uid", position["registration_app_uid"]},
    };
}

Record positionsRequest()
{
    return {{"user_id", ownOrdersUserId()}};
}

} // namespace qor::ordering
