#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include "model/functions/Shown.h"
#include "platform/value/Text.h"

#include <functional>

namespace qor {

/// What QML sees of a RowModel or LazyRowModel: declare the property as `qor::ListModel *`.
class ListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    int count() const { return m_count; }
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : m_count; }
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

protected:
    explicit ListModel(QByteArrayList roles);

    virtual QVariant cell(int row, int role) const = 0;

    /// Tells the views of a new content whose first `head` and last `tail` rows are as they were. Between
    /// them rows are inserted or removed to reach the new count, and the others count as changed.
    /// `store` puts the new content in place.
    void replace(int newCount, int head, int tail, const std::function<void()> &store);
    void announceChanged(int first, int end);

private:
    QByteArrayList m_roles;
    int m_count = 0;
};

bool isMarkupRole(QByteArrayView name);

/// A name by which delegates read a row, and the member or function that gives its value. A text is cut to
/// what a screen shows, as markup when the role's name ends in "Html" or is "html".
template <typename Row>
struct Role {
    template <typename Getter>
    Role(const char *name, Getter getter)
        : name(name)
        , read([getter, isMarkup = isMarkupRole(name)](const Row &row) {
            using Result = std::decay_t<std::invoke_result_t<Getter, const Row &>>;
            if constexpr (std::is_same_v<Result, QString> || std::is_same_v<Result, Text>) {
                const QString text = std::invoke(getter, row);
                return QVariant(isMarkup ? shown::markup(text) : shown::text(text));
            } else {
                return QVariant::fromValue(std::invoke(getter, row));
            }
        })
    {
    }

    static QByteArrayList names(std::initializer_list<Role> roles)
    {
        QByteArrayList result;
        for (const Role &role : roles)
            result.append(role.name);
        return result;
    }

    QByteArray name;
    std::function<QVariant(const Row &)> read;
};

} // namespace qor
