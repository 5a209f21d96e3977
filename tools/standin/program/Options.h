#pragma once

#include "platform/Result.h"
#include "standin/register/Misbehaviour.h"
#include "standin/vendor/VendorFault.h"
#include "standin/venue/Generator.h"

namespace qor::standin {

/// What the command line asks of qor-standin.
struct Options {
    std::optional<QString> intent; ///< Print this and exit.
    QString installationFile; ///< Write this and exit.

    QString configurationFile;
    quint16 port = 0;
    quint16 discoveryPort = 0;
    quint16 peerPort = 0;
    std::optional<VenueSize> size; ///< None for the demo café.
    std::vector<Misbehaviour> misbehaviours;
    VendorFault vendorFault = VendorFault::None;
};

/// Answers --help and an unknown option itself, and exits.
Result<Options> parseOptions(const QStringList &arguments);

} // namespace qor::standin
