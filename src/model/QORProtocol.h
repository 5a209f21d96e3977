/*
 * Holds the type names of requests on the register link and the names of events on the bus.
 * completionOf ties the two together: it derives the event for a reply from the request's own
 * type, so no second table of event names has to be kept in step. The type constants spell their
 * value exactly like their own name, while the two event constants do not. All are inline, so the
 * files that include them share one object of each.
 */
#pragma once

#include <QString>

/// The vocabulary of the register link.
namespace qor::QORProtocol {

// Request types; a reply carries the type of its request.
inline const QString Hello = QStringLiteral("Hello");
inline const QString ResponseACK = QStringLiteral("ResponseACK");
// Types that begin alike stay apart as events, because the whole type goes into the name:
// "Articles.COMPLETE" is not "ArticlesTop.COMPLETE".
inline const QString Articles = QStringLiteral("Articles");
inline const QString ArticlesTop = QStringLiteral("ArticlesTop");
inline const QString ArticleGroups = QStringLiteral("ArticleGroups");
inline const QString ArticleComments = QStringLiteral("ArticleComments");
inline const QString Articles2Articles = QStringLiteral("Articles2Articles");
inline const QString ArticleWalks = QStringLiteral("ArticleWalks");
inline const QString Clients = QStringLiteral("Clients");
inline const QString ClientsSearch = QStringLiteral("ClientsSearch");
inline const QString ClientInsert = QStringLiteral("ClientInsert");
inline const QString ClientChangeOnInv = QStringLiteral("ClientChangeOnInv");
inline const QString PaymentMethods = QStringLiteral("PaymentMethods");
inline const QString Printers = QStringLiteral("Printers");
inline const QString PrinterTest = QStringLiteral("PrinterTest");
inline const QString Rainbow = QStringLiteral("Rainbow");
inline const QString Settings = QStringLiteral("Settings");
inline const QString Users = QStringLiteral("Users");
inline const QString UserPermissions = QStringLiteral("UserPermissions");
inline const QString Positions = QStringLiteral("Positions");
inline const QString BONSequenceNumber = QStringLiteral("BONSequenceNumber");
// The reply is announced as "Tables.COMPLETE", a different event from SYNCHRONIZATION_COMPLETE.
inline const QString Tables = QStringLiteral("Tables");
inline const QString GraphicalTables = QStringLiteral("GraphicalTables");
inline const QString Places = QStringLiteral("Places");
inline const QString PositionArticles = QStringLiteral("PositionArticles");
inline const QString OpenPosition = QStringLiteral("OpenPosition");
inline const QString SavePosition = QStringLiteral("SavePosition");
inline const QString CancelPosition = QStringLiteral("CancelPosition");
inline const QString UserPosition = QStringLiteral("UserPosition");
inline const QString SaveClient = QStringLiteral("SaveClient");
inline const QString InvoicePosition = QStringLiteral("InvoicePosition");
inline const QString InvoiceNotify = QStringLiteral("InvoiceNotify");
inline const QString AlertUser = QStringLiteral("AlertUser");
inline const QString LoginUser = QStringLiteral("LoginUser");
inline const QString Kitchen = QStringLiteral("Kitchen");
inline const QString KitchenStatus = QStringLiteral("KitchenStatus");

// Events on the bus.
inline const QString CONNECTION_ERROR = QStringLiteral("Connection.ERROR");
// Has the form that completionOf builds, but no request type above is "SynchronizeTables", so none
// of their completion events can coincide with it.
inline const QString SYNCHRONIZATION_COMPLETE = QStringLiteral("SynchronizeTables.COMPLETE");

/// The bus event that announces the reply to a request of this type.
inline QString completionOf(const QString &type)
{
    // The type goes in unchanged, upper and lower case included: "Users" gives "Users.COMPLETE".
    return type + QStringLiteral(".COMPLETE");
}

} // namespace qor::QORProtocol
