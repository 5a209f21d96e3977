#pragma once

#include <QHash>
#include <QStringList>

namespace qor {

/// The field names of a record, shared between the records that have the same ones.
class Keys {
public:
    Keys() = default;
    explicit Keys(const QStringList &names);

    const QStringList &names() const { return m_names; }
    /// -1 when there is no such name; of equal names, the last.
    qsizetype indexOf(QAnyStringView name) const;
    void append(const QString &name);

private:
    QStringList m_names;
    QHash<QString, qsizetype> m_index; ///< Filled only for more names than a scan serves well.
};

} // namespace qor
