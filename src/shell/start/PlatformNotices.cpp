/*
 * Turns what happens around the application into lines of the debug log. The activation handlers
 * also keep QORRodod::AppIsActive up to date, and the error handler first works out what was
 * thrown.
 */
#include "shell/start/PlatformNotices.h"

#include "services/store/AppMobileMaster.h"
#include "shell/QORRodod.h"

#include <system_error>
#include <typeinfo>

namespace qor {
namespace {

QString describe(const std::exception &error)
{
    // Only a std::system_error carries a number. A std::runtime_error with the text "full"
    // therefore begins with 0, followed by its type name and "full".
    const auto *numbered = dynamic_cast<const std::system_error *>(&error);
    // The stack has been unwound by the time an exception is caught, so there is no trace to give.
    return QString::number(numbered ? numbered->code().value() : 0) + "|" + typeid(error).name() + "|"
           + error.what() + " is Error, stack trace:\nnot available";
}

QString describeCurrentException()
{
    try {
        // Throwing again is how the type of the current exception is found. With no exception
        // being handled, this statement would end the program, so the function may be called only
        // from within a handler.
        throw;
    } catch (const std::exception &error) {
        return describe(error);
    } catch (...) {
        return "is a non-Error, non-ErrorEvent";
    }
}

} // namespace

void onUncaughtError() noexcept
{
    AppMobileMaster::LogToFile("ERROR: Uncaught error, " + describeCurrentException());
}

void onInvokeEvent(const QStringList &arguments)
{
    AppMobileMaster::LogToFile("APP: onInvokeEvent: " + AppMobileMaster::Quote(arguments.join(',')) + "\n");
}

void restoreApplication()
{
    AppMobileMaster::LogToFile("APP: restoreApplication");
}

void onActivateApp()
{
    QORRodod::AppIsActive = true;
    AppMobileMaster::LogToFile("APP: onActivateApp");
}

void onDeactivateApp()
{
    QORRodod::AppIsActive = false;
    AppMobileMaster::LogToFile("APP: onDeactivateApp");
}

void userIdleHandler()
{
    AppMobileMaster::LogToFile("APP: userIdleHandler");
}

void userActiveHandler()
{
    AppMobileMaster::LogToFile("APP: userActiveHandler");
}

} // namespace qor
