/*
 * Lists the printers, remembers one as chosen and sends it a test page, either through the
 * register or through a printing app on the device. The choice is held apart from the list, so the
 * two are matched by queue name and not by position.
 */
#include "ordering/settings/Printers.h"

#include "model/QORProtocol.h"
#include "model/functions/Collections.h"
#include "platform/config/Configuration.h"
#include "services/dialogs/MessageBox.h"
#include "services/store/AppMobileMaster.h"
#include "shell/QORRodod.h"
#include "shell/invoicing/OnDevicePrinters.h"

namespace qor::ordering {
namespace {

constexpr int LprPrinter = 6;

/// The letters and signs that a printer or its intent is most likely to get wrong.
const QString TestPage = QStringLiteral("TEST\nšđčćžŠĐČĆŽ '=\";");

QString nameOf(const Value &printer)
{
    return printer["queue_name"].toString();
}

QString labelOf(const Value &printer)
{
    const QString name = nameOf(printer);
    const bool isLpr = !name.isEmpty() && looseEquals(printer["is_pos"], LprPrinter);
    return "Printer: " + name + (isLpr ? " (LPR)" : "");
}

} // namespace

QStringList printerLabels(const QORRodod &app)
{
    QStringList labels;
    for (const Value &printer : app.printers)
        labels.append(labelOf(printer));
    return labels;
}

QString deviceName(const QString &queueName)
{
    // Keeps what stands before the first " - ", so "SUNMI - x" gives "SUNMI"; a name without that
    // separator comes back whole.
    return queueName.section(QStringLiteral(" - "), 0, 0);
}

int chosenPrinterIndex(const QORRodod &app)
{
    // Without a choice the loop ends before its first round, so the choice is read only when there
    // is one. Of two entries with the same name the first is found.
    for (int index = 0; app.printerSelected && index < app.printers.size(); ++index) {
        if (nameOf(app.printers.at(index)) == nameOf(*app.printerSelected))
            return index;
    }
    return -1;
}

void choosePrinter(QORRodod &app, int index)
{
    const Value &entry = app.printers.at(index);
    // An entry that is no record leaves both the current choice and the stored one as they were.
    if (!entry.isRecord())
        return;
    app.printerSelected = entry.asRecord();
    AppMobileMaster::SaveData(entry, StoreKey::Printer);
}

bool isChosenPrinter(const QORRodod &app, const QString &queueName)
{
    return app.printerSelected && nameOf(*app.printerSelected) == queueName;
}

bool isTestableByRegister(const Record &printer)
{
    // The second test catches a value that counts as true and yet loosely equals 0, as the text
    // "0" does in ECMAScript.
    return printer["line_chars"].toBoolean() && !looseEquals(printer["line_chars"], 0);
}

void testRegisterPrinter(QORRodod &app)
{
    if (app.printerSelected)
        app.POSClient->SendToServer(QORProtocol::PrinterTest,
                                    AppFunctions::CloneObject(*app.printerSelected));
    else
        MessageBox::show(MessageBox::MB_OK, "Select printer", "Select your printer first.");
}

void testOnDevicePrinter(QORRodod &app)
{
    const QString &qr = Configuration::current().webAddress;
    // Nothing is printed, and nothing is said, when no printer is chosen or the chosen one is none
    // of these three.
    if (isChosenPrinter(app, OnDevicePrinter::SUNMI))
        app.SUNMI_print(TestPage, qr);
    else if (isChosenPrinter(app, OnDevicePrinter::PAXA920))
        app.PAXA920_print(TestPage, qr);
    else if (isChosenPrinter(app, OnDevicePrinter::SATURN1000))
        app.SATURN1000_print(TestPage, qr);
}

} // namespace qor::ordering
