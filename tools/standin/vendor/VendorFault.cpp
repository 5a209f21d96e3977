#include "standin/vendor/VendorFault.h"

namespace qor::standin {
namespace {

constexpr std::pair<const char *, VendorFault> Faults[] = {
    {"refuse", VendorFault::Refuse},
    {"never-answer", VendorFault::NeverAnswer},
    {"no-key", VendorFault::NoKey},
    {"bad-key", VendorFault::BadKey},
    {"server-error", VendorFault::ServerError},
    {"wrong-digest", VendorFault::WrongDigest},
    {"broken-xml", VendorFault::BrokenXml},
    {"broken-amf", VendorFault::BrokenAmf},
};

} // namespace

std::optional<VendorFault> parseVendorFault(const QString &name)
{
    for (const auto &[faultName, fault] : Faults) {
        if (name == faultName)
            return fault;
    }
    return std::nullopt;
}

QStringList vendorFaultNames()
{
    QStringList names;
    for (const auto &[name, fault] : Faults)
        names.append(name);
    return names;
}

} // namespace qor::standin
