#include "OrderingTest.h"

#include "ordering/flows/Open.h"
#include "ordering/order/LineActions.h"
#include "ordering/order/LineEdit.h"
#include "ordering/order/Totals.h"
#include "services/dialogs/MessageOverlay.h"

#include <map>

namespace qor::test {
namespace {

Value findBy(const Values &records, const char *key, const Value &value)
{
    const auto found = std::find_if(records.begin(), records.end(),
                                    [&](const Value &record) { return record[key] == value; });
    if (found == records.end())
        throw std::runtime_error(std::string("no record with that ") + key);
    return *found;
}

QString formOf(const Article &line)
{
    QStringList marks = ordering::commentLines(line.comment);
    if (!line.modificator_name.isEmpty())
        marks.append("& " + line.modificator_name.str());
    for (const Values &addons : {line.free_addons, line.paid_addons}) {
        for (const Value &addon : addons)
            marks.append("+ " + addon["article_name"].toString());
    }
    if (line.walk_id != 0)
        marks.append("course " + QString::number(line.walk_id));
    return line.article_name.str() + (marks.isEmpty() ? QString() : " [" + marks.join(", ") + u']');
}

} // namespace

Line OrderingTest::add(int articleId)
{
    return ordering::addLine(app, ordering::findArticle(app, articleId).asRecord());
}

Value OrderingTest::link(int articleId) const
{
    return findBy(app.art2art.items(), "article_id", articleId);
}

ordering::PaymentMethod OrderingTest::method(int id) const
{
    for (const auto &method : ordering::allowedPaymentMethods(app)) {
        if (method.id == id)
            return method;
    }
    throw std::runtime_error("that payment method is not offered");
}

void OrderingTest::choosePrinter(const QString &name)
{
    app.printerSelected = findBy(app.printers.items(), "queue_name", name).asRecord();
}

Record OrderingTest::table(int positionId)
{
    return findBy(request("Tables").items(), "position_id", positionId).asRecord();
}

void OrderingTest::open(int positionId)
{
    bool opened = false;
    const Subscription opening = ordering::openPosition(app, table(positionId), [&] { opened = true; });
    ASSERT_TRUE(eventually([&] { return opened && !MessageOverlay::IsVisible(); }));
}

void OrderingTest::tapTheWaitAway()
{
    ASSERT_TRUE(eventually([this] { return standIn.heldCount() == 1; }));
    clock.advance(std::chrono::seconds(8));
    MessageOverlay::instance().tap();
    ASSERT_FALSE(MessageOverlay::IsVisible());
}

QString OrderingTest::lines() const
{
    QStringList texts;
    for (const Line &line : app.OrderArticles)
        texts.append(numbers::toText(line->qty) + u' ' + formOf(*line));
    return texts.join(", ");
}

QString OrderingTest::pending() const
{
    std::map<QString, double> sums;
    for (const Article &entry : app._BONProcessor.ArticlesChanged)
        sums[formOf(entry)] += entry.qty;

    QStringList texts;
    for (const auto &[form, sum] : sums) {
        if (const double qty = ordering::roundedQuantity(sum); qty != 0)
            texts.append(numbers::toText(qty) + u' ' + form);
    }
    return texts.join("; ");
}

QString OrderingTest::dialogTitle()
{
    return dialog() ? dialog()->title() : QString();
}

} // namespace qor::test
