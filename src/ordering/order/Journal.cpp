#include "ordering/order/Journal.h"

#include "model/order/BONProcessor.h"

#include <algorithm>

namespace qor::ordering {
namespace {

bool sameAddons(const Values &a, const Values &b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Value &one, const Value &other) {
        return looseEquals(one["article_id"], other["article_id"]);
    });
}

} // namespace

bool sameForm(const Article &a, const Article &b)
{
    return a.comment.str() == b.comment.str() && a.modificator_name.str() == b.modificator_name.str()
           && sameAddons(a.free_addons, b.free_addons) && sameAddons(a.paid_addons, b.paid_addons);
}

BONProcessor &journalFor(BONProcessor &list, const Article &line)
{
    // A split leaves several rows with one key. An entry under that key in another form is a sibling's,
    // and must not take this line's change, so it gives the key up.
    for (Article &entry : list.ArticlesChanged) {
        if (entry.article_xid == line.article_xid && !sameForm(entry, line))
            entry.article_xid = Article::newKey();
    }
    return list;
}

bool touchesSentTickets(const BONProcessor &list)
{
    return std::any_of(list.ArticlesChanged.begin(), list.ArticlesChanged.end(),
                       [](const Article &entry) { return entry.quantity_bon != 0; });
}

} // namespace qor::ordering
