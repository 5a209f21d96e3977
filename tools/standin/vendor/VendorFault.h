#pragma once

#include <QStringList>

#include <optional>

namespace qor::standin {

enum class VendorFault {
    None,
    Refuse, ///< Takes no connection.
    NeverAnswer,
    NoKey, ///< Answers the key fetch with a web page.
    BadKey, ///< Sends the markers of a public key around something else.
    ServerError, ///< Status 500 for a data request or a log.
    WrongDigest,
    BrokenXml,
    BrokenAmf, ///< Correctly signed bytes that are no AMF3.
};

/// Reads one of vendorFaultNames().
std::optional<VendorFault> parseVendorFault(const QString &name);
QStringList vendorFaultNames();

} // namespace qor::standin
