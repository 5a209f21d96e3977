/*
 * Gathers what can be chosen for an order line by matching the line against the register's lists.
 * Add-on links come through a cached index sorted by article id, which is searched by bisection
 * and then split by type. The order of the links matters throughout: the index reverses it, and
 * modifierOf searches from the back to undo that.
 */
#include "ordering/editor/LineChoices.h"

#include "ordering/catalogue/ListCache.h"
#include "ordering/order/LineEdit.h"
#include "shell/lookups/ArticleCommentProvider.h"
#include "shell/sync/RegisterLists.h"

#include <algorithm>
#include <cmath>

namespace qor::ordering {
namespace {

void file(Additions &additions, const Value &link)
{
    // A link of another type ends up in none of the three lists.
    const int type = link["article_type"].toInt();
    if (type == ArticleType::Modifier)
        additions.modifiers.push_back(link);
    else if (type == ArticleType::FreeAddon)
        additions.freeAddons.push_back(link);
    else if (type == ArticleType::PaidAddon)
        additions.paidAddons.push_back(link);
}

/// The links by the id of their article, and within one article latest first. Opening a line's editor then
/// reads only its own.
struct LinksByArticle {
    using Entry = std::pair<double, qsizetype>; ///< An article's id and where its link lies.

    static bool byId(const Entry &a, const Entry &b) { return a.first < b.first; }

    explicit LinksByArticle(const Values &all)
        : links(all)
    {
        // Walking backwards enters later links first: for links of one article at 0, 2 and 5, the
        // entries are 5, 2, 0.
        for (qsizetype i = std::ssize(all) - 1; i >= 0; --i) {
            // As looseEquals reads an id: a number, a text or a flag.
            const Value &id = all[i]["a2a_article_id"];
            const bool isPlain = id.isNumber() || id.isText() || id.isBoolean();
            // A NaN compares as neither less nor greater, which would break the order that the
            // sort and the searches rely on.
            if (isPlain && !std::isnan(id.toNumber()))
                order.emplace_back(id.toNumber(), i);
        }
        // Must be stable, or links of one article would lose the latest-first order.
        std::stable_sort(order.begin(), order.end(), byId);
    }

    Values of(double article_id) const
    {
        // byId compares ids alone, so the 0 is just a filler.
        const Entry wanted{article_id, 0};
        const auto last = std::upper_bound(order.begin(), order.end(), wanted, byId);
        Values found;
        for (auto it = std::lower_bound(order.begin(), order.end(), wanted, byId); it != last; ++it)
            found.push_back(links[it->second]);
        return found;
    }

    // The index's own copy, so the positions in `order` stay valid when the register's list
    // changes.
    Values links;
    std::vector<Entry> order;
};

} // namespace

Additions additionsFor(const RegisterLists &lists, const Article &line)
{
    const auto &byArticle =
        cachedFor<LinksByArticle>(lists.art2art, [&lists] { return LinksByArticle(lists.art2art.items()); });
    Additions additions;
    for (const Value &link : byArticle.of(line.article_id))
        file(additions, link);
    return additions;
}

Value modifierOf(const Article &line, const Values &modifiers)
{
    // Otherwise a modifier with an empty name would match a line that names none.
    if (line.modificator_name.isEmpty())
        return {};
    const auto found = std::find_if(modifiers.rbegin(), modifiers.rend(), [&](const Value &modifier) {
        return modifier["article_name"].toString() == line.modificator_name.str();
    });
    return found == modifiers.rend() ? Value() : *found;
}

Value courseOf(const Article &line, const RegisterLists &lists)
{
    const auto found = std::find_if(lists.walks.begin(), lists.walks.end(), [&](const Value &walk) {
        return looseEquals(walk["article_walk_id"], line.walk_id);
    });
    return found == lists.walks.end() ? Value() : *found;
}

QStringList predefinedComments(const Article &line)
{
    const ArticleCommentProvider provider(line);
    QStringList texts;
    for (const Value &comment : provider.ArticleComments)
        texts.append(comment["article_comment"].toString());
    texts.removeAll(QString());
    texts.removeDuplicates();
    return texts;
}

QStringList ownComments(const Article &line)
{
    const QStringList predefined = predefinedComments(line);
    QStringList texts = commentLines(line.comment);
    // Only an exact match counts as predefined, so a text differing in case or spacing stays as
    // the waiter's own.
    texts.removeIf([&](const QString &text) { return predefined.contains(text); });
    return texts;
}

} // namespace qor::ordering
