#pragma once

#include <QString>

namespace qor {

/// A text field that may be absent, which the register tells apart from the empty text.
/// An absent text reads as the empty one.
class Text {
public:
    Text() = default;
    Text(QString text)
        : m_text(std::move(text))
        , m_present(true)
    {
    }
    Text(const char *text)
        : Text(QString::fromUtf8(text))
    {
    }

    bool isAbsent() const { return !m_present; }
    bool isEmpty() const { return m_text.isEmpty(); }
    const QString &str() const { return m_text; }
    operator const QString &() const { return m_text; }

    bool operator==(const Text &) const = default;

private:
    QString m_text;
    bool m_present = false;
};

} // namespace qor
