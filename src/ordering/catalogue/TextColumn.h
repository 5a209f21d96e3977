#pragma once

#include <QString>

#include <bitset>
#include <vector>

namespace qor::ordering {

/// Many short texts laid end to end in one string. A search through all of them then reads the memory in
/// order, where visiting thousands of strings of their own waits for the memory at each.
class TextColumn {
public:
    void append(QStringView text);

    QStringView at(qsizetype i) const;
    /// The places of the texts that hold `part`, in order; every place for an empty part.
    std::vector<qsizetype> holding(QStringView part) const;

private:
    /// Whether some text holds every ASCII unit of `part`.
    bool mayHold(QStringView part) const;

    QString m_joined;
    std::vector<qsizetype> m_starts; ///< Of each text in m_joined; a separator follows each.
    /// The ASCII units that stand in some text. Bar codes hold only digits, so that a search for letters need
    /// not read them at all.
    std::bitset<128> m_asciiUnits;
};

} // namespace qor::ordering
