#include "OrderingTest.h"

#include "model/QORProtocol.h"
#include "model/order/ShownAmounts.h"
#include "ordering/flows/Cancel.h"
#include "ordering/flows/Pay.h"
#include "ordering/flows/Save.h"
#include "ordering/order/Amounts.h"
#include "ordering/order/LineActions.h"
#include "ordering/order/LineEdit.h"
#include "ordering/order/Totals.h"
#include "ordering/register/Positions.h"
#include "ordering/register/RegisterWait.h"
#include "platform/value/DeepCopy.h"
#include "services/dialogs/MessageOverlay.h"
#include "services/language/Lang.h"

#include <limits>
#include <random>

namespace qor::test {
namespace {

using namespace ordering;
using namespace demo::article;

constexpr double Infinity = std::numeric_limits<double>::infinity();

class Amounts : public OrderingTest {
protected:
    void ready()
    {
        logIn();
        choosePrinter();
    }

    /// Sets a field of an article in the register's list before the terminal reads it; "price" stands for
    /// both of its prices.
    void writeArticle(int articleId, const QString &key, const Value &value)
    {
        standIn.venue().article(articleId).set(key, value);
        if (key == "price")
            standIn.venue().article(articleId).set("price_bruto", value);
    }

    void writeAddonPrice(int articleId, const Value &price)
    {
        for (const Value &link : standIn.venue().art2art) {
            if (link["article_id"] == articleId)
                link.asRecord().set("price_bruto", price);
        }
    }

    /// Nothing when nothing was sent.
    std::optional<SaveResult> saveOnto(int positionId)
    {
        SaveTarget target(app.OrderDetails);
        target.row = table(positionId);
        std::optional<SaveResult> result;
        const Subscription saving = save(app, target, [&](SaveResult outcome) { result = outcome; });
        if (dialog())
            return std::nullopt;
        EXPECT_TRUE(eventually([&] { return result.has_value(); }));
        settle();
        return result;
    }

    std::optional<PayResult> payAll()
    {
        std::optional<PayResult> result;
        const Subscription paying =
            pay(app, method(demo::payment::Cash), [&](PayResult paid) { result = paid; });
        if (dialog())
            return std::nullopt;
        EXPECT_TRUE(eventually([&] { return result.has_value(); }));
        settle();
        return result;
    }

    /// The text of the box that names the article, which is then answered.
    QString refusal()
    {
        const QStringList titles{
            Lang::alerts("unreadable_amount.title"), Lang::alerts("unreadable_printer.title"),
            Lang::alerts("unreadable_table.title"), Lang::alerts("unreadable_record.title")};
        const bool named = titles.contains(dialogTitle());
        const QString text = named ? dialog()->message() : dialogTitle();
        if (dialog())
            answerDialog();
        return text;
    }

    static QString naming(const QString &article)
    {
        return Lang::alerts("unreadable_amount.text").replace("##ARTICLE##", article);
    }

    static QString namingTable(const QString &field, const QString &table)
    {
        return Lang::alerts("unreadable_table.text").replace("##FIELD##", field).replace("##TABLE##", table);
    }

    /// Pays the waiters' order as the register holds it, which should be refused by the name of its first
    /// line.
    void expectRegisterOrderRefused()
    {
        const Record position = table(demo::table::Waiters);
        Lines rows;
        const Subscription loading =
            loadLines(app, position, [&](const auto &loaded, auto) { rows = loaded.value_or(Lines()); });
        ASSERT_TRUE(eventually([&] { return !rows.empty(); }));
        payPosition(app, position, rows, method(demo::payment::Cash), {}).cancel();
        EXPECT_EQ(refusal(), naming(rows[0]->article_name));
    }

