#pragma once

#include "components/navigation/Popup.h"
#include "single/articles/ArticleTiles.h"

namespace qor {

/// Finds articles by name. Every tap on a result adds a line, and the popup stays open for more.
class SearchPopup : public qor::Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The main screen opens it.")
    Q_PROPERTY(qor::ListModel *results READ results CONSTANT)
    Q_PROPERTY(QString query MEMBER m_query NOTIFY searched)
    Q_PROPERTY(bool hasResults READ hasResults NOTIFY searched)
    /// How many articles were found, which the blank buttons kept ready may outnumber.
    Q_PROPERTY(int found READ found NOTIFY searched)

public:
    explicit SearchPopup(QORRodod &app);

    ListModel *results() { return &m_results; }
    bool hasResults() const { return m_found > 0; }
    int found() const { return m_found; }
    Q_INVOKABLE void search(const QString &text);
    Q_INVOKABLE void add(int row);
    /// Making a screenful of buttons takes far longer than relabelling them. So that many stand ready, blank
    /// and hidden, before the waiter has typed a letter.
    Q_INVOKABLE void keepTilesReady(int count);

    /// Only the close button closes it.
    void back() override {}

signals:
    void searched();

private:
    void showResults();

    QString m_query;
    std::size_t m_readyTiles = 0;
    int m_found = 0;
    ArticleTiles m_results;
};

} // namespace qor
