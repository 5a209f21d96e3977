#pragma once

#include <QString>

#include <variant>

namespace qor {

/// Why something could not be done, in words for the log or the installer.
struct Failure {
    QString message;
};

/// A value, or the failure that stands in its place. True when it holds the value.
template <typename T>
class [[nodiscard]] Result {
public:
    Result() = default;
    Result(T value)
        : m_outcome(std::move(value))
    {
    }
    Result(Failure failure)
        : m_outcome(std::move(failure))
    {
    }

    explicit operator bool() const { return m_outcome.index() == 0; }

    T &operator*() { return std::get<0>(m_outcome); }
    const T &operator*() const { return std::get<0>(m_outcome); }
    T *operator->() { return &**this; }
    const T *operator->() const { return &**this; }

    /// Empty when nothing failed.
    QString error() const { return *this ? QString() : std::get<1>(m_outcome).message; }
    /// For passing the failure on as a result of another type.
    Failure failure() const { return {error()}; }

private:
    std::variant<T, Failure> m_outcome;
};

/// The outcome of something that yields no value; `{}` is success.
using Status = Result<std::monostate>;

} // namespace qor
