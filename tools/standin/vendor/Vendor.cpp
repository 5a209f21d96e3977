#include "standin/vendor/Vendor.h"

#include "platform/amf3/Amf3.h"
#include "platform/crypto/Random.h"
#include "platform/value/Json.h"

#include <QUrlQuery>

namespace qor::standin {
namespace {

enum HttpStatus { BadRequest = 400, NotFound = 404, InternalError = 500 };

QString newSecret()
{
    return QString::fromLatin1(crypto::randomBytes(32).toHex());
}

Record knownCustomer()
{
    return {
        {"customer_id", 0},
        {"customer_name", Vendor::KnownName},
        {"customer_taxnum", Vendor::KnownTaxNumber},
        {"customer_discount", 5},
        {"customer_address", "Mlinska ulica 7"},
        {"customer_post", "Kranj"},
        {"customer_postnum", "4000"},
        {"customer_country", "SI"},
        {"customer_taxc", 1},
    };
}

} // namespace

Vendor::Vendor(quint16 port)
    : m_keys(crypto::rsaGenerateKeyPair())
    , m_signature(newSecret())
    , m_login{"127.0.0.1", "terminal", newSecret()}
    , m_customers{knownCustomer()}
    , m_server(std::bind_front(&Vendor::serve, this), port)
{
}

void Vendor::configure(Configuration &configuration) const
{
    configuration.systemServer = m_server.address("/");
    configuration.debugEndpoint = m_server.address();
    configuration.replySignature = m_signature;
    configuration.hostLogins = {m_login};
}

void Vendor::misbehave(VendorFault fault)
{
    m_fault = fault;
    m_server.setRefusing(fault == VendorFault::Refuse);
}

std::optional<HttpResponse> Vendor::serve(const HttpRequest &request)
{
    ++m_callCount;
    if (m_fault == VendorFault::NeverAnswer)
        return std::nullopt;
    if (request.method != "POST")
        return HttpResponse{BadRequest};
    if (request.target.path() == u"/b/rezevevoraz/debug.php")
        return takeLog(request);
    if (request.target.path() != u"/serve.php")
        return HttpResponse{NotFound};
    if (!request.carriesLogin(m_login.user, m_login.password))
        return HttpResponse::challenge();

    const QString service = QUrlQuery(request.target).queryItemValue("req");
    if (service == u"spk")
        return serveKey();
    return service == u"cdt" ? serveData(request) : HttpResponse{NotFound};
}

HttpResponse Vendor::serveKey() const
{
    if (m_fault == VendorFault::NoKey)
        return {.body = "<html><body>Closed for maintenance</body></html>"};
    if (m_fault == VendorFault::BadKey)
        return {.body = "-----BEGIN PUBLIC KEY-----\nbm8ga2V5\n-----END PUBLIC KEY-----\n"};
    return {.body = m_keys.publicPem};
}

HttpResponse Vendor::serveData(const HttpRequest &request)
{
    if (m_fault == VendorFault::ServerError)
        return {InternalError};
    const auto data = readDataRequest(request, m_keys.privatePem);
    if (!data)
        return {BadRequest};

    m_requests.push_back(*data);
    const Array rows = search(*data);
    show(QStringLiteral("Vendor: %1 found for %2").arg(rows.size()).arg(data->payload));
    return {.body = reply(rows)};
}

HttpResponse Vendor::takeLog(const HttpRequest &request)
{
    if (m_fault == VendorFault::ServerError)
        return {InternalError};
    const auto log = readUploadedLog(request);
    if (!log)
        return {BadRequest};

    m_logs.push_back(*log);
    show(QStringLiteral("Vendor: took %1 log lines as %2").arg(log->text.count(u'\n')).arg(log->fieldName));
    return {};
}

Array Vendor::search(const DataRequest &request) const
{
    Array rows;
    const auto payload = json::decode(request.payload);
    if (!payload || request.attributes["name"] != Value("GLOBAL_CLIENTS"))
        return rows;
    for (const Value &customer : m_customers) {
        if (customer["customer_taxnum"] == (*payload)["query"])
            rows.append(customer);
    }
    return rows;
}

QByteArray Vendor::reply(const Array &rows) const
{
    const QByteArray content = amf3::encode(rows);
    switch (m_fault) {
    case VendorFault::WrongDigest:
        return signedReply(content, newSecret());
    case VendorFault::BrokenXml:
        return signedReply(content, m_signature).chopped(1);
    case VendorFault::BrokenAmf:
        return signedReply(content.chopped(1), m_signature);
    default:
        return signedReply(content, m_signature);
    }
}

void Vendor::show(const QString &text) const
{
    if (m_console)
        m_console(text);
}

} // namespace qor::standin
