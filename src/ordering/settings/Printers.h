#pragma once

#include "platform/value/Value.h"

namespace qor {
class QORRodod;
}

/// Choosing the printer on which invoices come out, and trying it.
namespace qor::ordering {

/// What each entry of the printer list reads.
QStringList printerLabels(const QORRodod &app);

/// The short name of a printer of OnDevicePrinter, as its test button reads: "SUNMI".
QString deviceName(const QString &queueName);

/// The chosen printer's place in the list, or -1. It is known by its name, which outlasts a synchronisation.
int chosenPrinterIndex(const QORRodod &app);

/// Chooses that entry of the list, for this run and the next ones.
void choosePrinter(QORRodod &app, int index);

/// Whether the chosen printer is this one of OnDevicePrinter.
bool isChosenPrinter(const QORRodod &app, const QString &queueName);

/// Whether the register can lay out a test page for the printer.
bool isTestableByRegister(const Record &printer);

/// Has the register print on the chosen printer; a box tells the outcome, or that none is chosen.
void testRegisterPrinter(QORRodod &app);

/// Hands a test page to the printing app, when the chosen printer is one of OnDevicePrinter.
void testOnDevicePrinter(QORRodod &app);

} // namespace qor::ordering