    int storingRequests() const
    {
        return standIn.count("SavePosition") + standIn.count("InvoicePosition")
               + standIn.count("CancelPosition");
    }
};

TEST_F(Amounts, APriceOrQuantityThatCannotBeReadIsNeitherSavedNorPaid)
{
    const struct {
        int article;
        const char *name;
        const char *key;
        Value value;
    } unreadable[] = {{Cheesecake, "Cheesecake", "price", "12,50"},
                      {Croissant, "Croissant", "price", numbers::NaN},
                      {Cappuccino, "Cappuccino", "price", Infinity},
                      {Espresso, "Espresso", "price", -Infinity},
                      {FishAndChips, "Fish & chips", "qty", "1,5"}};
    for (const auto &each : unreadable)
        writeArticle(each.article, each.key, each.value);
    ready();
    add(Lager);

    for (const auto &each : unreadable) {
        SCOPED_TRACE(each.name);
        add(each.article);
        EXPECT_EQ(saveOnto(demo::table::Free), std::nullopt);
        EXPECT_EQ(refusal(), naming(each.name));
        EXPECT_EQ(payAll(), std::nullopt);
        EXPECT_EQ(refusal(), naming(each.name));
        EXPECT_FALSE(MessageOverlay::IsVisible());
        ASSERT_TRUE(deleteLine(app, app.OrderArticles[0]));
    }
    EXPECT_EQ(storingRequests(), 0);

    EXPECT_EQ(payAll(), PayResult::Paid) << "the rest of the order can be paid";
    const Value sent = standIn.last("InvoicePosition");
    EXPECT_EQ(unreadableAmountIn(sent), "");
    EXPECT_EQ(sent["price_f"], "3.5");
    QStringList entries;
    for (const Value &entry : sent["articles_changed"].items())
        entries << describe(entry["qty"]) + " x " + describe(entry["price_bruto"]);
    EXPECT_EQ(entries.join(", "), "1 x 3.5, 0 x 0, 0 x 0, 0 x 0, 0 x 0, 0 x 12.5")
        << "the removed lines' entries go to the kitchen, with what cannot be read as 0";
}

TEST_F(Amounts, APriceTypedInPlaceOfOneThatCannotBeReadLetsTheLineGo)
{
    writeArticle(Cheesecake, "price", "4,50");
    ready();
    for (const Editor editor : {Editor::Popup, Editor::Screen}) {
        LineEdit(app, add(Cheesecake), editor).apply({.unitPrice = 4.5});
        EXPECT_EQ(saveOnto(demo::table::Free), SaveResult::Saved);
        const Value sent = standIn.last("SavePosition");
        EXPECT_EQ(unreadableAmountIn(sent), "");
        EXPECT_EQ(sent["articles"].items()[0]["price"], 4.5);
    }
}

TEST_F(Amounts, AQuantityThatCannotBeReadCountsAsWhatTheKitchenHas)
{
    // The register stored two cappuccinos and a croissant, and writes their quantities unreadably, or so
    // large that they have no thousandths to count in.
    for (const Value &row : standIn.venue().order(demo::order::Waiters)->rows) {
        if (row["article_id"] == Cappuccino)
            row.asRecord().set("quantity", "1,0");
        if (row["article_id"] == Croissant)
            row.asRecord().set("quantity", 1e300);
    }
    writeArticle(FishAndChips, "qty", "1,5");
    ready();
    open(demo::table::Waiters);
    const auto lineOf = [this](int articleId) {
        return *std::ranges::find(app.OrderArticles, articleId,
                                  [](const Line &line) { return line->article_id; });
    };
    const Line cappuccino = lineOf(Cappuccino);
    for (const Line &line : {cappuccino, lineOf(Croissant)}) {
        increaseLine(app, line);
        EXPECT_FALSE(decreaseLine(app, line));
    }
    EXPECT_EQ(pending(), "") << "a quantity that cannot be counted with takes no step";

    LineEdit edit(app, cappuccino, Editor::Popup);
    edit.addComment("<5 min");
    edit.apply({.qty = 3});
    LineEdit(app, lineOf(Croissant), Editor::Popup).apply({});
    EXPECT_EQ(pending(), "-2 Cappuccino; 3 Cappuccino [<5 min]")
        << "an edit that leaves such a quantity alone";
    ASSERT_TRUE(deleteLine(app, lineOf(Croissant)));
    LineEdit(app, add(FishAndChips), Editor::Screen).apply({.qty = 2}); // new, so the kitchen has none
    EXPECT_EQ(pending(), "-2 Cappuccino; 3 Cappuccino [<5 min]; -1 Croissant; 2 Fish & chips");

    EXPECT_EQ(saveOnto(demo::table::Waiters), SaveResult::Saved);
    QStringList entries;
    for (const Value &entry : standIn.last("SavePosition")["articles_changed"].items())
        entries << describe(entry["qty"]) + " x " + entry["article_name"].toString();
    EXPECT_EQ(entries.join(", "), "-2 x Cappuccino, 3 x Cappuccino, -1 x Croissant, 2 x Fish & chips")
        << "the kitchen is told to cancel what it has";
}

TEST_F(Amounts, WhatTheLooseConversionsReadIsSentAsItWas)
{
    writeArticle(Lager, "price", "12.50");
    writeArticle(Cheesecake, "price", 0);
    writeArticle(Newspaper, "price", -0.5); // a deposit that is handed back
    writeArticle(Lager, "cash_value", numbers::NaN);
    writeArticle(Lager, "unit_prefix_exponent", numbers::NaN);
    ready();
    add(Lager);
    add(Cheesecake);
    LineEdit(app, add(Newspaper), Editor::Screen).apply({.qty = 0.5});

    EXPECT_EQ(saveOnto(demo::table::Free), SaveResult::Saved);
    const Value sent = standIn.last("SavePosition");
    EXPECT_EQ(sent["price"], "12.25");
    QStringList amounts;
    for (const Value &line : sent["articles"].items())
        amounts << describe(line["qty"]) + " x " + describe(line["price_bruto"]);
    EXPECT_EQ(amounts.join(", "), "0.5 x -0.5, 1 x 0, 1 x 12.5");
    const Value lager = sent["articles"].items()[2];
    EXPECT_TRUE(std::isnan(lager["cash_value"].toNumber())
                && std::isnan(lager["unit_prefix_exponent"].toNumber()))
        << "fields whose default is NaN hold no amount, and go out as before";
    EXPECT_EQ(unreadableAmountIn(sent), "");
}

TEST_F(Amounts, AnAddonOrARegisterOrderThatCannotBeReadIsNotPaidEither)
{
    writeAddonPrice(ExtraShot, "0,80");
    ready();
    LineEdit(app, add(Espresso), Editor::Popup).addAddon(AddonKind::Paid, link(ExtraShot));
    EXPECT_EQ(payAll(), std::nullopt);
    EXPECT_EQ(refusal(), naming("Extra shot"));
    add(Lager);
    SplitBill bill(app.OrderArticles);
    bill.transferOne(*bill.lines(Side::Left)[1], Side::Left);
    paySide(app, bill, Side::Right, method(demo::payment::Cash), {}).cancel();
    EXPECT_EQ(refusal(), naming("Extra shot")) << "nor is a side of a split bill that holds it";

    standIn.venue().order(demo::order::Waiters)->rows[0].asRecord().set("quantity", Infinity);
    expectRegisterOrderRefused();
    EXPECT_EQ(storingRequests(), 0);
}

TEST_F(Amounts, ARecordBesideTheLinesThatCannotBeReadIsNamedInPlaceOfTheLines)
{
    for (const Value &printer : standIn.venue().printers) {
        if (printer["queue_name"] == demo::printer::Bar)
            printer.asRecord().set("line_chars", numbers::NaN);
    }
    ready();
    add(Lager);
    const QString named = Lang::labels("printer_named").replace("##NAME##", demo::printer::Bar);
    for (const QString &printer : {named, Lang::labels("printer_chosen")}) {
        EXPECT_EQ(payAll(), std::nullopt);
        EXPECT_EQ(refusal(), Lang::alerts("unreadable_printer.text")
                                 .replace("##FIELD##", "line_chars")
                                 .replace("##PRINTER##", printer))
            << "every invoice carries the chosen printer";
        app.printerSelected->remove("queue_name"); // then it is named as the one chosen
    }
    choosePrinter(demo::printer::Network);
    EXPECT_EQ(payAll(), PayResult::Paid);

    const Record held = table(demo::table::Waiters);
    Lines rows;
    const Subscription loading =
        loadLines(app, held, [&](const auto &loaded, auto) { rows = loaded.value_or(Lines()); });
    ASSERT_TRUE(eventually([&] { return !rows.empty(); }));
    for (const QString key : {"invoice_id", "position_id"}) {
        SCOPED_TRACE(key.toStdString());
        Record position = deepCopy(held).asRecord();
        position.set(key, numbers::NaN);
        payPosition(app, position, rows, method(demo::payment::Cash), {}).cancel();
        EXPECT_EQ(refusal(), namingTable(key, "T2 [Terrace]"));
    }
    EXPECT_EQ(standIn.count("InvoicePosition"), 1);
}

TEST_F(Amounts, ACancelTellsTheKitchenWithoutAnAmountThatCannotBeRead)
{
    writeArticle(Cheesecake, "price", numbers::NaN);
    ready();
    open(demo::table::Waiters);
    add(Cheesecake);

    bool cancelled = false;
    const Subscription cancelling = discardOrder(app, [&](CancelResult) { cancelled = true; });
    ASSERT_TRUE(eventually([&] { return cancelled; }));
    const Value sent = standIn.last("CancelPosition");
    EXPECT_EQ(unreadableAmountIn(sent), "");
    EXPECT_EQ(describe(sent["articles_changed"].items()[0]["price_bruto"]), "0");
}

TEST_F(Amounts, EverySumIsWrittenAsItIsShownToTheCent)
{
    writeAddonPrice(ExtraShot, 0.333);
    writeArticle(Cheesecake, "price", 35750028578862.19);
    writeArticle(Croissant, "price", 25811878039088.52);
    ready();
    for (int line = 0; line < 10; ++line)
        LineEdit(app, add(Lager), Editor::Popup).apply({.unitPrice = 0.1});
    EXPECT_EQ(saveOnto(demo::table::Free), SaveResult::Saved);
    EXPECT_EQ(standIn.last("SavePosition")["price"], "1");
    EXPECT_EQ(standIn.last("SavePosition")["position"]["price"], "1,0000");

    LineEdit edit(app, add(Espresso), Editor::Popup);
    edit.addAddon(AddonKind::Paid, link(ExtraShot));
    edit.apply({.unitPrice = 12.5});
    EXPECT_EQ(payAll(), PayResult::Paid);
    const Value invoiced = standIn.last("InvoicePosition");
    EXPECT_EQ(invoiced["price"], "12.83");
    EXPECT_EQ(invoiced["position"]["price_f"], "12.83");

    add(Cheesecake);
    add(Croissant);
    EXPECT_EQ(payAll(), PayResult::Paid);
    EXPECT_EQ(standIn.last("InvoicePosition")["price"], "61561906617950.71") << "as its rows add up";
    add(Cheesecake);
    add(Croissant);
    EXPECT_EQ(saveOnto(demo::table::Free), SaveResult::Saved);
    EXPECT_EQ(standIn.last("SavePosition")["price"], "61561906617950.71");
    EXPECT_EQ(standIn.last("SavePosition")["position"]["price"], "61.561.906.617.950,7100");
}

/// The cents that a price shown without its symbol stands for, read as the waiter reads them.
std::int64_t shownCents(const QString &shownPrice)
{
    QString digits = shownPrice;
    digits.remove(u',').remove(u'.');
    bool read = false;
    const std::int64_t cents = digits.toLongLong(&read);
    EXPECT_TRUE(read) << shownPrice.toStdString();
    return cents;
}

TEST_F(Amounts, EveryRowAndTheTotalAgreeToTheCent)
{
    AppVars::CurrentLocale = "EN";
    const auto check = [](const std::vector<double> &values) {
        Lines rows;
        std::int64_t rowsCents = 0;
        for (const double value : values) {
            rows.push_back(std::make_shared<Article>(Article{.qty = 1, .priced = value}));
            rowsCents += shownCents(shown::price(totalOf({rows.back()}), false));
        }
        const QString total = shown::price(totalOf(rows), false);
        // Beyond 2^46 neighbouring numbers lie more than a cent apart: a sum that none holds is not counted.
        const QString exact = QString::number(rowsCents / 100) + u'.'
                              + QString::number(std::abs(rowsCents % 100)).rightJustified(2, u'0');
        if (total == shown::UnreadableMark)
            EXPECT_NE(numbers::toText(numbers::fromText(exact)), exact) << exact.toStdString();
        else
            EXPECT_EQ(shownCents(total), rowsCents) << total.toStdString();
    };
    const std::vector<double> cases[] = {
        {35750028578862.19, 25811878039088.52}, // rows of .19 and .52 came to a total of .70
        {38258477097963.2},
        {0.1, 0.2, 0.3},
        {-12.35, 0.01},
        {70368744177664, 0.01}, // 2^46: no number holds .01 there
        {45035996273704.95, 45035996273704.95},
    };
    for (const std::vector<double> &values : cases) {
        SCOPED_TRACE(numbers::toText(values[0]).toStdString());
        check(values);
    }
    std::mt19937_64 random(22);
    std::uniform_int_distribution<std::int64_t> cents(0, (std::int64_t(1) << 52) - 1);
    for (int round = 0; round < 2000 && !HasFailure(); ++round)
        check({double(cents(random)) / 100, double(cents(random)) / 100, double(cents(random) >> 8) / 100});
}

TEST_F(Amounts, AnOrderWhoseSumCannotBeWrittenToTheCentIsNeitherSavedNorPaid)
{
    writeArticle(Cheesecake, "price", 6e13); // one can be counted in cents, two cannot
    writeArticle(Croissant, "price", 1e308);
    writeArticle(Cappuccino, "price", 1e10);
    ready();
    const Line lager = add(Lager);
    const struct {
        std::function<void()> order;
        const char *named;
    } cases[] = {
        {[&] { add(Cheesecake), add(Cheesecake); }, "Cheesecake"},
        {[&] { add(Croissant), add(Croissant); }, "Croissant"},
        {[&] { add(Cappuccino)->qty = 1e9; }, "Cappuccino"},
        {[&] { // at 2^46 neighbouring numbers lie more than a cent apart, and none holds this sum
             LineEdit(app, add(Espresso), Editor::Popup).apply({.qty = 1024, .unitPrice = 68719476736});
             LineEdit(app, add(Burger), Editor::Popup).apply({.unitPrice = 0.01}); // above the espresso
         },
         "Espresso"},
    };
    for (const auto &[order, named] : cases) {
        SCOPED_TRACE(named);
        order();
        EXPECT_EQ(shown::price(totalOf(app.OrderArticles)), shown::UnreadableMark);
        EXPECT_EQ(saveOnto(demo::table::Free), std::nullopt);
        EXPECT_EQ(refusal(), naming(named));
        EXPECT_EQ(payAll(), std::nullopt);
        EXPECT_EQ(refusal(), naming(named));

        SplitBill bill(app.OrderArticles);
        while (bill.lines(Side::Left).size() > 1) {
            const Article moving = *bill.lines(Side::Left)[0];
            ASSERT_TRUE(
                bill.TransferQuantity(moving, bill.SUMSameArticlesQty(moving, Side::Left), Side::Left));
        }
        ASSERT_EQ(bill.lines(Side::Left).size(), 1U);
        EXPECT_EQ(bill.lines(Side::Left)[0]->article_id, Lager) << "the lager stays on the left";
        paySide(app, bill, Side::Right, method(demo::payment::Cash), {}).cancel();
        EXPECT_EQ(refusal(), naming(named)) << "nor a side of a split bill";
        EXPECT_FALSE(MessageOverlay::IsVisible());
        app.OrderArticles = {lager};
    }

    Record held = standIn.venue().order(demo::order::Waiters)->rows[0].asRecord();
    held.set("quantity", 1e300); // at 1e10, a line whose value is not finite
    held.set("price", 1e10);
    expectRegisterOrderRefused();
    EXPECT_EQ(storingRequests(), 0);
}

TEST_F(Amounts, ARequestWhoseSenderDidNotLookIsStoppedOnItsWayToTheRegister)
{
    writeArticle(Croissant, "price", 1e308);
    ready();
    add(Lager);
    add(Croissant);
    add(Croissant);
    const List kitchen{Record{{"article_name", "Espresso"}, {"qty", numbers::NaN}}};
    const Array tagged{1}; // an array of the register's, which carries a member beside its item
    tagged.members().set("price_f", numbers::NaN);
    const QString unnamed =
        Lang::alerts("unreadable_record.text").replace("##FIELD##", "position.customer_id");
    const struct {
        Request request;
        QString told;
    } cases[] = {
        {{QORProtocol::SavePosition, saveRequest(app, SaveTarget(app.OrderDetails))}, naming("Croissant")},
        {{QORProtocol::InvoicePosition,
          invoiceRequest(app, app.OrderArticles, splitOffAmount(app.OrderArticles), demo::payment::Cash)},
         naming("Croissant")},
        {{QORProtocol::CancelPosition, Record{{"invoice_id", 5}, {"articles_changed", kitchen}}},
         naming("Espresso")},
        {{QORProtocol::PositionArticles, Record{{"name", "Table 4"}, {"price", "-inf"}}},
         namingTable("price", "Table 4")},
        {{QORProtocol::PositionArticles, Record{{"name", "Table 5"}, {"tags", tagged}}},
         namingTable("price_f", "Table 5")},
        {{QORProtocol::SavePosition, Record{{"position", Record{{"customer_id", -Infinity}}}}}, unnamed},
    };
    for (const auto &[request, told] : cases) {
        SCOPED_TRACE(request.type.toStdString() + " " + told.toStdString());
        app.WaitForServerComplete("Sending");
        bool called = false;
        const Subscription asking = ask(app, request, [&](const Reply &) { called = true; });
        EXPECT_EQ(refusal(), told);
        EXPECT_FALSE(MessageOverlay::IsVisible());
        settle();
        EXPECT_FALSE(called);
    }
    EXPECT_EQ(standIn.requestTypes().filter("Position").size(), 0);
    EXPECT_TRUE(log().contains("ERROR: CancelPosition is not sent, it holds a number that is not finite at "
                               "articles_changed.0.qty"));
    EXPECT_EQ(unreadableAmountIn(readableCopy(Record{{"tags", tagged}})), "");
}

TEST_F(Amounts, TheDiscountWrittenIsTheOneThePriceWasComputedWith)
{
    standIn.venue().setPermission(demo::Manager.id, "USER_max_discount", 200);
    ready();
    const struct {
        double given;
        double written;
        const char *total;
    } cases[] = {{150, 100, "0"}, {-20, 0, "8"}, {12.5, 12.5, "7"}};
    for (const auto &[given, written, total] : cases) {
        SCOPED_TRACE(given);
        add(Lager);
        attachCustomer(app, Record{{"customer_id", demo::customer::Plain.id}, {"customer_discount", given}});
        LineEdit(app, add(Cheesecake), Editor::Popup).apply({.discount = given});
        EXPECT_EQ(saveOnto(demo::table::Free), SaveResult::Saved);

        for (const Value &line : standIn.last("SavePosition")["articles"].items())
            EXPECT_EQ(line["discount"], written);
        EXPECT_EQ(standIn.last("SavePosition")["price"], total);
    }
}

} // namespace
} // namespace qor::test
