#include "fixtures/TerminalTest.h"
#include "platform/config/Configuration.h"
#include "platform/device/linux/LinuxDevice.h"

#include "services/dialogs/MessageOverlay.h"
#include "services/language/Lang.h"
#include "shell/invoicing/OnDevicePrinters.h"
#include "shell/invoicing/PrintIntent.h"
#include "standin/printing/PrintIntent.h"
#include <QTemporaryDir>

using namespace std::chrono_literals;

namespace qor::test {
namespace {

using namespace OnDevicePrinter;

class Invoicing : public TerminalTest {
protected:
    Invoicing() { logIn(); }

    void choose(const QString &printer) { app.printerSelected = Record{{"queue_name", printer}}; }

    static Record invoiced(const QString &receipt = "Espresso\n")
    {
        const Record invoice{{"invoice_str", receipt}, {"invoice_qr", "QR"}};
        return {{"invoice_device", "Till 1"}, {"invoice_obj", Record{{"invoice_obj", invoice}}}};
    }

    // The substituted reply must be set before the request that it answers. The price travels
    // twice: as the text for display and, in price_f, as the value from which the tests expect the
    // cents to be taken.
    Value pay(const Value &result, int method = demo::payment::Cash, const Value &price = 12.5)
    {
        standIn.misbehave({.fault = Fault::Substitute, .data = Record{{"payload", result}}});
        return request("InvoicePosition",
                       Record{{"payment_id", method}, {"price", "12,50 €"}, {"price_f", price}});
    }

    // Takes the intent off the list, so a second call would see the one before it. With none
    // recorded, or one that does not decode, a default PrintIntent comes back and the caller's
    // expectations fail instead of the access.
    standin::PrintIntent lastIntent()
    {
        const QString uri = device.intents.isEmpty() ? QString() : device.intents.takeLast();
        return standin::decodeIntent(uri).value_or(standin::PrintIntent());
    }

    void expectAlert(const QString &id)
    {
        EXPECT_EQ(awaitDialog().message(), Lang::alerts(id + ".text"));
        answerDialog();
    }

