#include "ordering/catalogue/TextColumn.h"

#include "ordering/search/PlainText.h"

#include <algorithm>
#include <numeric>

namespace qor::ordering {

void TextColumn::append(QStringView text)
{
    m_starts.push_back(m_joined.size());
    m_joined += text;
    m_joined += QChar(0);
    for (const QChar unit : text) {
        if (unit.unicode() < m_asciiUnits.size())
            m_asciiUnits.set(unit.unicode());
    }
}

QStringView TextColumn::at(qsizetype i) const
{
    const qsizetype end = i + 1 < std::ssize(m_starts) ? m_starts[i + 1] : m_joined.size();
    return QStringView(m_joined).sliced(m_starts[i], end - 1 - m_starts[i]);
}

bool TextColumn::mayHold(QStringView part) const
{
    return std::ranges::all_of(part, [this](QChar unit) {
        return unit.unicode() >= m_asciiUnits.size() || m_asciiUnits.test(unit.unicode());
    });
}

std::vector<qsizetype> TextColumn::holding(QStringView part) const
{
    std::vector<qsizetype> found;
    if (part.isEmpty()) {
        found.resize(m_starts.size());
        std::iota(found.begin(), found.end(), 0);
        return found;
    }
    if (!mayHold(part))
        return found;
    // The finds come in order, so the text of each is found by walking on from the last.
    qsizetype i = 0;
    qsizetype at = placeOf(part, m_joined, 0);
    while (at >= 0) {
        while (i + 1 < std::ssize(m_starts) && m_starts[i + 1] <= at)
            ++i;
        const qsizetype end = m_starts[i] + this->at(i).size();
        qsizetype from = at + 1;
        // A find that runs over the separator into the next text is in neither.
        if (at + part.size() <= end) {
            found.push_back(i);
            from = end + 1;
        }
        at = placeOf(part, m_joined, from);
    }
    return found;
}

} // namespace qor::ordering
