#pragma once

#include <QDBusArgument>

namespace qor {

QDBusArgument &writeStructure(QDBusArgument &out, const auto &...fields)
{
    out.beginStructure();
    (out << ... << fields);
    out.endStructure();
    return out;
}

/// A temporary takes a field that is of no interest.
const QDBusArgument &readStructure(const QDBusArgument &in, auto &&...fields)
{
    in.beginStructure();
    (in >> ... >> fields);
    in.endStructure();
    return in;
}

} // namespace qor
