#include "journeys/shift/Ledger.h"

#include "journeys/shift/Require.h"
#include "shell/QORRodod.h"
#include "standin/venue/Rows.h"

#include <QRegularExpression>
#include <QSet>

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

void enter(QMap<QString, qint64> &tally, const QString &form, const Value &quantity)
{
    if ((tally[form] += std::llround(quantity.toNumber() * PartsOfAPiece)) == 0)
        tally.remove(form);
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

} // namespace

Ledger::Ledger(standin::Till &till, const QORRodod &app)
    : m_till(till)
    , m_app(app)
{
}

void Ledger::noteTotalShown(const QString &text)
{
    static const QRegularExpression allButDigits("\\D");
    m_centsShown = QString(text).remove(allButDigits).toLongLong();
}

void Ledger::audit()
{
    for (const standin::Ticket &ticket : std::exchange(m_till.tickets(), {}))
        enterLines(m_kitchen, ticket.lines);
    for (const standin::Invoice &invoice : std::exchange(m_till.invoices(), {}))
        book(invoice);

    const QString surplus = differences(toldOrPending(), orderedOrPaid());
    require(surplus.isEmpty(), "The kitchen makes more or less than is ordered:" + surplus);
}

void Ledger::book(const standin::Invoice &invoice)
{
    const qint64 cents = std::llround(invoice.amount * 100);
    const qint64 shown = std::exchange(m_centsShown, -1);
    require(cents == shown, QString("%1 cents were charged, and %2 shown").arg(cents).arg(shown));

    // Each line is rounded by itself.
    const double worth = unroundedCentsOf(invoice.lines);
    require(std::abs(double(cents) - worth) < 0.501 * double(invoice.lines.size()),
            QString("%1 cents were charged for lines worth %2").arg(cents).arg(worth));
    enterLines(m_paid, invoice.lines);
    ++m_invoiceCount;
}

Id Ledger::openOrder() const
{
    return m_app.OrderDetails.isLocalOrder ? 0 : m_app.OrderDetails.invoice_id;
}

bool Ledger::mixesForms() const
{
    QSet<Id> articles;
    QSet<QString> forms;
    for (const Line &line : m_app.OrderArticles) {
        articles.insert(line->article_id);
        forms.insert(formOf(line->toRecord()));
    }
    return forms.size() > articles.size();
}

Ledger::Tally Ledger::toldOrPending() const
{
    Tally tally = m_kitchen;
    enterLines(tally, toRecords(m_app._BONProcessor.ArticlesChanged).items());
    return tally;
}

/// A line whose quantity the register wrote unreadably, or too large to be counted in thousandths, stands for
/// what the register stored for it.
Value Ledger::quantityOf(const Value &line) const
{
    const Value &qty = line["qty"];
    if (std::isfinite(qty.toNumber()) && std::abs(qty.toNumber()) * PartsOfAPiece < 0x1p53)
        return qty;
    for (const standin::StoredOrder &order : m_till.orders()) {
        for (const Value &row : order.rows) {
            if (looseEquals(row["invoice_article_id"], line["invoice_article_id"]))
                return row["quantity"];
        }
    }
    return qty;
}

/// The terminal's lines stand for the stored order that it has open.
Ledger::Tally Ledger::orderedOrPaid() const
{
    Tally tally = m_paid;
    const auto lines = toRecords(m_app.OrderArticles);
    for (const Value &line : lines.items())
        enter(tally, formOf(line), quantityOf(line));
    for (const standin::StoredOrder &order : m_till.orders()) {
        if (order.invoiceId != openOrder())
            enterRows(tally, order.rows);
    }
    return tally;
}

} // namespace qor::test
