/*
 * Turns a chosen group and a search text into rows of articles. Picking a group, setting the
 * search and a change in one of the three register lists each end in refilter(), which asks the
 * catalogue afresh and signals the result. The choice is remembered by group id, so its row is
 * worked out again whenever the group rows are replaced.
 */
#include "tabbed/articles/ArticlePicker.h"

#include "components/lists/TextRole.h"
#include "components/theme/Colors.h"
#include "ordering/catalogue/Catalogue.h"
#include "ordering/search/SearchLength.h"
#include "shell/sync/RegisterLists.h"

#include <algorithm>

namespace qor {
namespace {

// Compared with a group id in passing(), unlike the -1 of m_selectedGroup, which is a row.
constexpr int mostUsedGroup = -1;

QColor stripColor(const Value &record)
{
    // Zero counts as no colour.
    const unsigned color = record["color"].toUint();
    return color != 0 ? rgb(color) : QColor(Qt::transparent);
}

} // namespace

ArticlePicker::ArticlePicker(const RegisterLists &lists)
    : m_lists(lists)
    , m_groups{{"groupId", textOf("article_group_id")},
               {"name", textOf("article_group_name")},
               {"groupColor", stripColor}}
    , m_articles{
          {"articleId", textOf("article_id")}, {"name", textOf("article_name")}, {"articleColor", stripColor}}
{
    // The catalogue is asked for first, so that it hears of a synchronisation before this does.
    reload();
    for (const List &list : {lists.groups, lists.articles, lists.articlesTop})
        m_synchronisations.push_back(list.onChanged([this] { reload(); }));
}

void ArticlePicker::findSelectedGroup()
{
    const Values &groups = m_groups.rows();
    const auto found = std::ranges::find_if(
        groups, [this](const Value &group) { return looseEquals(group["article_group_id"], m_groupId); });
    // Also -1 when the chosen group has left the list. m_groupId is kept, so the group is selected
    // again should it return.
    const int row = m_groupId.isNothing() || found == groups.end() ? -1 : int(found - groups.begin());
    if (row != m_selectedGroup) {
        m_selectedGroup = row;
        emit selectionChanged();
    }
}

void ArticlePicker::selectGroup(int row)
{
    if (const Value *group = m_groups.at(row)) {
        m_groupId = (*group)["article_group_id"];
        findSelectedGroup();
        // Refilters even if the search was empty already, which is what brings up the new group's
        // articles.
        setSearch({});
    }
}

void ArticlePicker::setSearch(const QString &text)
{
    if (text != m_search) {
        m_search = text;
        emit searchChanged();
    }
    refilter();
}

void ArticlePicker::reload()
{
    m_groups.setRows(m_lists.groups.items());
    findSelectedGroup();
    refilter();
}

void ArticlePicker::refilter()
{
    m_articles.setRows(passing());
    emit filterChanged();
}

Values ArticlePicker::passing() const
{
    const ordering::Catalogue &catalogue = ordering::Catalogue::of(m_lists);
    // A search that is long enough disregards the group. A shorter one has no effect on the rows.
    if (ordering::isLongEnoughToSearch(m_search))
        return catalogue.matching(m_search);
    if (selectedGroup() < 0 || looseEquals(m_groupId, mostUsedGroup))
        return catalogue.among(m_lists.articlesTop.items());
    return catalogue.inGroup(m_groupId);
}

} // namespace qor
