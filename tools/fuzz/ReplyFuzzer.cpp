#include "fuzz/Fuzzer.h"
#include "fuzz/LoggedInTerminal.h"
#include "model/QORProtocol.h"
#include "model/formats/Localization.h"
#include "model/functions/Shown.h"
#include "model/order/LineHtml.h"
#include "model/order/PriceIng.h"
#include "ordering/catalogue/Catalogue.h"
#include "ordering/register/Positions.h"
#include "platform/amf3/Amf3.h"
#include "services/dialogs/MessageBoxStack.h"
#include "shell/invoicing/OnDevicePrinters.h"
#include "shell/lookups/ArticleCommentProvider.h"
#include "standin/register/Swelling.h"
#include "support/Waiting.h"

namespace qor::fuzz {
namespace {

using namespace QORProtocol;
namespace demo = standin::demo;

// A longer payload is cut to this many rows, which keeps the seeds small while their shape stays
// that of a full reply.
constexpr std::size_t RowsPerSeed = 5;

// A new till answers each request, so that what one request changes in it does not carry over to
// later seeds.
Value dataOfReplyTo(const QString &type, const Value &data = nullptr)
{
    standin::Till till(test::demoVenue());
    Record reply = till.carryOut(Record{{"type", type}, {"data", data}});
    if (Values rows = reply["payload"].items(); rows.size() > RowsPerSeed) {
        rows.resize(RowsPerSeed);
        reply.set("payload", List(rows));
    }
    return reply;
}

// The reply goes under "data", which puts its rows at data.payload, where run looks for them.
QByteArray replyTo(const QString &type, const Value &data = nullptr)
{
    return amf3::encode(Record{{"type", type}, {"data", dataOfReplyTo(type, data)}});
}

/// Names that reference one long text, as the screens meet them.
QByteArray swollenReplyTo(const QString &type)
{
    return amf3::encode(Record{{"type", type}, {"data", standin::swollen(dataOfReplyTo(type), 3, 2000)}});
}

// Passes the output of one conversion to its counterpart, so that the second also meets whatever
// text the first makes of an odd amount.
void format(const Value &amount)
{
    Localization::DatabaseDecimal(Localization::LocalDecimal(amount));
    Localization::DatabasePrice(Localization::PrinterPrice(amount));
    Localization::LocalPrice(amount);
}

/// What the screens go on to do with the rows of a reply.
void useRows(const Values &rows)
{
    Lines lines;
    for (const Value &row : rows) {
        Order::fromPosition(row).toRecord();
        format(row["price"]);
        const ArticleCommentProvider comments(row);
        lines.push_back(std::make_shared<Article>(Article::makeArticle(row)));
    }
    lines = ordering::withSubLinesAttached(lines);
    for (const Line &line : lines) {
        format(PriceIng::POSRabatTotal(line->discount, PriceIng::POSPrice(line->qty, line->priced)));
        LineHtml::rebuild(Article::makeArticle(*line));
    }
    amf3::encode(toRecords(lines));
    ordering::tablesOfPlace(rows, demo::place::Salon);

    // The names as the screens show and search them.
    const ordering::Catalogue catalogue(rows);
    catalogue.named("shared");
    catalogue.matching("sh[a-z]+ed");
    for (const Line &line : lines)
        shown::markup(line->htmlText);
}

void dispatch(test::Terminal &terminal, const Value &envelope, const QString &printer)
{
    // Set for every input, since the shared terminal would otherwise keep the printer of the one
    // before.
    terminal.app.printerSelected = Record{{"queue_name", printer}};
    // The client is held, because a reply may replace it.
    const std::shared_ptr<QORClient> client = terminal.app.POSClient;
    client->dispatchEvent(QORClientMessage(QORClientMessage::Data, envelope));

    // Drops the request that a step of the synchronisation has gone on to.
    terminal.app.POSClientNew();
    test::settle();
    // Boxes that this input raised would otherwise stay on the shared stack for the next one.
    MessageBoxStack::instance().clear();
}

} // namespace

QByteArrayList seeds()
{
    QByteArrayList seeds;
    for (const QString &type : {Settings, Users, Articles, ArticleGroups, PaymentMethods, Printers, Rainbow,
                                ArticleWalks, Clients, Places, ArticleComments, Articles2Articles,
                                ArticlesTop, UserPermissions, GraphicalTables, ClientsSearch, Tables})
        seeds << replyTo(type);
    for (const QString &type : {LoginUser, PrinterTest, ClientInsert, SaveClient, Positions, OpenPosition,
                                SavePosition, CancelPosition, InvoicePosition})
        seeds << replyTo(type, Record{{"user_id", demo::Manager.id}});
    // The rows of an order are asked for by its id, so these requests name one each.
    for (const int order : {demo::order::Managers, demo::order::Billiards})
        seeds << replyTo(PositionArticles, Record{{"invoice_id", order}});
    for (const QString &type : {Articles, ArticleGroups, Clients, ArticleComments, Tables, Positions})
        seeds << swollenReplyTo(type);
    return seeds;
}

void run(const QByteArray &input)
{
    const std::optional<Value> envelope = amf3::decode(input);
    if (!envelope)
        return;
    const QString printers[] = {demo::printer::Bar, OnDevicePrinter::SUNMI, OnDevicePrinter::PAXA920};
    // The length picks the printer, so the same input always meets the same one: 100 bytes give
    // 100 % 3 = 1, which is SUNMI.
    dispatch(loggedInTerminal(), *envelope, printers[input.size() % std::ssize(printers)]);
    useRows((*envelope)["data"]["payload"].items());
}

} // namespace qor::fuzz
