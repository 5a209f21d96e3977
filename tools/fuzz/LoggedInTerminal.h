#pragma once

#include "fixtures/Terminal.h"

namespace qor::fuzz {

/// One terminal serves many inputs, because a login takes far longer than an input. It is replaced now
/// and then, so that what the inputs leave in it does not pile up.
inline test::Terminal &loggedInTerminal()
{
    constexpr int InputsPerTerminal = 2000;
    // Never destroyed at exit, when the services that it would reset are gone.
    static test::Terminal *terminal = nullptr;
    static int inputs = 0;

    if (inputs++ % InputsPerTerminal == 0) {
        delete terminal;
        terminal = new test::Terminal;
        terminal->logIn();
    }
    return *terminal;
}

} // namespace qor::fuzz
