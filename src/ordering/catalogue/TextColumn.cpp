#include "ordering/catalogue/TextColumn.h"

#include <QStringMatcher>

#include <algorithm>
#include <numeric>

namespace qor::ordering {

void TextColumn::append(QStringView text)
{
    m_starts.push_back(m_joined.size());
    m_joined += text;
    m_joined += QChar(0);
}

QStringView TextColumn::at(qsizetype i) const
{
    const qsizetype end = i + 1 < std::ssize(m_starts) ? m_starts[i + 1] : m_joined.size();
    return QStringView(m_joined).sliced(m_starts[i], end - 1 - m_starts[i]);
}

std::vector<qsizetype> TextColumn::holding(const QStringMatcher &matcher) const
{
    const qsizetype length = matcher.pattern().size();
    std::vector<qsizetype> found;
    if (length == 0) {
        found.resize(m_starts.size());
        std::iota(found.begin(), found.end(), 0);
        return found;
    }
    qsizetype at = matcher.indexIn(m_joined);
    while (at >= 0) {
        const qsizetype i = std::ranges::upper_bound(m_starts, at) - m_starts.begin() - 1;
        const qsizetype end = m_starts[i] + this->at(i).size();
        qsizetype from = at + 1;
        // A find that runs over the separator into the next text is in neither.
        if (at + length <= end) {
            found.push_back(i);
            from = end + 1;
        }
        at = matcher.indexIn(m_joined, from);
    }
    return found;
}

} // namespace qor::ordering
