#include "ordering/catalogue/Catalogue.h"

#include "model/functions/Shown.h"
#include "ordering/catalogue/ListCache.h"
#include "ordering/order/LineActions.h"
#include "ordering/search/PlainText.h"
#include "ordering/search/SearchPattern.h"
#include "platform/value/Numbers.h"
#include "shell/sync/RegisterLists.h"

#include <QSet>

#include <algorithm>
#include <iterator>

#include <cmath>

namespace qor::ordering {
namespace {

/// Ids come as numbers or as texts. NaN, which equals no key, stands for a missing one.
double keyOf(const Value &id)
{
    return id.isNothing() ? numbers::NaN : id.toNumber();
}

} // namespace

Catalogue::Catalogue(const Values &articles)
{
    m_byId.reserve(std::ssize(articles));
    for (const Value &article : articles) {
        if (const double id = keyOf(article["article_id"]); !std::isnan(id) && !m_byId.contains(id))
            m_byId.insert(id, article);
        if (!isAddition(article))
            offer(article);
    }
}

void Catalogue::offer(const Value &article)
{
    m_all.push_back(article);
    // Of what a screen shows, so that a name shared by a thousand articles is not copied whole for each.
    m_lowerCaseNames.append(shown::text(article["article_name"].toString()).toLower());
    m_lowerCaseEans.append(shown::text(article["article_ean"].toString()).toLower());
    m_ids.push_back(keyOf(article["article_id"]));
    if (const double group = keyOf(article["article_group_id"]); !std::isnan(group))
        m_byGroup[group].push_back(article);
    if (!article["haha_name"].toString().isEmpty())
        m_nicknamed.push_back(article);
}

const Catalogue &Catalogue::of(const RegisterLists &lists)
{
    return cachedFor<Catalogue>(lists.articles, [&lists] { return Catalogue(lists.articles.source()); });
}

Value Catalogue::find(const Value &article_id) const
{
    return m_byId.value(keyOf(article_id));
}

Values Catalogue::inGroup(const Value &article_group_id) const
{
    return m_byGroup.value(keyOf(article_group_id));
}

Values Catalogue::named(const QString &part) const
{
    const QString wanted = part.toLower();
    return search(
        m_lastNamed, wanted, true, [&](qsizetype i) { return placeOf(wanted, m_lowerCaseNames.at(i)) >= 0; },
        [&] { return m_lowerCaseNames.holding(wanted); });
}

Values Catalogue::matching(const QString &typed) const
{
    SearchPattern pattern(typed);
    const auto matches = [&](qsizetype i) {
        const QStringView ean = m_lowerCaseEans.at(i);
        return pattern.matches(m_lowerCaseNames.at(i)) || (!ean.isEmpty() && pattern.matches(ean));
    };
    const auto findAll = [&] {
        if (!pattern.isPlain())
            return everyWhere(matches);
        const QString wanted = typed.toLower();
        std::vector<qsizetype> found;
        std::ranges::set_union(m_lowerCaseNames.holding(wanted), m_lowerCaseEans.holding(wanted),
                               std::back_inserter(found));
        return found;
    };
    return search(m_lastMatching, typed.toLower(), pattern.isPlain(), matches, findAll);
}

std::vector<qsizetype> Catalogue::everyWhere(const std::function<bool(qsizetype)> &matches) const
{
    std::vector<qsizetype> found;
    for (qsizetype i = 0; i < std::ssize(m_all); ++i) {
        if (matches(i))
            found.push_back(i);
    }
    return found;
}

Values Catalogue::search(LastSearch &last, const QString &text, bool plain,
                         const std::function<bool(qsizetype)> &matches,
                         const std::function<std::vector<qsizetype>()> &findAll) const
{
    std::vector<qsizetype> found;
    if (plain && last.plain && !last.text.isEmpty() && text.contains(last.text))
        std::ranges::copy_if(last.found, std::back_inserter(found), matches);
    else
        found = findAll();

    Values records;
    records.reserve(found.size());
    for (const qsizetype i : found)
        records.push_back(m_all[i]);
    last = {text, std::move(found), plain};
    return records;
}

Values Catalogue::among(const Values &records) const
{
    QSet<double> wanted;
    for (const Value &record : records)
        wanted.insert(keyOf(record["article_id"]));
    Values found;
    for (size_t i = 0; i < m_ids.size(); ++i) {
        if (wanted.contains(m_ids[i]))
            found.push_back(m_all[i]);
    }
    return found;
}

} // namespace qor::ordering
