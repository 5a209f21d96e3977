#include "model/order/TimeBilling.h"

#include "model/formats/Localization.h"
#include "model/functions/Collections.h"
#include "model/functions/Dates.h"
#include "model/order/Article.h"
#include "model/order/LineHtml.h"
#include "model/order/ShownAmounts.h"
#include "platform/time/Clock.h"

#include <QRegularExpression>

namespace qor::TimeBilling {

namespace {

QString unitOf(const Article &line)
{
    return line.unit_prefix_name.str().left(3);
}

/// Not that of a closing tag, which a unit named "u", or one without a name, would match too.
QRegularExpression slashBeforeUnit(const Article &line)
{
    return QRegularExpression("(?<!<)/(?=" + QRegularExpression::escape(unitOf(line)) + ")");
}

/// A start that lies ahead, where the register's clock is ahead of the terminal's, is taken as now.
int elapsedSeconds(const Article &line)
{
    const QDateTime start = AppFunctions::StrToDate(line.timestamp);
    return start.isValid() ? std::max(0, numbers::toInt(start.msecsTo(Clock::current().now()) / 1000.0)) : 0;
}

int elapsedUnits(const Article &line)
{
    const int seconds = elapsedSeconds(line);
    return line.unit_prefix_exponent > 0 ? numbers::toInt(seconds / 60.0 / line.unit_prefix_exponent)
                                         : seconds;
}

int startedBlocks(double elapsed, double blockSize)
{
    return blockSize == 0 ? 1 : std::max(1, numbers::toInt((elapsed + blockSize) / blockSize));
}

/// "min:60 [3,50 EUR/30 min]"
QString billingNote(const Article &line, int blocks)
{
    const double blockSize = line.article_type_value;
    return QStringLiteral("%1:%2 [%3/%4 %1]")
        .arg(unitOf(line), numbers::toText(blocks * blockSize), shown::price(line.price_bruto),
             numbers::toText(blockSize));
}

} // namespace

void count(Article &line)
{
    line.timediff = elapsedUnits(line);
    const int blocks = startedBlocks(line.timediff, line.article_type_value);
    line.htmlText = LineHtml::nameWithNote(line.article_name, billingNote(line, blocks))
                    + LineHtml::comments(line.comment);
    // To the cent, as the row shows it: three blocks of 0,10 would otherwise be 0.30000000000000004.
    line.price_bruto = numbers::roundFixed(line.price_bruto * blocks, 2);
}

void restoreMarkup(Article &line)
{
    static const QRegularExpression commentPiece("\n<i>(.*)</i>");
    QString rest = line.comment;
    rest.remove(line.article_name.str());
    rest.remove(slashBeforeUnit(line));
    rest.replace(commentPiece, "</u></b>\n<i>\\1</i>");
    rest.replace("</i></u></b>", "</i>");
    rest.remove("<b><br><u>");
    line.htmlText = QString("<b>" + AppFunctions::HtmlEscape(line.article_name) + "<br><u>" + rest);
}

} // namespace qor::TimeBilling
