/*
 * Checks the state that the screens share through app: the current order, payment methods,
 * customers and article comments. Most tests fill these lists directly, without a register, and
 * then call a lookup. The records mix numbers and text for the same id, as the lookups must accept
 * both.
 */
#include "fixtures/TerminalTest.h"
#include "shell/lookups/ArticleCommentProvider.h"
#include "shell/lookups/CustomerProvider.h"

namespace qor::test {
namespace {

using SharedState = TerminalTest;

Line lineOf(int articleId, double qty)
{
    Line line = std::make_shared<Article>();
    line->article_id = articleId;
    line->qty = qty;
    return line;
}

TEST_F(SharedState, TheOrderIsEmptyByTheTimeItsResetIsHeard)
{
    app.OrderDetails.invoice_id = 801;
    app.OrderArticles = {lineOf(1, 0.5), lineOf(2, 7), lineOf(1, 1), lineOf(1, 0.25)};
    app.OrderArticleLast = app.OrderArticles.front();
    app._BONProcessor.ArticlesChanged = {*app.OrderArticleLast};
    // The lines of article 1 add up to 0.5 + 1 + 0.25 = 1.75, which is rounded to 1.8; the 7 of
    // article 2 is left out.
    EXPECT_EQ(app.CountArticleOrderMatches(1), 1.8);

    bool wasEmpty = false;
    // The listener notes the state at the moment of the event. Checking after POSReset() returned
    // would not reveal an event sent before the order was cleared.
    const Subscription listening = app.on("POSReset", [&](const Event &) {
        wasEmpty = app.OrderDetails.invoice_id == 0 && app.OrderArticles.empty() && !app.OrderArticleLast
                   && app._BONProcessor.ArticlesChanged.empty();
    });
    app.POSReset();
    EXPECT_TRUE(wasEmpty);
}

TEST_F(SharedState, TheAlertMarkVibratesWhereTheDeviceCan)
{
    logIn();
    app.ShowAlertMarkPopup(10, 20);
    // Without vibration the mark must still appear. The first call gives no text and gets "?".
    device.hasVibration = false;
    app.ShowAlertMarkPopup(30, 40, "!");

    EXPECT_EQ(device.vibrations, QList<QList<int>>{AppVars::SIGNAL_ALERT});
    EXPECT_EQ(screens.marks, (decltype(screens.marks){{{10, 20}, "?"}, {{30, 40}, "!"}}));
}

TEST_F(SharedState, APaymentMethodIsSearchedFromTheEnd)
{
    // Both records match method 2, one as a number and one as text, so the result shows that the
    // later one wins.
    app.payments.assign({Record{{"payment_method_id", 2}}, Record{{"payment_method_id", "2"}}});
    EXPECT_EQ(app.PaymentMethodData(2), app.payments.at(1));
    EXPECT_TRUE(app.PaymentMethodData(3).isNull());
}

TEST_F(SharedState, ACustomerIsFoundByIdOrWholeTaxNumberAndHandedOutAsACopy)
{
    const auto customer = [](const Value &id, const Value &tax) {
        return Record{{"customer_id", id}, {"customer_taxnum", tax}};
    };
    app.clients.assign({customer(1, ""), customer("2", "12345678"), customer(3, "4307312974"),
                        customer(4, "SI55"), customer(0, 99)});
    // An id of -1 means a search by tax number; any other id rules that out, so 0 with 12345678
    // finds nobody. Id 0 is not found although such a record exists. The tax number must match
    // whole: 55 does not find "SI55", and 0 does not match an empty one.
    const struct {
        int id;
        qint64 taxNumber;
        Value found;
    } cases[] = {
        {2, -1, "2"},        {5, -1, {}},         {0, -1, {}}, {0, 12345678, {}},
        {-1, 12345678, "2"}, {-1, 4307312974, 3}, // Wrapped to 32 bits, this would be the number before.
        {-1, 0, {}},         {-1, 55, {}},
    };
    for (const auto &[id, taxNumber, found] : cases)
        EXPECT_EQ(CustomerProvider::CustomerDetails(id, taxNumber)["customer_id"], found)
            << id << " " << taxNumber;

    // Changes the returned record and then reads the list again: a caller must not be able to
    // alter the shared customer.
    CustomerProvider::CustomerDetails(3).asRecord().set("customer_taxnum", "changed");
    EXPECT_EQ(app.clients.at(2)["customer_taxnum"], Value("4307312974"));
}

TEST_F(SharedState, AnArticleOffersItsOwnCommentsAndItsGroupsOnceEach)
{
    const auto comment = [](int article, int group) {
        return Value(Record{{"article_id", article}, {"article_group_id", group}});
    };
    const Values all{comment(9, 4), comment(7, 4), comment(9, 5), comment(7, 0)};
    app.comments.assign(all);
    Article line;
    line.article_id = 7;
    line.article_group_id = 4;

    // The second comment fits both the article and its group but appears once. The third belongs
    // to another article and another group, so it is left out.
    EXPECT_EQ(ArticleCommentProvider(line).ArticleComments, (Values{all[0], all[1], all[3]}));
    EXPECT_EQ(ArticleCommentProvider::GroupComments(0), Values{all[3]});
    // Without a line there are no comments, not even the one whose group is 0.
    EXPECT_TRUE(ArticleCommentProvider().ArticleComments.empty());
}

} // namespace
} // namespace qor::test
