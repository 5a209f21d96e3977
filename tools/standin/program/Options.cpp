/*
 * Turns the command line into Options or a single error message. The parser splits the arguments,
 * and a Reader converts the values and notes a problem instead of stopping, so the options are all
 * read first and the error is looked at once, at the end. Nothing read may be used before that
 * check.
 */
#include "standin/program/Options.h"

#include "platform/config/Configuration.h"

#include <QCommandLineParser>

#include <limits>

namespace qor::standin {
namespace {

constexpr int MostRecords = 5'000'000;

void describeOptions(QCommandLineParser &parser)
{
    // The port defaults come from a default Configuration, so both sides agree on the ports when
    // neither is told otherwise.
    const Configuration defaults;
    parser.setApplicationDescription(
        "Stands in, on loopback, for the register, the kitchen station, the vendor's "
        "servers and the printing app.");
    parser.addHelpOption();
    parser.addOptions({
        {"print", "Be the printing app: show the intent's receipt and amount, and exit.", "intent"},
        {"write-installation", "Write the demo's installation record for qor-virud --install, and exit.",
         "file"},
        {"write-config", "Once ready, write the configuration for qor-virud --config that leads here.",
         "file"},
        {"port", "The register's TCP port; 0 takes any free one.", "port",
         QString::number(defaults.registerPort)},
        {"discovery-port", "The UDP port that the register announces itself to.", "port",
         QString::number(defaults.discoveryPort)},
        {"peer-port", "The peer group's UDP port.", "port", QString::number(defaults.peerPort)},
        {"articles", "Generate a venue with so many articles, in place of the demo café.", "count"},
        {"links", "Likewise, add-on links.", "count"},
        {"customers", "Likewise, customers.", "count"},
        {"tables", "Likewise, tables.", "count"},
        {"misbehave",
         "NAME[=CODE][:TYPE[:TIMES]], for example error-code=2:SavePosition:always; may be repeated. "
         "Without a type it hits any request, without times one. Names: "
             + misbehaviourNames().join(", ") + '.',
         "fault"},
        {"vendor-fault", "One of " + vendorFaultNames().join(", ") + '.', "name"},
    });
}

/// Reads option values, and remembers one that was wrong.
class Reader {
public:
    // Keeps only a reference, so the parser must outlive the reader.
    explicit Reader(const QCommandLineParser &parser)
        : m_parser(parser)
    {
    }

    // 70000 would narrow to 4464, but number has noted an error by then, and parseOptions drops
    // the options.
    quint16 port(const QString &name) { return number(name, std::numeric_limits<quint16>::max()); }

    // Stays empty unless at least one of the four options is given, which leaves the demo café in
    // place.
    std::optional<VenueSize> size()
    {
        std::optional<VenueSize> size;
        for (const auto &[name, member] : {std::pair{"articles", &VenueSize::articles},
                                           {"links", &VenueSize::addonLinks},
                                           {"customers", &VenueSize::customers},
                                           {"tables", &VenueSize::tables}}) {
            // Starts from SmallVenue, or from what an earlier option made of it: --articles 100
            // with --tables 40 changes those two counts and keeps the others.
            if (m_parser.isSet(name))
                size.emplace(size.value_or(SmallVenue)).*member = number(name, MostRecords);
        }
        return size;
    }

    // A text that parse does not know is left out of the result, and the noted error then fails
    // the whole command line.
    template <typename T>
    std::vector<T> all(const QString &name, std::optional<T> (*parse)(const QString &))
    {
        std::vector<T> items;
        for (const QString &text : m_parser.values(name)) {
            if (const auto item = parse(text))
                items.push_back(*item);
            else
                m_error = QString("--%1 does not know \"%2\"").arg(name, text);
        }
        return items;
    }

    const QString &error() const { return m_error; }

private:
    int number(const QString &name, int highest)
    {
        bool isWhole = false;
        const int number = m_parser.value(name).toInt(&isWhole);
        // toInt gives 0 for a text that is no number, so isWhole is what tells "abc" from a real
        // 0. A later error replaces an earlier one.
        if (!isWhole || number < 0 || number > highest)
            m_error = QString("--%1 must be a whole number from 0 to %2").arg(name).arg(highest);
        return number;
    }

    const QCommandLineParser &m_parser;
    QString m_error;
};

} // namespace

Result<Options> parseOptions(const QStringList &arguments)
{
    QCommandLineParser parser;
    describeOptions(parser);
    parser.process(arguments);

    Reader read(parser);
    Options options{.installationFile = parser.value("write-installation"),
                    .configurationFile = parser.value("write-config"),
                    .port = read.port("port"),
                    .discoveryPort = read.port("discovery-port"),
                    .peerPort = read.port("peer-port"),
                    .size = read.size(),
                    .misbehaviours = read.all("misbehave", parseMisbehaviour)};
    // Filled only when the option is given, since even an empty text in it makes the program print
    // and exit.
    if (parser.isSet("print"))
        options.intent = parser.value("print");
    // Of several vendor faults the last one counts; without any, VendorFault::None stays.
    for (const VendorFault fault : read.all("vendor-fault", parseVendorFault))
        options.vendorFault = fault;

    if (!read.error().isEmpty())
        return Failure{read.error()};
    return options;
}

} // namespace qor::standin
