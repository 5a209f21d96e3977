#pragma once

#include <QString>

#include <vector>

class QStringMatcher;

namespace qor::ordering {

/// Many short texts laid end to end in one string. A search through all of them then reads the memory in
/// order, where visiting thousands of strings of their own waits for the memory at each.
class TextColumn {
public:
    void append(QStringView text);

    QStringView at(qsizetype i) const;
    /// The places of the texts that hold what the matcher looks for, in order.
    std::vector<qsizetype> holding(const QStringMatcher &matcher) const;

private:
    QString m_joined;
    std::vector<qsizetype> m_starts; ///< Of each text in m_joined; a separator follows each.
};

} // namespace qor::ordering
