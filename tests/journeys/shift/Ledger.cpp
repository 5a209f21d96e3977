#include "journeys/shift/Ledger.h"

#include "journeys/shift/Require.h"
#include "model/QORProtocol.h"
#include "shell/QORRodod.h"
#include "standin/venue/Rows.h"

#include <QRegularExpression>

#include <cmath>

namespace qor::test {
namespace {

constexpr double PartsOfAPiece = 1000;

/// "101 [No sugar|] 301, 305": by ids, since a register may send an article's name swollen or cut.
QString formOf(const Value &line, const Values &extras)
{
    QStringList ids;
    for (const Value &extra : extras)
        ids.append(extra["article_id"].toString());
    ids.sort();
    const QString comment = QString(line["comment"].toText().str()).replace(u'\n', u'|');
    return line["article_id"].toString() + " [" + comment + "] " + ids.join(", ");
}

QString formOf(const Value &line)
{
    return formOf(line, standin::extrasOf(line));
}

void enterParts(QMap<QString, qint64> &tally, const QString &form, qint64 parts)
{
    if ((tally[form] += parts) == 0)
        tally.remove(form);
}

void enter(QMap<QString, qint64> &tally, const QString &form, const Value &quantity)
{
    enterParts(tally, form, std::llround(quantity.toNumber() * PartsOfAPiece));
}

void enterLines(QMap<QString, qint64> &tally, const Values &lines)
{
    for (const Value &line : lines)
        enter(tally, formOf(line), line["qty"]);
}

/// The register keeps add-ons and modifiers as rows, which name their line in their comment.
void enterRows(QMap<QString, qint64> &tally, const Values &rows)
{
    QMap<QString, Values> extras;
    for (const Value &row : rows) {
        if (standin::isSubLine(row))
            extras[row["comment"].toString()].push_back(row);
    }
    for (const Value &row : rows) {
        if (!standin::isSubLine(row))
            enter(tally, formOf(row, extras.value(row["invoice_article_id"].toString())), row["quantity"]);
    }
}

double unroundedCentsOf(const Values &lines)
{
    double sum = 0;
    for (const Value &line : lines) {
        sum +=
            line["qty"].toNumber() * line["priced"].toNumber() * (100 - standin::amountIn(line["discount"]));
        for (const Value &addon : line["paid_addons"].items())
            sum += addon["price_bruto"].toNumber() * 100;
    }
    return sum;
}

/// The kitchen's entries by quantity and form; a record's own equality fails at a number that is not finite.
QStringList entriesOf(const Values &lines)
{
    QStringList entries;
    for (const Value &line : lines)
        entries.append(line["qty"].toString() + ' ' + formOf(line));
    return entries;
}

QString differences(QMap<QString, qint64> told, const QMap<QString, qint64> &ordered)
{
    for (const auto &[form, parts] : ordered.asKeyValueRange())
        told[form] -= parts;

    QString text;
    for (const auto &[form, parts] : told.asKeyValueRange()) {
        if (parts != 0)
            text += QString::asprintf("\n  %+g ", double(parts) / PartsOfAPiece) + form;
    }
    return text;
}

QMap<QString, qint64> sum(QMap<QString, qint64> tally, const QMap<QString, qint64> &more)
{
    for (const auto &[form, parts] : more.asKeyValueRange())
        enterParts(tally, form, parts);
    return tally;
}

/// What of the paid is ordered as much after as before.
QString stillThere(const QMap<QString, qint64> &paid, const QMap<QString, qint64> &before,
                   const QMap<QString, qint64> &after)
{
    QString text;
    for (const auto &[form, parts] : paid.asKeyValueRange()) {
        const qint64 left = parts - (before.value(form) - after.value(form));
        if (left > 0)
            text += QString::asprintf("\n  %g ", double(left) / PartsOfAPiece) + form;
    }
    return text;
}

} // namespace

Ledger::Ledger(standin::Register &standIn, const QORRodod &app)
    : m_till(standIn)
    , m_app(app)
    , m_requests(standIn.requested.connect([this](const Value &request) {
        if (request["type"] == QORProtocol::InvoicePosition && m_centsTapped >= 0)
            m_centsShown = std::exchange(m_centsTapped, -1);
    }))
{
}

void Ledger::noteTotalShown(const QString &text)
{
    static const QRegularExpression allButDigits("\\D");
    m_centsTapped = QString(text).remove(allButDigits).toLongLong();
}

void Ledger::leaveUncancelled(const Value &request)
{
    m_uncancelled.clear();
    enterLines(m_uncancelled, request["data"]["articles_changed"].items());
    for (qint64 &parts : m_uncancelled)
        parts = -parts;
}

void Ledger::leaveInDoubt(bool carriedOut)
{
    if (!carriedOut)
        return;
    m_doubtful = m_doubtedNow = true;
    m_doubtedOrder = openOrder();
}

bool Ledger::holdsTheDoubtedOrder() const
{
    return !m_app.OrderArticles.empty() && openOrder() == m_doubtedOrder;
}

void Ledger::audit(bool afterALateReply)
{
    for (const standin::Ticket &ticket : std::exchange(m_till.tickets(), {}))
        enterLines(m_kitchen, ticket.lines);
    Tally paidNow;
    const bool doubtedBefore = m_doubtful && !std::exchange(m_doubtedNow, false);
    for (const standin::Invoice &invoice : std::exchange(m_till.invoices(), {})) {
        // The waiter, who has seen it settled on the register, pays nothing meanwhile.
        require(!doubtedBefore,
                "Invoiced again after a payment, save or cancel left in doubt was carried out");
        book(invoice);
        enterLines(paidNow, invoice.lines);
    }
    if (m_doubtful && !holdsTheDoubtedOrder()) {
        m_doubtful = false;
        m_leftBehind = entriesOf(toRecords(m_app._BONProcessor.ArticlesChanged).items());
    }

    // A register carries a request out as its reply comes, so what an action paid for has left what is
    // ordered. Where the register was paid twice for it, or the terminal kept it once paid, with the kitchen
    // told twice, the books below would still balance. What the waiter changed while a reply was late, the
    // terminal reconciles with it, and that the books check.
    const Tally ordered = stillOrdered();
    const QString paidTwice = stillThere(paidNow, std::exchange(m_ordered, ordered), ordered);
    require(afterALateReply || paidTwice.isEmpty(),
            "Invoiced and still ordered, or invoiced twice:" + paidTwice);

    const Tally told = toldOrPending();
    const Tally accounted = sum(sum(ordered, m_paid), m_settledAtRegister);
    // Exactly what the cancel would have taken off, and only once.
    if (!m_uncancelled.isEmpty() && differences(told, sum(accounted, m_uncancelled)).isEmpty()) {
        m_settledAtRegister = sum(m_settledAtRegister, std::exchange(m_uncancelled, {}));
        return;
    }
    const QString surplus = differences(told, accounted);
    require(surplus.isEmpty(), "The kitchen makes more or less than is ordered:" + surplus);
}

void Ledger::book(const standin::Invoice &invoice)
{
    const qint64 cents = std::llround(invoice.amount * 100);
    const qint64 shown = std::exchange(m_centsShown, -1);
    require(cents == shown, QString("%1 cents were charged, and %2 shown").arg(cents).arg(shown));

    // Each line is rounded by itself. Near 2^53 cents, the sum here is only as exact as a cent or two.
    const double worth = unroundedCentsOf(invoice.lines);
    const double slack = 0.501 * double(invoice.lines.size()) + std::abs(worth) * 0x1p-51;
    require(std::abs(double(cents) - worth) < slack,
            QString("%1 cents were charged for lines worth %2").arg(cents).arg(worth));
    enterLines(m_paid, invoice.lines);
    ++m_invoiceCount;
}

Id Ledger::openOrder() const
{
    return m_app.OrderDetails.isLocalOrder ? 0 : m_app.OrderDetails.invoice_id;
}

/// Entries for an order that the register has settled otherwise stand for nothing, unless they are sent.
Ledger::Tally Ledger::toldOrPending()
{
    Tally tally = m_kitchen;
    if (m_doubtful)
        return tally;
    Values pending = toRecords(m_app._BONProcessor.ArticlesChanged).items();
    if (entriesOf(pending).mid(0, m_leftBehind.size()) == m_leftBehind)
        pending.erase(pending.begin(), pending.begin() + m_leftBehind.size());
    else
        m_leftBehind.clear();
    enterLines(tally, pending);
    return tally;
}

/// A line whose quantity the register wrote unreadably, or above the billion pieces that a line counts,
/// stands for what the register stored for it.
Value Ledger::quantityOf(const Value &line) const
{
    const Value &qty = line["qty"];
    if (std::isfinite(qty.toNumber()) && std::abs(qty.toNumber()) <= 1'000'000'000)
        return qty;
    for (const standin::StoredOrder &order : m_till.orders()) {
        for (const Value &row : order.rows) {
            if (looseEquals(row["invoice_article_id"], line["invoice_article_id"]))
                return row["quantity"];
        }
    }
    return qty;
}

/// The terminal's lines stand for the stored order that it has open, unless the register has settled it
/// otherwise.
Ledger::Tally Ledger::stillOrdered() const
{
    Tally tally;
    const auto lines = toRecords(m_app.OrderArticles);
    for (const Value &line : m_doubtful ? Values() : lines.items())
        enter(tally, formOf(line), quantityOf(line));
    for (const standin::StoredOrder &order : m_till.orders()) {
        if (m_doubtful || order.invoiceId != openOrder())
            enterRows(tally, order.rows);
    }
    return tally;
}

} // namespace qor::test
