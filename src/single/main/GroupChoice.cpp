/*
 * Decides which articles the grid shows. Each choice works out its records and passes them to
 * show(), which stores the selection and the rows before it emits chosen(), so listeners find both
 * up to date. MostUsed and Nicknames share the selection number with the rows of the group list.
 */
#include "single/main/GroupChoice.h"

#include "components/lists/TextRole.h"
#include "components/theme/Colors.h"
#include "ordering/catalogue/Catalogue.h"
#include "ordering/order/LineActions.h"
#include "shell/QORRodod.h"

namespace qor {
namespace {

/// A key that the record lacks reads as NaN, and so excludes nothing.
bool hasNoButton(const Value &group)
{
    // A group with article_num 0 is left out, whereas an article_group_id of 0 passes, since that
    // limit excludes negative ids.
    return group["article_num"].toNumber() < 1 || group["article_group_id"].toNumber() < 0
           || group["article_ordinary_num"].toNumber() < 1;
}

Values without(const List &list, bool (*unwanted)(const Value &))
{
    // Works on a copy, so the app's own list keeps the records that are erased here.
    Values records = list.source();
    std::erase_if(records, unwanted);
    return records;
}

} // namespace

GroupChoice::GroupChoice(QORRodod &app)
    : m_app(app)
    , m_groups{
          {"groupId", textOf("article_group_id")},
          {"name", textOf("article_group_name")},
          {"tint", [](const Value &group) { return colorOf(group["color"]); }},
      }
    , m_articles(app)
{
    ordering::Catalogue::of(app); // Indexed now, so that the first tap does not wait for it.
    m_groups.setRows(without(app.groups, hasNoButton));
    chooseMostUsed();
}

void GroupChoice::chooseMostUsed()
{
    show(MostUsed, without(m_app.articlesTop, ordering::isAddition));
}

void GroupChoice::chooseNicknames()
{
    show(Nicknames, ordering::Catalogue::of(m_app).nicknamed());
}

void GroupChoice::chooseGroup(int row)
{
    // The row counts in the filtered list, not in app.groups. A row without a group changes
    // nothing.
    if (const Value *group = m_groups.at(row)) {
        m_app.Vibrate(AppVars::SIGNAL_UP);
        show(row, ordering::Catalogue::of(m_app).inGroup((*group)["article_group_id"]));
    }
}

void GroupChoice::reset()
{
    chooseMostUsed();
    emit wasReset();
}

void GroupChoice::show(int selected, Values articles)
{
    m_selected = selected;
    m_articles.setRows(std::move(articles));
    emit chosen();
}

} // namespace qor
