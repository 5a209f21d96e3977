#include "fixtures/BusRecorder.h"
#include "fixtures/TerminalTest.h"
#include "model/QORProtocol.h"
#include "platform/amf3/Amf3.h"
#include "platform/files/Files.h"
#include "platform/files/StorageFolder.h"
#include "services/dialogs/MessageOverlay.h"
#include "services/language/Lang.h"

using namespace std::chrono_literals;

namespace qor::test {
namespace {

using QORProtocol::CONNECTION_ERROR;

// The members below are initialised before the constructor's body runs, so errors and abandoned
// already count during the login. Tests that expect 0 therefore rely on a login that neither fails
// nor abandons a request.
class Requests : public TerminalTest {
protected:
    Requests() { logIn(); }

    // Makes a new client each time, which starts its count of failures afresh and abandons a
    // request still in flight. Tests about reusing a client call SendToServer on app.POSClient
    // directly instead.
    void send(const QString &type)
    {
        app.POSClientNew();
        app.POSClient->SendToServer(type, Record{{"id", 7}});
    }

    void answerWith(const Value &data) { standIn.misbehave({.fault = Fault::Substitute, .data = data}); }

    /// Lets the register read the request for the given time, and breaks the connection instead of a reply.
    void breakAfterWriting(const QString &type, int time)
    {
        // The error must strike after the register has the request. Before that it would count as
        // a failed connection, after which even a storing request is sent again.
        ASSERT_TRUE(eventually([&] { return standIn.count(type) == time; }));
        app.POSClient->socketError("Network is down");
    }

    // Refuses connections until the client gives up and raises CONNECTION_ERROR, then lets the
    // register behave so that a following request can succeed.
    void failForGood(const QString &type)
    {
        standIn.misbehave({Fault::Refuse});
        send(type);
        awaitEvent(CONNECTION_ERROR);
        standIn.behave();
    }

