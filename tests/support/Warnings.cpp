/*
 * Sends debug and info messages to stderr, and others to the living ExpectedWarnings or into a
 * test failure.
 */
#include "support/Warnings.h"

#include <gtest/gtest.h>

namespace qor::test {
namespace {

// One collector at a time: its destructor sets null, not an earlier collector.
ExpectedWarnings *expected = nullptr;

void handleMessage(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type == QtDebugMsg || type == QtInfoMsg)
        std::fprintf(stderr, "%s\n", qPrintable(text));
    else if (expected && type != QtFatalMsg)
        expected->texts.append(text);
    else
        ADD_FAILURE() << "Qt warning: " << text.toStdString();
}

} // namespace

void failOnWarnings()
{
    qInstallMessageHandler(handleMessage);
}

ExpectedWarnings::ExpectedWarnings()
{
    expected = this;
}

ExpectedWarnings::~ExpectedWarnings()
{
    expected = nullptr;
}

} // namespace qor::test
