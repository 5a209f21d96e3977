#include "platform/config/Configuration.h"

#include "platform/files/Files.h"
#include "platform/value/Json.h"

#include <QUrl>

#include <algorithm>
#include <map>

namespace qor {
namespace {

// Each reader takes a value of the right form, or fails with what it must be.
// No failure repeats the value, which may be a password.

Status readText(const Value &value, QString &text)
{
    if (!value.isText())
        return Failure{"must be a text"};
    text = value.toString();
    return {};
}

Status readSwitch(const Value &value, bool &on)
{
    if (!value.isBoolean())
        return Failure{"must be true or false"};
    on = value.toBoolean();
    return {};
}

template <typename Whole>
Status readWhole(const Value &value, Whole &number, int lowest, int highest)
{
    if (value != Value(value.toInt()) || value.toInt() < lowest || value.toInt() > highest)
        return Failure{QString("must be a whole number from %1 to %2").arg(lowest).arg(highest)};
    number = static_cast<Whole>(value.toInt());
    return {};
}

Status readPort(const Value &value, quint16 &port)
{
    return readWhole(value, port, 1, 65'535);
}

bool isWebAddress(const QUrl &url)
{
    return url.isValid() && (url.scheme() == u"https" || url.scheme() == u"http") && !url.host().isEmpty()
           && url.userInfo().isEmpty() && !url.hasQuery() && !url.hasFragment();
}

Status readAddress(const Value &value, QString &address)
{
    if (value != "" && !isWebAddress(QUrl(value.toString(), QUrl::StrictMode)))
        return Failure{"must be an address such as https://host/, without a login or a query"};
    return readText(value, address);
}

Status readBaseAddress(const Value &value, QString &address)
{
    Status status = readAddress(value, address);
    if (!address.isEmpty() && !address.endsWith(u'/'))
        address += u'/';
    return status;
}

Status readCommand(const Value &value, QStringList &command)
{
    if (!value.isArray() || !std::ranges::all_of(value.items(), &Value::isText)
        || value.asArray().at(0) == "")
        return Failure{"must be a list of texts: the program, then its arguments"};
    for (const Value &word : value.items())
        command.append(word.toString());
    return {};
}

bool isLogin(const Value &entry)
{
    return entry["host"].isText() && entry["host"] != "" && entry["user"].isText()
           && entry["password"].isText();
}

Status readLogins(const Value &value, QList<HostLogin> &logins)
{
    if (!value.isArray() || !std::ranges::all_of(value.items(), isLogin))
        return Failure{R"(must be a list of entries, each with the texts "host", "user" and "password")"};
    for (const Value &entry : value.items())
        logins.append({entry["host"].toString(), entry["user"].toString(), entry["password"].toString()});
    return {};
}

Status readTimeToLive(const Value &value, int &hops)
{
    return readWhole(value, hops, 0, 255);
}

template <auto member, auto read>
Status field(const Value &value, Configuration &configuration)
{
    return read(value, configuration.*member);
}

Status readField(const QString &name, const Value &value, Configuration &configuration)
{
    static const std::map<QString, Status (*)(const Value &, Configuration &)> fields = {
        {"systemServer", field<&Configuration::systemServer, readBaseAddress>},
        {"debugEndpoint", field<&Configuration::debugEndpoint, readAddress>},
        {"webAddress", field<&Configuration::webAddress, readBaseAddress>},
        {"hostLogins", field<&Configuration::hostLogins, readLogins>},
        {"replySignature", field<&Configuration::replySignature, readText>},
        {"intentCommand", field<&Configuration::intentCommand, readCommand>},
        {"cameraCommand", field<&Configuration::cameraCommand, readCommand>},
        {"keyring", field<&Configuration::keyring, readSwitch>},
        {"registerPort", field<&Configuration::registerPort, readPort>},
        {"discoveryPort", field<&Configuration::discoveryPort, readPort>},
        {"peerInterface", field<&Configuration::peerInterface, readText>},
        {"peerPort", field<&Configuration::peerPort, readPort>},
        {"peerTimeToLive", field<&Configuration::peerTimeToLive, readTimeToLive>},
    };
    const auto reader = fields.find(name);
    return reader == fields.end() ? Failure{"is not a setting"} : reader->second(value, configuration);
}

} // namespace

Configuration &Configuration::current()
{
    static Configuration configuration;
    return configuration;
}

Result<Configuration> Configuration::fromJson(const QByteArray &text)
{
    const Result<Value> document = json::decode(QString::fromUtf8(text));
    if (!document)
        return document.failure();
    if (!document->isRecord())
        return Failure{"the configuration must be a JSON object"};

    Configuration configuration;
    const Record settings = document->asRecord();
    for (const QString &name : settings.keys()) {
        if (const Status status = readField(name, settings[name], configuration); !status)
            return Failure{json::quoted(name) + u' ' + status.error()};
    }
    return configuration;
}

Result<Configuration> Configuration::fromFile(const QString &path)
{
    const Result<QByteArray> text = files::read(path);
    if (!text)
        return text.failure();
    Result<Configuration> configuration = fromJson(*text);
    if (!configuration)
        return Failure{path + ": " + configuration.error()};
    return configuration;
}

} // namespace qor
