/*
 * Hands the command line to runProgram and returns its exit code.
 */
#include "app/program/Program.h"

int main(int argc, char **argv)
{
    return qor::runProgram(argc, argv);
}
