/*
 * Checks arithmetic, network addresses, calendar steps and elapsed time. Calendar results depend
 * on the process time zone and elapsed time on the current country, so those tests set the state
 * they need and put it back.
 */
#include "model/library/Cases.h"
#include "model/library/numbers/Arithmetic.h"
#include "model/library/numbers/Calendar.h"
#include "model/library/numbers/Chance.h"
#include "model/library/numbers/Networks.h"
#include "model/state/AppVars.h"
#include "platform/value/Numbers.h"

#include <QScopeGuard>

#include <ctime>

using namespace qor;
using namespace qor::AppFunctions;
using test::expectAll;

TEST(LibraryNumbers, RoundsAndConverts)
{
    // NumberWrap includes both ends of its range, so one step below 0 lands on 5. isInteger
    // accepts only what fits 32 bits, and 2147483648 is one too many. Binary texts have 32 digits,
    // with negative numbers in two's complement.
    expectAll({
        {NumberWrap(-1, 0, 5), 5},
        {NumberWrap(6, 0, 5), 0},
        {roundDecimal(-2.25, 1), -2.2},
        {isInteger(2147483648.0), false},
        {isInteger(numbers::NaN), false},
        {isInteger(-3), true},
        {toBinary(5), QString(29, '0') + "101"},
        {toDecimal(toBinary(-2)), -2},
        {DegFromRad(AngleBetweenPoints(1, 1, 1, 4)), 90},
        {RandomBytes(5).size(), 5},
        {RandomBytes(-1).size(), 0},
    });
}

TEST(LibraryNumbers, ReadsNetworks)
{
    expectAll({
        {Netmask2CIDR("255.255.240.0"), 20},
        {CIDR2Netmask(20), "255.255.240.0"},
        {CIDR2Netmask(0), "0.0.0.0"},
        {CIDR2Netmask(32), "255.255.255.255"},
        {CIDR2Netmask(33), ""},
        {IP2Long("192.168.0.1"), 3232235521.0},
        {IP2Long("192.168.0"), numbers::NaN},
        {IP2Long("192.168..1"), numbers::NaN},
        {CIDR2IPList("10.0.0.4/29").join(' '), "10.0.0.6 10.0.0.5 10.0.0.4"},
        {CIDR2IPList("0.0.0.0/31").join(' '), "0.0.0.0"},
        {CIDR2IPList("10.0.0.4/32").size(), 0},
        {CIDR2IPList("10.0.0.4/0").size(), 0},
        {CIDR2IPList("10.0.0.4").size(), 0},
    });
}

TEST(LibraryNumbers, CountsInLocalDaysAcrossAClockChange)
{
    // Captures the old zone before it is changed below and restores it however the test ends. The
    // C library keeps its own copy of the zone, so tzset must follow each change.
    const auto restore = qScopeGuard([zone = qgetenv("TZ")] {
        zone.isEmpty() ? qunsetenv("TZ") : qputenv("TZ", zone);
        tzset();
    });
    qputenv("TZ", "Europe/Ljubljana");
    tzset();

    // Half past eleven in UTC is already half past midnight on the 21st in Ljubljana.
    const QDateTime evening(QDate(2024, 12, 20), QTime(23, 30, 5), Qt::UTC);
    // StrToTime ignores the fraction and the offset and reads local time: 01:00 on 2 January is
    // midnight UTC, 86400 seconds. The month start lies before the October clock change, so going
    // back by whole 24-hour days would miss midnight by an hour.
    expectAll({
        {StrToTime("1970-01-02T01:00:00.5-05:00"), 86400},
        {StrToTime("nonsense"), 0},
        {DateFormat(evening), "2024-12-21 00:30:05"},
        {DateFormat(evening, "dd.MM. HH", true), "20.12. 23"},
        {DateFormat(ConclusionDateTime(evening, 6, 15)), "2024-12-21 06:15:00"},
        {DateFormat(DateMonthStart("2024-10-30 12:00:00")), "2024-10-01 00:00:00"},
    });
}

TEST(LibraryNumbers, WritesElapsedTimeInTheCountrysWords)
{
    const QDateTime start = QDateTime::fromSecsSinceEpoch(0, Qt::UTC);
    AppVars::CurrentLocale = "EN";
    // 367 days are a year of 365 and 2 days; 3899 seconds are 1 hour, 4 minutes and 59 seconds,
    // and the seconds are dropped.
    EXPECT_EQ(GetTimeDifference(start.addDays(367).addSecs(3899), start),
              "years:1, days:2, hours:01, minutes:04");
    AppVars::CurrentLocale = "FR";
    EXPECT_EQ(GetTimeDifference(start, start), "");
    AppVars::reset();
    // The order of the two times does not matter. A month counts as 30 days, and years or days of
    // zero are left out while hours and minutes stay.
    EXPECT_EQ(GetTimeDifference(start, start.addDays(30)), "mesecev:1, ur:00, minut:00");
}
