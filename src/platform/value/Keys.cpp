#include "platform/value/Keys.h"

#include <algorithm>

namespace qor {
namespace {

constexpr qsizetype scanLimit = 64;

/// Nearly every lookup is by an ASCII literal, and most names already differ in length.
qsizetype scanAscii(const QStringList &names, const char *name, qsizetype length)
{
    for (qsizetype i = names.size() - 1; i >= 0; --i) {
        const QString &candidate = names[i];
        if (candidate.size() == length
            && std::equal(name, name + length, candidate.constData(),
                          [](char a, QChar b) { return QLatin1Char(a) == b; }))
            return i;
    }
    return -1;
}

template <typename View>
qsizetype scan(const QStringList &names, View name)
{
    if constexpr (std::is_same_v<View, QStringView>) {
        return names.lastIndexOf(name);
    } else {
        const auto *bytes = reinterpret_cast<const char *>(name.data());
        const bool ascii = std::all_of(bytes, bytes + name.size(), [](uchar c) { return c < 128; });
        return ascii ? scanAscii(names, bytes, name.size()) : names.lastIndexOf(name.toString());
    }
}

} // namespace

Keys::Keys(const QStringList &names)
{
    m_names.reserve(names.size());
    for (const QString &name : names)
        append(name);
}

qsizetype Keys::indexOf(QAnyStringView name) const
{
    if (m_names.size() > scanLimit)
        return m_index.value(name.toString(), -1);
    return name.visit([this](auto view) { return scan(m_names, view); });
}

void Keys::append(const QString &name)
{
    m_names.append(name);
    if (m_names.size() <= scanLimit)
        return;
    for (qsizetype i = m_index.isEmpty() ? 0 : m_names.size() - 1; i < m_names.size(); ++i)
        m_index.insert(m_names[i], i);
}

} // namespace qor