    BusRecorder errors{CONNECTION_ERROR};
    int abandoned = 0;
    Subscription counting = app.requestAbandoned.connect([this] { ++abandoned; });
};

// All types get the same reply, but their events carry different parts of it: the payload, only
// the error code, or, for ClientInsert, the whole record.
TEST_F(Requests, EachCompletionCarriesItsPartOfTheReply)
{
    const char *payload = "list[{customer_id: 1}, 2]";
    const std::pair<const char *, const char *> cases[] = {
        {"Tables", payload},
        {"Positions", payload},
        {"PositionArticles", payload},
        {"SaveClient", payload},
        {"ClientsSearch", payload},
        {"OpenPosition", "{error: 1}"},
        {"SavePosition", "{error: 1}"},
        {"CancelPosition", "{error: 1}"},
        {"ClientInsert", "{error: 1, payload: list[{customer_id: 1}, 2]}"},
    };
    for (const auto &[type, expected] : cases) {
        answerWith(Record{{"payload", List{Record{{"customer_id", 1}}, 2}}, {"error", 1}});
        EXPECT_EQ(describe(request(type)), expected) << type;
    }
    // The event passes the stray 2 on, but app.clients takes in only records.
    EXPECT_EQ(describe(app.clients), "list[{customer_id: 1}]");
    EXPECT_EQ(abandoned, 0);
}

TEST_F(Requests, TheErrorAnswerAndAReplyWithoutDataAreDroppedSilently)
{
    const BusRecorder completions("Tables.COMPLETE");
    for (const Value &data : {Value(Record{{"payload", "Error name"}}), Value(nullptr), Value("text")}) {
        // Lowers the flag first so that its rise can be waited for in every round.
        app.synchronizing = false;
        answerWith(data);
        send("Tables");
        ASSERT_TRUE(eventually([&] { return app.synchronizing; }));
    }
    EXPECT_EQ(completions.count + errors.count, 0);
    EXPECT_FALSE(log().contains("type: Tables"));
    EXPECT_EQ(abandoned, 2);
}

TEST_F(Requests, EachRequestIsAnsweredByItsFirstReplyOnly)
{
    for (const char *type :
         {"Tables", "Positions", "PositionArticles", "OpenPosition", "SavePosition", "CancelPosition",
          "ClientsSearch", "ClientInsert", "SaveClient", "InvoicePosition"}) {
        const BusRecorder completions(QORProtocol::completionOf(type));
        standIn.misbehave({Fault::Repeat, type});
        request(type);
        // Waits until the client has hung up, then settles, so that a second completion would have
        // had time to show.
        ASSERT_TRUE(eventually([&] { return standIn.connectionCount() == 0; })) << type;
        settle();
        EXPECT_EQ(completions.count, 1) << type;
        EXPECT_TRUE(log().contains(QString("bytes after the reply to %1 are not read").arg(type))) << type;
    }
    // Of the ten types only one vibrates, and its repeated reply must not add a second signal.
    EXPECT_EQ(device.vibrations, QList<QList<int>>{AppVars::SIGNAL_OK}) << "one receipt";
    EXPECT_EQ(errors.count + abandoned, 0);
}

TEST_F(Requests, AReplyOfAnotherTypeIsNotActedOn)
{
    const BusRecorder completions("Tables.COMPLETE");
    int refills = 0;
    int failures = 0;
    const Subscription refilling = app.users.onChanged([&] { ++refills; });
    const Subscription failing = app.requestEnded.connect([&] { ++failures; });
    // The login has already written to the log. Only what follows this position belongs to the
    // Tables request.
    const qsizetype loggedBefore = log().size();
    standIn.misbehave({Fault::OtherType, "Tables"});
    send("Tables");
    ASSERT_TRUE(eventually([&] { return failures == 1; }));

    EXPECT_EQ(completions.count, 0);
    EXPECT_EQ(refills, 0);
    const QString logged = log().mid(loggedBefore);
    EXPECT_TRUE(logged.contains("INFO: function _serverData, RECV evt.Data.type: Users"));
    EXPECT_TRUE(
        logged.contains("WARNING: function _serverData, a reply of type Users to Tables is not acted on"));
    EXPECT_FALSE(request("Tables").items().empty());
}

// The screens would show such a reply as no tables, no orders, an order without lines or no customers.
TEST_F(Requests, AListReplyWithoutItsListIsNotActedOn)
{
    const QString customers = describe(app.clients);
    std::vector<RequestFailure> failures;
    const Subscription failing =
        app.requestFailed.connect([&](RequestFailure failure) { failures.push_back(failure); });
    for (const char *type : {"Tables", "Positions", "PositionArticles", "ClientsSearch"}) {
        const BusRecorder completions(QORProtocol::completionOf(type));
        // The error code makes no difference: a missing list is unusable with 0, 1 or 2. Four
        // types with three codes give the 12 failures expected below.
        for (const int code : {0, 1, 2}) {
            const size_t failed = failures.size();
            standIn.misbehave({.fault = Fault::NoPayload, .type = type, .code = code});
            send(type);
            ASSERT_TRUE(eventually([&] { return failures.size() > failed; })) << type << code;
        }
        EXPECT_EQ(completions.count, 0) << type;
    }
    EXPECT_EQ(failures, std::vector(12, RequestFailure::Unusable));
    EXPECT_EQ(describe(app.clients), customers);
    EXPECT_TRUE(log().contains("a reply of type ClientsSearch without its list is not acted on"));

    // An empty list is one.
    answerWith(Record{{"payload", List()}});
    EXPECT_EQ(describe(request("ClientsSearch")), "list[]");
    EXPECT_TRUE(app.clients.isEmpty());
}

TEST_F(Requests, APrinterTestShowsItsOwnResult)
{
    // The key inside the payload, test or error, decides the dialog's title, and its value becomes
    // the message.
    answerWith(Record{{"payload", Record{{"test", "Printed"}}}});
    send("PrinterTest");
    EXPECT_EQ(awaitDialog().title() + ": " + awaitDialog().message(), "Printer test OK: Printed");
    answerDialog();

    answerWith(Record{{"payload", Record{{"error", "No paper"}}}});
    send("PrinterTest");
    EXPECT_EQ(awaitDialog().title() + " " + awaitDialog().message(), "Printer test error! No paper");
}

// Nothing was written while the register could not be reached, so trying a payment again cannot
// carry it out twice. Three attempts give three log entries, but only one CONNECTION_ERROR and one
// vibration.
TEST_F(Requests, AnUnreachableRegisterIsTriedThreeTimesEvenForAPayment)
{
    failForGood("InvoicePosition");
    settle();

    EXPECT_EQ(log().count("ERROR: function socketError"), 3);
    EXPECT_EQ(errors.count, 1);
    EXPECT_EQ(device.vibrations, QList<QList<int>>{AppVars::SIGNAL_ERROR});
    // A request given up on is kept in this file in AMF3, with both its type and its data.
    const Value kept = amf3::decode(*files::read(StorageFolder::path("error_request.dat"))).value_or(Value());
    EXPECT_EQ(kept["type"], Value("InvoicePosition"));
    EXPECT_EQ(describe(kept["data"]), "{id: 7}");

    EXPECT_FALSE(request("Tables").items().empty());
    EXPECT_EQ(abandoned, 0);
}

TEST_F(Requests, AClientThatIsUsedAgainKeepsItsCountOfFailures)
{
    // Two requests go unanswered and are broken off, which makes two failures; the third attempt
    // succeeds. The count stays with the client, so the single break during Positions is the third
    // failure and raises the error at once.
    standIn.misbehave({.fault = Fault::NeverAnswer, .times = 2});
    send("Tables");
    breakAfterWriting("Tables", 1);
    breakAfterWriting("Tables", 2);
    awaitEvent("Tables.COMPLETE");
    EXPECT_EQ(errors.count, 0);

    app.POSClient->SendToServer("Positions");
    app.POSClient->socketError("Network is down");
    EXPECT_EQ(errors.count, 1);
}

TEST_F(Requests, WhatStoresSomethingIsNeverWrittenTwice)
{
    // Broken once it was written, it may have been carried out: in doubt, as when the register hangs up.
    std::vector<RequestFailure> failures;
    const Subscription failing =
        app.requestFailed.connect([&](RequestFailure why) { failures.push_back(why); });
    standIn.misbehave({.fault = Fault::NeverAnswer, .times = standin::Always});
    for (const char *type :
         {"SavePosition", "InvoicePosition", "CancelPosition", "ClientInsert", "SaveClient"}) {
        send(type);
        breakAfterWriting(type, 1);
        // Leaves time for a second attempt, so that the count of 1 proves there was none.
        settle();
        EXPECT_EQ(standIn.count(type), 1) << type;
        // Taking the list out with std::exchange empties it for the next type, so each type must
        // report exactly one failure itself.
        EXPECT_EQ(std::exchange(failures, {}), std::vector{RequestFailure::Unusable}) << type;
    }
    EXPECT_EQ(errors.count, 0);
}

// Once the reply is in, neither a late socket error nor a direct call to RetrySendToServer may
// send the request again, although Tables is a type that may be repeated.
TEST_F(Requests, WhatHasBeenAnsweredIsNeverSentAgain)
{
    request("Tables");
    app.POSClient->socketError("Network is down");
    app.POSClient->RetrySendToServer();
    ASSERT_TRUE(eventually([&] { return standIn.connectionCount() == 0; }));

    request("Positions");
    EXPECT_EQ(standIn.requestTypes(), (QStringList{"Tables", "Positions"}));
    EXPECT_EQ(errors.count + abandoned, 0);
}

TEST_F(Requests, APaymentThatEndsWithoutAReplyIsNotRepeated)
{
    const BusRecorder completions("InvoicePosition.COMPLETE");
    for (const Fault fault : {Fault::CloseEarly, Fault::CutShort, Fault::Reset, Fault::Garbage}) {
        bool ended = false;
        standIn.misbehave({fault});
        send("InvoicePosition");
        // send() has just created this client, so the subscription cannot be made earlier. Socket
        // events are handled only when eventually() lets them run, so the end is not missed.
        const Subscription watching = app.POSClient->unanswered.connect([&] { ended = true; });
        ASSERT_TRUE(eventually([&] { return ended; }));
    }
    request("Tables");
    EXPECT_EQ(standIn.count("InvoicePosition"), 4);
    EXPECT_EQ(completions.count + errors.count, 0);
    EXPECT_EQ(abandoned, 4);
}

// Abandons a request in two ways: by sending again on the same client, and by making a new client.
// Both are counted at once, before any events run.
TEST_F(Requests, ANewRequestAbandonsTheOneInFlight)
{
    const BusRecorder completions("Tables.COMPLETE");
    standIn.misbehave({.fault = Fault::Hold, .type = "Tables", .times = 2});
    send("Tables");
    ASSERT_TRUE(eventually([&] { return standIn.heldCount() == 1; }));
    app.POSClient->SendToServer("Tables");
    EXPECT_EQ(abandoned, 1);
    ASSERT_TRUE(eventually([&] { return standIn.count("Tables") == 2; }));
    app.POSClientNew();
    EXPECT_EQ(abandoned, 2);

    // The two withheld replies are let go only now, when nobody waits for them. They must raise no
    // completion and add nothing to the count.
    standIn.release();
    request("Positions");
    EXPECT_EQ(completions.count, 0);
    EXPECT_EQ(abandoned, 2);
}

TEST_F(Requests, ARequestSentOnHearingOfTheErrorIsNotLost)
{
    const Subscription again = StaticEventDispatcher::on(CONNECTION_ERROR, [&](const StaticEvent &) {
        // The register has to behave before the new request is sent. failForGood does this only
        // after the event has been heard, which would be too late here.
        standIn.behave();
        send("Positions");
    });
    app.WaitForServerComplete("Loading");
    failForGood("Tables");
    awaitEvent("Positions.COMPLETE");
    // The handler's own request is now what the overlay waits for, so the error of the old one
    // must not end the wait.
    EXPECT_TRUE(MessageOverlay::Busy());
}

TEST_F(Requests, TheOverlayAdmitsTheConnectionErrorAndStopsItsSteps)
{
    app.WaitForServerComplete("Saving", "Table 4");
    failForGood("SavePosition");
    // A waiting overlay changes its text as time passes. After a minute a step still running would
    // have replaced the error text.
    clock.advance(1min);

    EXPECT_EQ(MessageOverlay::Message(), Lang::labels("connecting_error"));
    EXPECT_EQ(MessageOverlay::BGColor(), MessageOverlay::ErrorColor);
    EXPECT_TRUE(MessageOverlay::IsVisible() && MessageOverlay::isClosable());
    EXPECT_FALSE(MessageOverlay::Busy());
}

TEST_F(Requests, TheOverlayTellsOfAStoringRequestThatGotNoUsableReply)
{
    struct Case {
        const char *type;
        Fault fault;
        const char *text; ///< Empty where the overlay goes on waiting.
        int code = 1; ///< For a stray value: 0, null or "".
    };
    // A stray value comes in one piece with the true reply, which is not read.
    const Case cases[] = {
        {"SavePosition", Fault::CloseEarly, "no_answer_save"},
        {"InvoicePosition", Fault::Reset, "no_answer_invoice"},
        {"CancelPosition", Fault::CutShort, "no_answer_cancel"},
        {"ClientInsert", Fault::OtherType, "no_answer_customer"},
        {"SaveClient", Fault::Garbage, "no_answer_customer"},
        {"InvoicePosition", Fault::StrayValue, "no_answer_invoice", 0},
        {"SavePosition", Fault::StrayValue, "no_answer_save", 1},
        {"CancelPosition", Fault::StrayValue, "no_answer_cancel", 2},
        // The error answer does not say how far the register got.
        {"SaveClient", Fault::ErrorName, "no_answer_customer"},
        {"InvoicePosition", Fault::ErrorName, "no_answer_invoice"},
        {"Tables", Fault::CloseEarly, ""},
        {"Tables", Fault::StrayValue, "", 0},
    };
    // An empty text marks a type that stores nothing. For Tables the overlay keeps its message and
    // stays busy, whereas a storing request must end the wait with a text that suits its type and
    // let the waiter close it.
    for (const auto &[type, fault, text, code] : cases) {
        SCOPED_TRACE(QString("%1 %2 %3").arg(type).arg(int(fault)).arg(code).toStdString());
        int failures = 0;
        const Subscription failing = app.requestEnded.connect([&] { ++failures; });
        const BusRecorder completions(QORProtocol::completionOf(type));
        app.WaitForServerComplete("Waiting", "Saving the order...");
        standIn.misbehave({.fault = fault, .type = type, .code = code});
        send(type);
        ASSERT_TRUE(eventually([&] { return failures == 1; }));
        settle();
        EXPECT_EQ(completions.count, 0);

        const bool told = *text != '\0';
        EXPECT_EQ(MessageOverlay::Message(), told ? Lang::labels(text) : "Saving the order...");
        EXPECT_EQ(MessageOverlay::isClosable(), told);
        EXPECT_NE(MessageOverlay::Busy(), told);
        clock.advance(1min);
        if (told) {
            EXPECT_EQ(MessageOverlay::Message(), Lang::labels(text));
            EXPECT_EQ(MessageOverlay::BGColor(), MessageOverlay::ErrorColor);
        }
        // The overlay would otherwise carry its error state into the next case.
        MessageOverlay::close();
    }
    EXPECT_EQ(errors.count, 0);
}

// Sorts replies by whether they settle what the register did. Settled ones raise the completion,
// be it success or refusal; the others raise none and put the type's doubt text on the overlay.
TEST_F(Requests, AStoringReplyThatDoesNotSayHowFarTheRegisterGotIsLeftInDoubt)
{
    struct Case {
        const char *type;
        Value data;
        const char *doubt; ///< Empty where the reply is acted on, as a success or as a refusal.
    };
    // Wraps a value as the payload's invoice_error. A null counts as absent, hence invoiced, and
    // the text "2" is read as a number, while "no paper" and 0.5 are no code and leave the payment
    // in doubt.
    const auto invoicing = [](const Value &error) {
        return Record{{"payload", Record{{"invoice_error", error}}}};
    };
    const Case cases[] = {
        // The invoicing result comes as the payload, and an invoice_error that is not there means invoiced.
        {"InvoicePosition", Record{}, "no_answer_invoice"},
        {"InvoicePosition", Record{{"payload", nullptr}}, "no_answer_invoice"},
        {"InvoicePosition", Record{{"error", 0}}, "no_answer_invoice"},
        {"InvoicePosition", Record{{"error", 1}}, "no_answer_invoice"},
        {"InvoicePosition", Record{{"payload", "done"}}, "no_answer_invoice"},
        {"InvoicePosition", invoicing("no paper"), "no_answer_invoice"},
        {"InvoicePosition", invoicing(0.5), "no_answer_invoice"},
        {"InvoicePosition", Record{{"payload", Record{}}}, ""},
        {"InvoicePosition", invoicing(nullptr), ""},
        {"InvoicePosition", invoicing("2"), ""},
        // The others by their error code, which is read as an id is: "" or true would pass for 0 or 1.
        {"SavePosition", Record{}, "no_answer_save"},
        {"SavePosition", Record{{"payload", List()}}, "no_answer_save"},
        {"SavePosition", Record{{"error", ""}}, "no_answer_save"},
        {"SavePosition", Record{{"error", true}}, "no_answer_save"},
        {"SavePosition", Record{{"error", "0"}}, ""},
        // Only 0 and 1 say how a save went; the meaning of another code is the register's own.
        {"SavePosition", Record{{"error", 2}}, "no_answer_save"},
        {"SavePosition", Record{{"error", -1}}, "no_answer_save"},
        {"CancelPosition", Record{{"error", nullptr}}, "no_answer_cancel"},
        {"CancelPosition", Record{{"error", 2}}, ""},
        // Stored, says the code, but the terminal is not told which customer.
        {"ClientInsert", Record{{"error", 0}}, "no_answer_customer"},
        {"ClientInsert", Record{{"error", 0}, {"customer", Record{{"name", "Bar"}}}}, "no_answer_customer"},
        {"ClientInsert", Record{{"error", 0}, {"customer", Record{{"customer_id", 0.5}}}},
         "no_answer_customer"},
        {"ClientInsert", Record{{"error", 0}, {"customer", Record{{"customer_id", 7}}}}, ""},
        {"ClientInsert", Record{{"error", 1}}, ""},
        {"SaveClient", Record{{"error", 0}}, "no_answer_customer"},
        {"SaveClient", Record{{"payload", List{nullptr}}}, "no_answer_customer"},
        {"SaveClient", Record{{"payload", List{Record{{"name", "Bar"}}}}}, "no_answer_customer"},
        {"SaveClient", Record{{"payload", List{Record{{"customer_id", 0.5}}}}}, "no_answer_customer"},
        {"SaveClient", Record{{"payload", List{Record{{"customer_id", 7}}}}}, ""},
        {"SaveClient", Record{{"payload", List()}}, ""},
        // Nothing is stored by opening, so nothing is in doubt.
        {"OpenPosition", Record{}, ""},
    };
    for (const auto &[type, data, doubt] : cases) {
        SCOPED_TRACE(QString("%1 %2").arg(type, describe(data)).toStdString());
        const BusRecorder completions(QORProtocol::completionOf(type));
        app.WaitForServerComplete("Waiting", "Working...");
        answerWith(data);
        send(type);
        const bool inDoubt = *doubt != '\0';
        // Either outcome ends this wait, so a case that turns out the wrong way fails in the
        // checks below and not by running out of time.
        ASSERT_TRUE(eventually([&] { return completions.count == 1 || !MessageOverlay::Busy(); }));
        settle();
        EXPECT_EQ(completions.count, inDoubt ? 0 : 1);
        if (inDoubt) {
            EXPECT_EQ(MessageOverlay::Message(), Lang::labels(doubt));
            EXPECT_TRUE(MessageOverlay::isClosable());
            // With a wait on the screen the overlay does the telling; a dialog as well would say
            // it twice.
            EXPECT_EQ(dialog(), nullptr);
        }
        // A reply that is acted on may open a dialog of its own, which has to be gone before the
        // next case.
        if (dialog())
            answerDialog();
        MessageOverlay::close();
    }
    // Ten of the cases are invoices, so each was sent exactly once, even those left in doubt.
    EXPECT_EQ(standIn.count("InvoicePosition"), 10);
    EXPECT_EQ(errors.count, 0);
}

/// A cancel has no wait, and a wait may have been tapped away: the waiter is told all the same, and of which
/// order, since another may be on the screen by then.
TEST_F(Requests, AnOrderLeftInDoubtWithoutAWaitIsToldInADialogThatNamesIt)
{
    // The name of the order on the screen stands in when the request names none: for the position
    // whose name is AppVars::SafeString, and for the one whose name is null. "Bar" is a name of
    // its own and wins over it.
    app.OrderDetails.name = "T2 [Terrace]";
    const Record unnamed{{"name", AppVars::SafeString}, {"loc_name", "New table"}};
    const struct {
        const char *type;
        Value data;
        const char *entry; ///< Empty where the screen tells of it itself.
        const char *order;
        const char *total;
    } cases[] = {
        {"SavePosition", Record{{"position", Record{{"name", "Bar"}}}, {"price", "12.5"}},
         "order_in_doubt_save", "Bar", "12,50 EUR"},
        {"InvoicePosition", Record{{"position", unnamed}, {"price", "7,20"}, {"price_f", 7.2}},
         "order_in_doubt_invoice", "T2 [Terrace]", "7,20 EUR"},
        {"CancelPosition", Record{{"position", Record{{"name", nullptr}}}}, "order_in_doubt_cancel",
         "T2 [Terrace]", ""},
        {"ClientInsert", Record{{"customer", Record{{"name", "Bar"}}}}, "", "", ""},
        {"SaveClient", Record{{"name", "Bar"}}, "", "", ""},
    };
    // The total is written with a comma and two decimals, so "12.5" becomes "12,50 EUR"; a request
    // without a price leaves its place empty. The two customer requests open no dialog.
    for (const auto &[type, data, entry, order, total] : cases) {
        SCOPED_TRACE(type);
        int ended = 0;
        const Subscription ending = app.requestEnded.connect([&] { ++ended; });
        answerWith(Record{});
        app.POSClientNew();
        app.POSClient->SendToServer(type, data);
        ASSERT_TRUE(eventually([&] { return ended == 1; }));
        settle();
        const MessageBox *told = dialog();
        if (*entry == '\0') {
            EXPECT_EQ(told, nullptr);
            continue;
        }
        ASSERT_NE(told, nullptr);
        EXPECT_EQ(told->title(), Lang::alerts(QString(entry) + ".title"));
        EXPECT_EQ(
            told->message(),
            Lang::alerts(QString(entry) + ".text").replace("##ORDER##", order).replace("##TOTAL##", total));
        answerDialog();
    }
    EXPECT_FALSE(MessageOverlay::IsVisible());
}

// The screen hears the error too and sets its own text. The app's general connection message must
// not replace it, nor its colour.
TEST_F(Requests, AScreenKeepsItsOwnErrorText)
{
    const Subscription screen = StaticEventDispatcher::on(
        CONNECTION_ERROR, [](const StaticEvent &) { MessageOverlay::showError("Not saved"); });
    app.WaitForServerComplete("Saving");
    failForGood("SavePosition");

    EXPECT_EQ(MessageOverlay::Message(), "Not saved");
    EXPECT_EQ(MessageOverlay::BGColor(), MessageOverlay::RequestFailedColor);
}

// ServerComplete does not close the overlay at once, so a second wait can begin while the first is
// still shown. For Tables the pending close goes ahead and the overlay disappears; for
// InvoicePosition it stays and changes to the second wait. The register never answers here, so no
// reply can affect the result.
TEST_F(Requests, TheOverlayClosesAFrameLateUnlessThatWouldUncoverAPayment)
{
    standIn.misbehave({.fault = Fault::NeverAnswer, .times = standin::Always});
    const auto followWith = [&](const QString &type) {
        app.WaitForServerComplete("First");
        app.ServerComplete();
        app.WaitForServerComplete("Second");
        send(type);
        EXPECT_EQ(MessageOverlay::title(), "First");
        settle();
    };

    followWith("Tables");
    EXPECT_FALSE(MessageOverlay::IsVisible());
    followWith("InvoicePosition");
    EXPECT_TRUE(MessageOverlay::IsVisible());
    EXPECT_EQ(MessageOverlay::title(), "Second");
}

} // namespace
} // namespace qor::test
