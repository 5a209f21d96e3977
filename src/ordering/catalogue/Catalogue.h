#pragma once

#include "ordering/catalogue/TextColumn.h"
#include "platform/value/Value.h"

#include <QHash>

#include <functional>

namespace qor {
struct RegisterLists;
}

namespace qor::ordering {

/// The articles, indexed so that a tap costs the same in any venue. Its lists keep the register's order and
/// leave out add-ons and modifiers.
class Catalogue {
public:
    explicit Catalogue(const Values &articles);

    /// Built when it is first asked for after a synchronisation. The reference lasts until the next one.
    static const Catalogue &of(const RegisterLists &lists);

    /// The first record with this id, add-ons and modifiers included; absent when there is none.
    Value find(const Value &article_id) const;

    const Values &all() const { return m_all; }
    Values inGroup(const Value &article_group_id) const;
    const Values &nicknamed() const { return m_nicknamed; }
    /// Those whose name holds the text, in any case.
    Values named(const QString &part) const;
    /// Those whose name or bar code the typed regular expression matches, in any case.
    Values matching(const QString &typed) const;
    /// Those that have the article_id of one of these records.
    Values among(const Values &records) const;

private:
    /// What a search found, by place in m_all. A plain text that holds the last one can only be found where
    /// that one was, so each letter typed looks at fewer names.
    struct LastSearch {
        QString text;
        std::vector<qsizetype> found;
        bool plain = false;
    };

    void offer(const Value &article);
    /// Those for which `matches` holds, by place in m_all.
    std::vector<qsizetype> everyWhere(const std::function<bool(qsizetype)> &matches) const;
    /// `findAll` looks through the whole catalogue; `matches` tells of one article.
    Values search(LastSearch &last, const QString &text, bool plain,
                  const std::function<bool(qsizetype)> &matches,
                  const std::function<std::vector<qsizetype>()> &findAll) const;

    QHash<double, Value> m_byId;
    QHash<double, Values> m_byGroup;
    Values m_all;
    TextColumn m_lowerCaseNames; ///< One for each of m_all.
    TextColumn m_lowerCaseEans; ///< Likewise; empty for an article without one.
    std::vector<double> m_ids; ///< Likewise.
    Values m_nicknamed;
    mutable LastSearch m_lastNamed;
    mutable LastSearch m_lastMatching;
};

} // namespace qor::ordering