    // Compares the whole alert with both placeholders filled in, then answers it so that the next
    // dialog can be awaited.
    void expectNotPrinted(const QString &order = "New table", const QString &total = "12,50 EUR")
    {
        const QString text = Lang::alerts("invoice_not_printed.text");
        EXPECT_EQ(awaitDialog().message(),
                  QString(text).replace("##ORDER##", order).replace("##TOTAL##", total));
        answerDialog();
    }
};

TEST_F(Invoicing, IntentsHaveTheFormThatEachTerminalExpects)
{
    // Indents of 4, 2 and 6 spaces in the printed text are expected as 0, 2 and 2, as if each run
    // of four were dropped. The QR marker and the closing line follow the text.
    const QString receipt = "A\n  B\n  C##QR_CODE##======== КРАЈ ФИСКАЛНОГ РАЧУНА =========\n";
    const QString text =
        receipt.toUtf8().toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    app.SUNMI_print("    A\n  B\n      C", "???~");
    app.PAXA920_print("    A\n  B\n      C", "???~", "1250");
    app.SATURN1000_print("    A\n  B\n      C", "???~");

    const QString launch =
        "intent:#Intent;action=android.intent.action.MAIN;category=android.intent.category.LAUNCHER;";
    const QString view =
        "intent:#Intent;action=android.intent.action.VIEW;category=android.intent.category.DEFAULT;";
    const QString rest =
        ";S.QRCode=Pz8_fg;launchFlags=0x10000000;component=ded.ezozid.oziruvi/zed.uzerar.presentation.";
    EXPECT_EQ(
        device.intents,
        (QStringList{launch + "S.InvoiceText=" + text + rest + "printer.view.PrinterActivity;end",
                     view + "S.InvoiceText=" + text + ";S.Amount=MTI1MA" + rest + "pos.view.PosActivity;end",
                     view + "S.InvoiceText=" + text + rest + "printer.view.PrinterActivity;end"}));
}

TEST_F(Invoicing, OnlyACardOnACardTerminalIsChargedAndExactlyTheBill)
{
    using namespace demo::payment;
    // An amount is expected just for a card payment on PAXA920 or SATURN1000, and none for cash,
    // method 99 or SUNMI. The sum 0.1 + 0.2 is slightly more than 0.3 in binary and must still
    // give 30 cents.
    const struct {
        QString printer;
        int method;
        Value price;
        const char *country;
        std::optional<qint64> cents;
    } cases[] = {
        {PAXA920, Card, 12.5, "SI", 1250},          {PAXA920, Card, "12.5", "SI", 1250},
        {SATURN1000, Card, "1234.5", "RS", 123450}, {SATURN1000, Card, 1234.5, "EN", 123450},
        {PAXA920, Card, 0.1 + 0.2, "HU", 30},       {PAXA920, Cash, 12.5, "SI", {}},
        {SATURN1000, 99, 12.5, "SI", {}},           {SUNMI, Card, 12.5, "SI", {}},
    };
    for (const auto &[printer, method, price, country, cents] : cases) {
        AppVars::CurrentLocale = country;
        choose(printer);
        pay(invoiced(), method, price);

        const standin::PrintIntent intent = lastIntent();
        EXPECT_EQ(intent.cents, cents) << country << " " << describe(price).toStdString();
        EXPECT_TRUE(intent.receipt.startsWith("Espresso\n##QR_CODE##"));
        EXPECT_EQ(intent.qrCode, "QR");
    }
    // The register receives the display text unchanged, whatever was made of price_f.
    EXPECT_EQ(standIn.last("InvoicePosition")["price"], Value("12,50 €"));
    EXPECT_EQ(dialog(), nullptr);
}

TEST_F(Invoicing, TheOverlaySaysWhereTheRegisterPrinted)
{
    app.WaitForServerComplete("Paying");
    pay(invoiced());
    EXPECT_EQ(MessageOverlay::Message(), "Invoice issued on Till 1, printer: NO PRINTER SELECTED!");

    choose("Bar");
    // This reply carries no invoice to print. With "Bar" chosen that is no failure, so neither an
    // intent nor a dialog may follow, whereas the same lack is reported to the waiter when PAXA920
    // is chosen.
    pay(Record{{"invoice_error", 0}, {"invoice_device", "Till 2"}});
    EXPECT_EQ(MessageOverlay::Message(), "Invoice issued on Till 2, printer: Bar");
    EXPECT_EQ(device.vibrations.last(), AppVars::SIGNAL_OK);
    EXPECT_TRUE(device.intents.isEmpty() && !dialog());
    clock.advance(5s);
    EXPECT_FALSE(MessageOverlay::IsVisible());
}

TEST_F(Invoicing, AFailureIsShownAndReachesTheScreensAsAnErrorCode)
{
    const auto failure = [](const Value &error) {
        return Record{{"invoice_error", error}, {"invoice_device", "T"}};
    };
    const QString failed = Lang::labels("invoicing_error");
    // Code 1 has a text of its own and the others share the general one, with the device's name
    // added in quotes. A code that arrives as text counts as well.
    const std::pair<Value, QString> cases[] = {
        {failure(1), Lang::alerts("invoice_already_printed.text") + " 'T'"},
        {failure(2), failed + " 'T'"},
        {failure("3"), failed + " 'T'"},
        {failure(4294967296.0), failed + " 'T'"}, // no 0, though cut to 32 bits it would be
    };
    // An on-device printer is chosen so that the empty intent list at the end shows that a failed
    // invoice is not printed.
    choose(SUNMI);
    for (const auto &[payload, message] : cases) {
        EXPECT_NE(pay(payload)["invoice_error"].toInt(), 0) << describe(payload).toStdString();
        EXPECT_EQ(awaitDialog().message(), message);
        answerDialog();
    }
    EXPECT_TRUE(device.intents.isEmpty());
}

TEST_F(Invoicing, TheWaiterIsToldWhenAnInvoicedOrderWasNotPrintedOrCharged)
{
    choose(PAXA920);
    // A reply without an error code counts as success, so the result stays 0 although there is
    // nothing to print. The waiter learns of it from the dialog alone.
    EXPECT_EQ(pay(Record{})["invoice_error"].toInt(), 0);
    expectNotPrinted();
    // Times 100, 1e306 is 1e308, which a double still holds but a 64-bit count of cents does not,
    // so a check for infinity alone would let it through.
    for (const Value &price : {Value("12,50 €"), Value(1e306)}) { // no amount, and one of more cents than any
        pay(invoiced(), demo::payment::Card, price);
        expectNotPrinted("New table", "?");
    }
    EXPECT_TRUE(device.intents.isEmpty());

    device.intentOutcome = Failure{"no such program"};
    EXPECT_EQ(pay(invoiced())["invoice_error"].toInt(), 0);
    expectNotPrinted();
    app.SUNMI_print("Test");
    expectAlert("test_print_failed");
    // One entry comes from the invoice and one from the test print, which has a different alert
    // but is logged too.
    EXPECT_EQ(log().count("no such program"), 2);
    reportNotPrinted("no name", PrintJob::receipt("", "?"));
    expectNotPrinted("", "?"); // a receipt is told as one by what it is, whatever its order is called
}

TEST_F(Invoicing, APrintingCommandThatFailsIsLoggedAndTheWaiterToldThatNothingWasCharged)
{
    LinuxDevice machine;
    device.intentsGoTo = &machine;
    choose(PAXA920);
    // The commands cover a program that is missing, one that exits with an error, one killed by a
    // signal and one refused for its argument. Base64 turns 3 bytes into 4, so the 120,000
    // characters grow to 160,000, past the limit of 131,072 that they would fit unencoded.
    const struct {
        QStringList command;
        QString receipt;
        QString logged;
    } cases[] = {
        {{"/no/such/printing-app"}, "Espresso\n", "/no/such/printing-app did not start"},
        {{"sh", "-c", "exit 3"}, "Espresso\n", "sh ended with exit code 3"},
        {{"sh", "-c", "kill -9 $$"}, "Espresso\n", "sh crashed"},
        // Linux takes no single argument of more than 128 KiB.
        {{"true"}, QString(120'000, u'x'), "true did not start"},
    };
    for (const auto &[command, receipt, logged] : cases) {
        Configuration::current().intentCommand = command;
        EXPECT_EQ(pay(invoiced(receipt), demo::payment::Card)["invoice_error"].toInt(), 0);
        expectNotPrinted();
        EXPECT_TRUE(log().contains("ERROR: Not printed on this device: " + logged)) << logged.toStdString();
    }
}

TEST_F(Invoicing, APrintingCommandThatFailsLateNamesTheOrderItWasAbout)
{
    LinuxDevice machine;
    device.intentsGoTo = &machine;
    choose(PAXA920);
    const QTemporaryDir folder;
    const QString printed = folder.filePath("printed");
    // The printing app takes its time, and then gives up.
    Configuration::current().intentCommand = {"sh", "-c",
                                              R"(while [ ! -e "$0" ]; do sleep 0.01; done; exit 3)", printed};
    // Creating the file ends the script's loop, since the path after the script is its $0. The
    // test thus decides when the command fails.
    const auto printingAppGivesUp = [&] { QFile(printed).open(QIODevice::WriteOnly); };

    // The name is changed after paying and before the failure, so the alert can say "Table 4" only
    // if the job kept the name it was paid under.
    app.OrderDetails.name = "Table 4";
    pay(invoiced(), demo::payment::Card, 12.5);
    app.POSReset(); // the waiter begins the next order meanwhile
    app.OrderDetails.name = "Terrace 2";
    // A command that is still running is not reported as failed, even after 20 seconds on the
    // test's clock.
    clock.advance(20s);
    settle();
    EXPECT_EQ(dialog(), nullptr);
    printingAppGivesUp();
    expectNotPrinted("Table 4", "12,50 EUR");

    // An order of the register paid as it stands names itself.
    QFile::remove(printed);
    // The open order is still called "Terrace 2", so "Anna" has to come from the position in the
    // request. The file was removed first, or this command would end at once.
    const Record position{{"name", "Anna"}, {"takeOver", true}};
    standIn.misbehave({.fault = Fault::Substitute, .data = Record{{"payload", invoiced()}}});
    request("InvoicePosition",
            Record{{"position", position}, {"payment_id", demo::payment::Card}, {"price_f", 7.2}});
    printingAppGivesUp();
    expectNotPrinted("Anna", "7,20 EUR");
}

} // namespace
} // namespace qor::test
