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
    Q_PROPERTY(int selectedGroup READ selectedGroup NOTIFY selectionChanged)
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY searchChanged)

public:
    explicit ArticlePicker(const RegisterLists &lists);

    ListModel *groups() { return &m_groups; }
    ListModel *articles() { return &m_articles; }
    /// Null outside the list.
    const Value *article(int row) const { return m_articles.at(row); }

    /// Its row; -1 for none.
    int selectedGroup() const { return m_selectedGroup; }
    Q_INVOKABLE void selectGroup(int row);
    QString search() const { return m_search; }
    void setSearch(const QString &text);
    /// A synchronisation no longer changes what it shows.
    void stopFollowing() { m_synchronisations.clear(); }

signals:
    /// The articles are those of another group or search.
    void filterChanged();
    // Apart, so that a letter typed does not have every group's row ask whether it is the one chosen.
    void selectionChanged();
    void searchChanged();

private:
    void reload();
    void findSelectedGroup();
    void refilter();
    Values passing() const;

    const RegisterLists &m_lists;
    LazyRowModel<Value> m_groups;
    LazyRowModel<Value> m_articles;
    Value m_groupId;
    int m_selectedGroup = -1;
    QString m_search;
    std::vector<Subscription> m_synchronisations;
};

} // namespace qor
