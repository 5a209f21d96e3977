/*
 * Sends one signed-for data request and turns its outcome into a complete or an error event.
 * Retrieve starts it, and onReply ends it after checkDataReply has judged the bytes.
 */
#include "shell/vendor/ClientDataProvider.h"

#include "model/state/AppVars.h"
#include "platform/time/Clock.h"
#include "services/store/AppMobileMaster.h"
#include "services/vendor/Crypter.h"
#include "services/vendor/HTTPData.h"
#include "shell/QORRodod.h"
#include "shell/vendor/DataReply.h"
#include "shell/vendor/DataRequest.h"

namespace qor {

ClientDataProvider::ClientDataProvider(QString name, QString payload)
    : ClientData(std::move(name))
    , SendedData(std::move(payload))
{
}

ClientDataProvider::~ClientDataProvider() = default;

// The name "global_clients" gives "DATAPROVIDER_COMPLETE_GLOBAL_CLIENTS". It is built anew at each
// call, so ClientData must not change between subscribing and the reply.
QString ClientDataProvider::completeEvent() const
{
    return "DATAPROVIDER_COMPLETE_" + ClientData.toUpper();
}

QString ClientDataProvider::errorEvent() const
{
    return "DATAPROVIDER_ERROR_" + ClientData.toUpper();
}

void ClientDataProvider::Retrieve()
{
    // Without the signature no reply could be accepted, so the token need not leave the device.
    if (AppVars::SysServer().isEmpty() || AppVars::MDSIG().isEmpty()) {
        // The error comes in a later frame, never from within Retrieve.
        m_end = Clock::nextFrame([this] { onReply(nullptr); });
        return;
    }

    // Read once per provider; later changes to the stored record are not seen here.
    if (!client)
        client = AppMobileMaster::ReadData(StoreKey::Data).asRecord();
    const QString document = dataRequestDocument(*client, ClientData.toUpper(), SendedData);
    m_request = std::make_unique<HTTPData>(HTTPData::Request{
        .url = AppVars::SysServerCdt(),
        .payload = document,
        .requestKey = Crypter::keyMake(),
        .replyEvent = HTTPData::DoCheckback,
        .format = HTTPData::Format::Binary,
        .appName = QORRodod::AppName,
    });
    m_end = m_request->on(HTTPData::DoCheckback, [this](const Event &) { onReply(m_request->response); });
}

void ClientDataProvider::onReply(const Value &response)
{
    auto rows = checkDataReply(response.asBytes(), AppVars::MDSIG());
    if (!rows)
        return dispatchEvent(Event(errorEvent()));
    // Stored before the event, since handlers read Data. After an error the earlier rows remain.
    m_rows = List(std::move(*rows));
    dispatchEvent(Event(completeEvent()));
}

} // namespace qor
