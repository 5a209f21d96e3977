#pragma once

#include "platform/value/Value.h"

#include <optional>

/// The vendor's side of what a terminal sends it and expects back.
namespace qor::standin {

struct HttpRequest;

struct DataRequest {
    QString installationId;
    QString document; ///< As it was decrypted.
    Record attributes; ///< Those of the document's root.
    QString payload;
};

struct UploadedLog {
    QString fieldName;
    QString text; ///< Uncompressed.
};

/// Each gives nothing for a request that cannot be read.
std::optional<DataRequest> readDataRequest(const HttpRequest &request, const QByteArray &privateKey);
std::optional<UploadedLog> readUploadedLog(const HttpRequest &request);

/// The reply document around `content`, which is meant to be one AMF3 value.
QByteArray signedReply(const QByteArray &content, const QString &signature);

} // namespace qor::standin
