#pragma once

#include "platform/value/Value.h"

#include <vector>

namespace qor {

/// A list's records, held while a reply replaces them so that they can be given back should it fail. Each
/// record is let go of once it is written, and the copy is kept compressed in pieces of a size that the heap
/// reuses, so that the old records, their copy and the new records never fill memory together.
class ListCopy {
public:
    /// Takes the records: they are empty afterwards.
    explicit ListCopy(Values records);

    /// The records as they were; none if the copy cannot be read, which the log says.
    Values records() const;

    /// The compressed pieces, in order, for what examines the copy.
    std::vector<QByteArray> &pieces() { return m_pieces; }

private:
    void keep(const QByteArray &bytes);

    std::vector<QByteArray> m_pieces;
};

} // namespace qor
