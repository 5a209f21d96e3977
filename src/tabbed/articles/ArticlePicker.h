#pragma once

#include "components/lists/LazyRowModel.h"
#include "platform/value/Value.h"

namespace qor {

struct RegisterLists;

/// The groups, the search text, and the articles that the two select.
class ArticlePicker : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The articles tab makes it.")
    Q_PROPERTY(qor::ListModel *groups READ groups CONSTANT)
    Q_PROPERTY(qor::ListModel *articles READ articles CONSTANT)
    Q_PROPERTY(int selectedGroup READ selectedGroup NOTIFY filterChanged)
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY filterChanged)

public:
    explicit ArticlePicker(const RegisterLists &lists);

    ListModel *groups() { return &m_groups; }
    ListModel *articles() { return &m_articles; }
    /// Null outside the list.
    const Value *article(int row) const { return m_articles.at(row); }

    /// Its row; -1 for none.
    int selectedGroup() const;
    Q_INVOKABLE void selectGroup(int row);
    QString search() const { return m_search; }
    void setSearch(const QString &text);
    /// A synchronisation no longer changes what it shows.
    void stopFollowing() { m_synchronisations.clear(); }

signals:
    void filterChanged();

private:
    void reload();
    void refilter();
    Values passing() const;

    const RegisterLists &m_lists;
    LazyRowModel<Value> m_groups;
    LazyRowModel<Value> m_articles;
    Value m_groupId;
    QString m_search;
    std::vector<Subscription> m_synchronisations;
};

} // namespace qor
