/*
 * Turns the arguments into a CommandLine, or into a Failure whose text can be shown to the user.
 * Qt's parser splits the options; the rules between them are checked afterwards, and nothing is
 * printed here.
 */
#include "app/program/CommandLine.h"

#include <QCommandLineParser>

namespace qor {
namespace {

// Keeps an option that was not given apart from one given with an empty value.
std::optional<QString> valueOf(const QCommandLineParser &parser, const QString &option)
{
    return parser.isSet(option) ? std::optional(parser.value(option)) : std::nullopt;
}

Result<CommandLine> withTheme(CommandLine line, const QString &theme)
{
    bool isNumber = false;
    // The number is checked before the company it keeps, so "--theme x" without --install is
    // reported as a bad number. A theme without an installation record is refused, since it is
    // only used in storing one.
    line.theme = theme.toInt(&isNumber);
    if (!isNumber)
        return Failure{"--theme takes a whole number, not '" + theme + "'."};
    if (!line.install)
        return Failure{"--theme goes with --install."};
    return line;
}

} // namespace

Result<CommandLine> CommandLine::parse(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.addOption(QCommandLineOption(QStringList{"h", "help"}));
    parser.addOption(QCommandLineOption(QStringList{"v", "version"}));
    // The third argument names a value, which is what makes these options take one; the two above
    // are plain flags.
    for (const char *name : {"storage", "config", "install", "theme"})
        parser.addOption({name, QString(), "value"});
    // Unlike process(), parse() returns on an error, and it needs no application object, which
    // does not exist yet.
    if (!parser.parse(arguments))
        return Failure{parser.errorText()};
    if (!parser.positionalArguments().isEmpty())
        return Failure{"Unexpected argument '" + parser.positionalArguments().first() + "'."};

    // An absent --storage gives an empty string, which stands for the default folder.
    const CommandLine line{.help = parser.isSet("help"),
                           .version = parser.isSet("version"),
                           .storage = parser.value("storage"),
                           .config = valueOf(parser, "config"),
                           .install = valueOf(parser, "install")};
    return parser.isSet("theme") ? withTheme(line, parser.value("theme")) : line;
}

QString CommandLine::usage()
{
    return R"(Usage: qor-virud [--storage DIR] [--config FILE]
       qor-virud [--storage DIR] [--config FILE] --install FILE.json [--theme N]

QOR Virud, the waiter's terminal for a QOR POS register.

  --storage DIR        The storage folder (default: the user's application data folder).
  --config FILE        The configuration file.
  --install FILE.json  Check and store this installation record, then exit. Needs no display.
  --theme N            With --install: 1 for the single screen, 0 for the tabbed screens.
  -h, --help           Show this help.
  -v, --version        Show the version.)";
}

} // namespace qor
