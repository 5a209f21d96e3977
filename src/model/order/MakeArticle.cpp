#include "model/order/Article.h"
#include "model/order/LineHtml.h"
#include "model/order/PriceIng.h"
#include "model/order/TimeBilling.h"
#include "platform/crypto/Random.h"

namespace qor {

namespace {

/// The number under the first of the keys that the source has.
double firstNumber(const Value &source, std::initializer_list<const char *> keys, double otherwise)
{
    for (const char *key : keys) {
        if (source.has(key))
            return source[key].toNumber();
    }
    return otherwise;
}

bool isCounted(const Article &line)
{
    return line.article_type == ArticleType::TimeBilled && !line.isClosedTimeBilled();
}

void setKeys(Article &line, bool newXid)
{
    if (newXid || line.article_xid.isEmpty())
        line.article_xid = Article::newKey();
    if (line.article_position_uid.isEmpty())
        line.article_position_uid = newGuid();
}

void setQuantities(Article &line, const Value &source)
{
    line.qty = firstNumber(source, {"quantity", "qty"}, 1);
    line.quantity_opened = firstNumber(source, {"quantity_opened"}, 0);
    // Whatever the register has stored, the kitchen has been told of.
    if (line.quantity_bon == 0)
        line.quantity_bon = line.invoice_article_id;
}

void setMarkup(Article &line)
{
    line.text = line.article_name;
    line.timediff = 0;
    if (isCounted(line))
        TimeBilling::count(line);
    else if (line.isClosedTimeBilled())
        TimeBilling::restoreMarkup(line);
    else
        line.htmlText = LineHtml::name(line.article_name) + LineHtml::comments(line.comment);
}

/// Follows setMarkup, which prices the blocks of a counted line.
void setPrices(Article &line, const Value &source)
{
    line.price = firstNumber(source, {"price"}, line.price_bruto);
    if (!isCounted(line))
        line.price_bruto = line.price;
    line.priced = line.price_bruto;
    line.discount = PriceIng::heldPercent(line.discount);
    line.taxed = firstNumber(source, {"tax", "taxed"}, 0);
    line.tax_id = line.article_tax_id;
}

/// The comment of a sub-line is the id of its parent row and stays as it is.
QString closedComment(const Article &line)
{
    const QString &comment = line.comment;
    const bool isOpen =
        !comment.isEmpty() && !comment.endsWith('\n') && !ArticleType::isSubLine(line.article_type);
    return isOpen ? comment + '\n' : comment;
}

void clearChoices(Article &line)
{
    line.orderDetails = line.allArticles = line.merge = false;
    line.IUID = {};
    line.modificator = {};
    line.modificator_name = "";
    line.free_addons.clear();
    line.paid_addons.clear();
}

} // namespace

Article Article::makeArticle(const Value &source, bool newXid)
{
    if (looseEquals(source["allow_rabat"], 0))
        source.asRecord().set("discount", 0);

    Article line = fromRecord(source);
    setKeys(line, newXid);
    setQuantities(line, source);
    setMarkup(line);
    setPrices(line, source);
    line.comment = closedComment(line);
    clearChoices(line);
    return line;
}

Article Article::makeArticle(const Article &source, bool newXid)
{
    // A line has been priced already: its price may be its total, and its blocks are in its unit price.
    Article copy = makeArticle(source.toRecord(), newXid);
    copy.price = source.price;
    copy.price_bruto = source.price_bruto;
    copy.priced = source.priced;
    copy.discount = source.discount;
    if (isCounted(source)) {
        copy.timediff = source.timediff;
        copy.htmlText = LineHtml::nameIn(source.htmlText) + LineHtml::comments(source.comment);
    }
    return copy;
}

} // namespace qor
