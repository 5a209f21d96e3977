#include "ordering/editor/LineChoices.h"

#include "ordering/order/LineEdit.h"
#include "shell/lookups/ArticleCommentProvider.h"
#include "shell/sync/RegisterLists.h"

#include <algorithm>

namespace qor::ordering {
namespace {

void file(Additions &additions, const Value &link)
{
    const int type = link["article_type"].toInt();
    if (type == ArticleType::Modifier)
        additions.modifiers.push_back(link);
    else if (type == ArticleType::FreeAddon)
        additions.freeAddons.push_back(link);
    else if (type == ArticleType::PaidAddon)
        additions.paidAddons.push_back(link);
}

} // namespace

Additions additionsFor(const RegisterLists &lists, const Article &line)
{
    Additions additions;
    const Value article_id = line.article_id;
    const Values &links = lists.art2art.items();
    std::for_each(links.rbegin(), links.rend(), [&](const Value &link) {
        if (looseEquals(link["a2a_article_id"], article_id))
            file(additions, link);
    });
    return additions;
}

Value modifierOf(const Article &line, const Values &modifiers)
{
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
    texts.removeIf([&](const QString &text) { return predefined.contains(text); });
    return texts;
}

} // namespace qor::ordering
