/*
 * Connects libFuzzer to the fuzz target linked in: start-up makes the Qt application and may write
 * the seeds, then each input goes to `run`, and the mutator alternates between changing bytes and
 * changing the decoded value.
 */
#include "fuzz/Fuzzer.h"
#include "fuzz/Mutation.h"
#include "platform/files/Files.h"

#include <QGuiApplication>

namespace {

void writeSeeds(const QString &folder)
{
    int number = 0;
    for (const QByteArray &seed : qor::fuzz::seeds()) {
        if (!qor::files::writeAtomically(QString("%1/seed-%2").arg(folder).arg(++number), seed))
            qFatal("The seeds cannot be written to %s", qPrintable(folder));
    }
}

} // namespace

extern "C" size_t LLVMFuzzerMutate(char *data, size_t size, size_t maxSize);

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // Qt reads the platform's name while the application is constructed, so this has to come
    // before it. The application is static because it must outlive this call and serve every
    // input.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
    static const QGuiApplication application(*argc, *argv);
    if (const QString folder = qEnvironmentVariable("QOR_FUZZ_SEEDS"); !folder.isEmpty())
        writeSeeds(folder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char *data, size_t size)
{
    // Not a copy, whose spare capacity would hide a read just behind the end.
    qor::fuzz::run(QByteArray::fromRawData(data, qsizetype(size)));
    return 0;
}

/// Changed bytes seldom still decode, so every other mutation changes the value instead.
extern "C" size_t LLVMFuzzerCustomMutator(char *data, size_t size, size_t maxSize, unsigned seed)
{
    const QByteArray mutated =
        seed % 2 ? qor::fuzz::mutateValue({data, qsizetype(size)}, seed) : QByteArray();
    // Even seeds, an empty result and one too long for the buffer all fall back to libFuzzer's own
    // byte mutation: with a `maxSize` of 4096, a result of 5000 bytes is dropped.
    if (mutated.isEmpty() || size_t(mutated.size()) > maxSize)
        return LLVMFuzzerMutate(data, size, maxSize);
    std::ranges::copy(mutated, data);
    return size_t(mutated.size());
}
