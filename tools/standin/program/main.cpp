#include "platform/files/Files.h"
#include "platform/value/Json.h"
#include "standin/kitchen/Kitchen.h"
#include "standin/printing/PrintIntent.h"
#include "standin/program/Options.h"
#include "standin/register/Register.h"
#include "standin/vendor/Vendor.h"

#include <QCoreApplication>

#include <iostream>

namespace qor::standin {
namespace {

constexpr auto Loopback = "lo";

// Flushes each text, so that it appears at once even when the output goes to a pipe.
void show(const QString &text)
{
    std::cout << text.toStdString() << '\n' << std::flush;
}

Status writeJson(const QString &path, const Record &record)
{
    const Result<QString> text = json::encode(record);
    return text ? files::writeAtomically(path, text->toUtf8() + '\n') : text.failure();
}

Status print(const QString &uri)
{
    const auto intent = decodeIntent(uri);
    if (!intent)
        return Failure{"this is no print intent"};
    show(printout(*intent));
    return {};
}

/// Keeps a terminal on loopback, away from the keyring, and printing through this program.
Record terminalConfiguration(const Options &options, const Register &standIn, const Vendor &vendor)
{
    // Only a scratch configuration: the vendor fills in its servers and logins, which are then
    // copied into the record.
    Configuration vendors;
    vendor.configure(vendors);
    Array logins;
    for (const HostLogin &login : vendors.hostLogins)
        logins.append(Record{{"host", login.host}, {"user", login.user}, {"password", login.password}});

    // The port is asked of the register, because options.port may be 0 while a free one was
    // chosen.
    return {{"registerPort", standIn.port()},
            {"discoveryPort", options.discoveryPort},
            {"peerInterface", Loopback},
            {"peerPort", options.peerPort},
            {"peerTimeToLive", 0},
            {"keyring", false},
            {"intentCommand", Array{QCoreApplication::applicationFilePath(), "--print"}},
            {"systemServer", vendors.systemServer},
            {"debugEndpoint", vendors.debugEndpoint},
            {"replySignature", vendors.replySignature},
            {"hostLogins", logins}};
}

void greet(Register &standIn)
{
    show(QString("%1 is open on %2:%3.").arg(standIn.venue().name, Register::Address).arg(standIn.port()));
    show(QString("  PIN %1  %2, the manager").arg(demo::Manager.pin, demo::Manager.name));
    show(QString("  PIN %1  %2, a waiter with fewer rights").arg(demo::Waiter.pin, demo::Waiter.name));
    show(QString("  Only the vendor knows the tax number %1.\n").arg(Vendor::KnownTaxNumber));
}

Status serve(const Options &options)
{
    Register standIn(options.size ? generateVenue(*options.size) : demo::venue(), options.port);
    // 0 stands for a register that could not open its port, so nothing else is started.
    if (standIn.port() == 0)
        return Failure{QString("port %1 is in use").arg(options.port)};
    standIn.setKeepsHistory(false);
    standIn.setConsole(show);
    for (const Misbehaviour &misbehaviour : options.misbehaviours)
        standIn.misbehave(misbehaviour);

    Kitchen kitchen(demo::VenueId, {Loopback, options.peerPort, 0});
    kitchen.setConsole(show);
    // Must be held for as long as orders are to reach the kitchen. Declared after both, it is
    // dropped before either is destroyed.
    const Subscription cooking = standIn.orderSaved.connect(std::bind_front(&Kitchen::cook, &kitchen));
    // Not fatal, because the register and the vendor go on without the peer group.
    if (!kitchen.isJoined())
        show("The kitchen could not join the peer group, and will report no finished orders.");

    Vendor vendor;
    vendor.setConsole(show);
    vendor.misbehave(options.vendorFault);

    // Written only now, when the register has its port and the vendor can describe itself.
    if (!options.configurationFile.isEmpty()) {
        if (Status written =
                writeJson(options.configurationFile, terminalConfiguration(options, standIn, vendor));
            !written)
            return written;
    }
    standIn.keepAnnouncing(options.discoveryPort);
    greet(standIn);
    QCoreApplication::exec();
    return {};
}

Status run(const QStringList &arguments)
{
    const Result<Options> parsed = parseOptions(arguments);
    if (!parsed)
        return parsed.failure();

    const Options &options = *parsed;
    // Printing wins when --write-installation is given as well, and either one keeps the servers
    // from starting.
    if (options.intent)
        return print(*options.intent);
    if (!options.installationFile.isEmpty())
        return writeJson(options.installationFile, demo::installation());
    return serve(options);
}

} // namespace
} // namespace qor::standin

int main(int argc, char **argv)
{
    // Comes first, since the parser and the program path in terminalConfiguration rely on it.
    const QCoreApplication application(argc, argv);
    const qor::Status status = qor::standin::run(QCoreApplication::arguments());
    if (!status)
        std::cerr << "qor-standin: " << status.error().toStdString() << '\n';
    return status ? EXIT_SUCCESS : EXIT_FAILURE;
}
