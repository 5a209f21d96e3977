#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/value/Value.h"

#include <optional>

namespace qor {

class HTTPData;

/// Asks the vendor's system server for a named set of data. Screens use lookUpCustomerAtVendor.
class ClientDataProvider : public EventDispatcher {
public:
    explicit ClientDataProvider(QString name = {}, QString payload = QStringLiteral("null"));
    ~ClientDataProvider() override;

    /// Ends later in exactly one of the two events. A request that is still under way is abandoned.
    void Retrieve();

    /// The rows of the last accepted reply.
    List Data() const { return m_rows; }

    QString completeEvent() const;
    QString errorEvent() const;

    QString ClientData; ///< The name of the data.
    QString SendedData; ///< The payload.

private:
    void onReply(const Value &response);

    std::optional<Record> client; ///< The installation record, as stored at the first Retrieve.
    List m_rows;
    std::unique_ptr<HTTPData> m_request;
    Subscription m_end;
};

} // namespace qor
