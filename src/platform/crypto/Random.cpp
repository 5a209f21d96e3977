/*
 * Draws random values either from the system's generator or from one shared generator, which
 * seedPseudoRandom can restart.
 */
#include "platform/crypto/Random.h"

#include <QRandomGenerator>
#include <QUuid>

namespace qor {
namespace {

QRandomGenerator &pseudoRandomSource()
{
    // Seeded on first use, so runs differ until seedPseudoRandom is called.
    static QRandomGenerator source = QRandomGenerator::securelySeeded();
    return source;
}

} // namespace

QByteArray crypto::randomBytes(qsizetype count)
{
    QByteArray bytes(count, Qt::Uninitialized);
    // Each byte keeps the low 8 bits of a fresh number.
    for (char &byte : bytes)
        byte = static_cast<char>(QRandomGenerator::system()->generate());
    return bytes;
}

double crypto::randomFraction()
{
    return QRandomGenerator::system()->generateDouble();
}

double pseudoRandom()
{
    return pseudoRandomSource().generateDouble();
}

void seedPseudoRandom(quint32 seed)
{
    pseudoRandomSource().seed(seed);
}

QString newGuid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

} // namespace qor
