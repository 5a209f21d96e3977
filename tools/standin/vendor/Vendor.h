#pragma once

#include "platform/config/Configuration.h"
#include "platform/crypto/Rsa.h"
#include "standin/Console.h"
#include "standin/vendor/HttpServer.h"
#include "standin/vendor/VendorFault.h"
#include "standin/vendor/VendorWire.h"

namespace qor::standin {

/// The vendor's system server and debug endpoint, on one loopback port.
/// In a test: `Vendor vendor; vendor.configure(Configuration::current());`
class Vendor {
public:
    /// The customer whom the vendor knows and the demo register does not. It gets 5 % off.
    static constexpr auto KnownTaxNumber = "100200900";
    static constexpr auto KnownName = "Pekarna Klas d.o.o.";

    /// Listens at once; port 0 takes any free one. Key pair, signature and login are new at every start.
    explicit Vendor(quint16 port = 0);

    /// 0 when the port could not be had.
    quint16 port() const { return m_server.port(); }
    /// Fills in the addresses, the login and the signature with which a terminal reaches this vendor.
    void configure(Configuration &configuration) const;

    /// Lasts until the next call.
    void misbehave(VendorFault fault);
    void setConsole(Console console) { m_console = std::move(console); }

    List &customers() { return m_customers; }
    const std::vector<DataRequest> &requests() const { return m_requests; }
    const std::vector<UploadedLog> &logs() const { return m_logs; }
    /// HTTP requests of any kind, answered or not.
    int callCount() const { return m_callCount; }

private:
    std::optional<HttpResponse> serve(const HttpRequest &request);
    HttpResponse serveKey() const;
    HttpResponse serveData(const HttpRequest &request);
    HttpResponse takeLog(const HttpRequest &request);
    Array search(const DataRequest &request) const;
    QByteArray reply(const Array &rows) const;
    void show(const QString &text) const;

    crypto::RsaKeyPair m_keys;
    QString m_signature;
    HostLogin m_login;
    List m_customers;
    VendorFault m_fault = VendorFault::None;
    Console m_console;
    std::vector<DataRequest> m_requests;
    std::vector<UploadedLog> m_logs;
    int m_callCount = 0;
    HttpServer m_server;
};

} // namespace qor::standin
