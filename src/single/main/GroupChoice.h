#pragma once

#include "single/articles/ArticleTiles.h"

namespace qor {

/// The main screen's group bar, and the articles that its one selected button puts into the grid.
class GroupChoice : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The main screen has one.")
    Q_PROPERTY(qor::ListModel *groups READ groups CONSTANT)
    Q_PROPERTY(qor::ListModel *articles READ articles CONSTANT)
    Q_PROPERTY(int selected MEMBER m_selected NOTIFY chosen)

public:
    /// What `selected` holds where it is no row of `groups`.
    enum Fixed { MostUsed = -1, Nicknames = -2 };
    Q_ENUM(Fixed)

    /// Starts on the most-used articles.
    explicit GroupChoice(QORRodod &app);

    ListModel *groups() { return &m_groups; }
    ArticleTiles *articles() { return &m_articles; }

    Q_INVOKABLE void chooseMostUsed();
    Q_INVOKABLE void chooseNicknames();
    Q_INVOKABLE void chooseGroup(int row);
    /// Back to how a new order begins.
    void reset();

signals:
    void chosen();
    void wasReset();

private:
    void show(int selected, Values articles);

    QORRodod &m_app;
    LazyRowModel<Value> m_groups;
    ArticleTiles m_articles;
    int m_selected = MostUsed;
};

} // namespace qor
