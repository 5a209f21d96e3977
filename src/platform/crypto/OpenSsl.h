#pragma once

#include <QByteArray>

#include <openssl/err.h>

#include <memory>

// What the calls on OpenSSL have in common.
namespace qor::crypto {

template <auto free>
struct Freer {
    void operator()(auto *object) const
    {
        free(object);
        // Errors left in the thread's queue would be taken for those of the next TLS connection.
        ERR_clear_error();
    }
};

template <typename T, auto free>
using Owned = std::unique_ptr<T, Freer<free>>;

inline const uchar *readable(QByteArrayView bytes)
{
    return reinterpret_cast<const uchar *>(bytes.data());
}

inline uchar *writable(QByteArray &bytes)
{
    return reinterpret_cast<uchar *>(bytes.data());
}

} // namespace qor::crypto
