#include "single/customer/CustomerPopup.h"

#include "ordering/order/LineActions.h"
#include "screens/ScreenTest.h"
#include "standin/vendor/Vendor.h"

namespace qor::test {
namespace {

using namespace std::chrono_literals;
using standin::Vendor;
using standin::VendorFault;

const QColor ErrorColor(0xE53935);
const QColor SuccessColor(0x00BB00);
const QString Unreachable = "POS Server je nedostupan!\nPokušaj ponovo...";

class CustomerPopupTest : public ScreenTest {
protected:
    CustomerPopupTest()
    {
        openSingleSet();
        vendor.configure(Configuration::current());
        lager = ordering::addLine(app, ordering::findArticle(app, demo::article::Lager).asRecord());
        newspaper = ordering::addLine(app, ordering::findArticle(app, demo::article::Newspaper).asRecord());
        open();
    }

    void open()
    {
        tap("btn_customer");
        QObject::connect(property("CustomerPopup", "popup").value<CustomerPopup *>(), &Popup::closed,
                         [this] { ++closings; });
    }

    QString report() { return text("txt_process"); }
    [[nodiscard]] bool reports(const QString &end)
    {
        return eventually([&] { return report().endsWith(end); });
    }

    void askRegister(const QString &taxNumber)
    {
        device.vibrations.clear();
        fill("inp_search", taxNumber);
        tap("btn_apply");
        clock.advance(1200ms);
    }

    void askVendor(const QString &taxNumber = Vendor::KnownTaxNumber)
    {
        askRegister(taxNumber);
        ASSERT_TRUE(reports("PIB nije pronadžen lokalno."));
        clock.advance(1200ms);
    }

    void expectFailure(const QString &end)
    {
        ASSERT_TRUE(reports(end)) << report().toStdString();
        EXPECT_EQ(color("txt_process"), ErrorColor);
        EXPECT_TRUE(isEnabled("btn_apply"));
        EXPECT_EQ(device.vibrations.count(AppVars::SIGNAL_ALERT), 1);
        EXPECT_EQ(app.OrderDetails.customer_id, 0);
        EXPECT_EQ(lager->discount, 0);
    }

    Vendor vendor;
    Line lager;
    Line newspaper;
    int closings = 0;
};

} // namespace

TEST_F(CustomerPopupTest, OnlyNineCharactersAreSearchedFor)
{
    EXPECT_EQ(text("txt_customer"), "Unesi PIB");
    EXPECT_TRUE(hasKeyboard("inp_search"));
    EXPECT_FALSE(isShown("btn_remove"));
    screenshot("customer-popup");

    for (const char *typed : {"", "12345678", "1234567890"}) {
        askRegister(typed);
        EXPECT_EQ(report(), "Upiši PIB u važečem formatu");
        EXPECT_EQ(color("txt_process"), ErrorColor);
        EXPECT_TRUE(device.vibrations.isEmpty());
    }
    tapBackdrop();
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(standIn.count("ClientsSearch"), 0);
}

TEST_F(CustomerPopupTest, ACustomerOfTheRegisterBringsTheirDiscountAndCanBeRemoved)
{
    fill("inp_search", " 100200400 ");
    tap("btn_apply");
    tap("btn_apply");
    tapBackdrop();
    pressBack();
    EXPECT_EQ(report(), "Procesiram PIB, molim sačekajte...");
    EXPECT_EQ(color("txt_process"), QColor(0xBABABA));

    clock.advance(1200ms);
    ASSERT_TRUE(reports("popust."));
    EXPECT_EQ(report(),
              "Procesiram PIB, molim sačekajte...\nTražim PIB lokalno...\nPIB je pronadžen lokalno...\n"
              "OK, uvažen je PIB :)\n\n"
              "Dodat je predefinisan popust [-10%] stranke na artikle koji dozvoljavaju popust.");
    EXPECT_EQ(color("txt_process"), SuccessColor);
    EXPECT_EQ(standIn.requestTypes(), QStringList{"ClientsSearch"});
    EXPECT_EQ(app.OrderDetails.customer_id, demo::customer::Discounted.id);
    EXPECT_EQ(lager->discount, 10);
    EXPECT_EQ(newspaper->discount, 0);
    clock.advance(1399ms);
    EXPECT_EQ(closings, 0);
    clock.advance(1ms);
    EXPECT_EQ(closings, 1);

    open();
    EXPECT_EQ(text("txt_customer"), demo::customer::Discounted.name);
    EXPECT_EQ(text("inp_search"), "100200400");
    EXPECT_FALSE(isShown("btn_apply"));
    screenshot("customer-popup-attached");
    tap("btn_remove");
    EXPECT_EQ(closings, 2);
    EXPECT_EQ(app.OrderDetails.customer_id, 0);
    EXPECT_EQ(lager->discount, 10);
}

TEST_F(CustomerPopupTest, OfTheRefreshedListTheLastMatchCountsEvenAsANumber)
{
    standIn.venue().clients.addItem(Record{{"customer_id", 70}, {"customer_taxnum", 100200400}});
    askRegister("100200400");
    ASSERT_TRUE(reports("OK, uvažen je PIB :)"));
    EXPECT_EQ(app.OrderDetails.customer_id, 70);
    EXPECT_EQ(lager->discount, 0);
}

TEST_F(CustomerPopupTest, ACustomerOfTheVendorIsInsertedAndGetsTheDiscountOnTheLines)
{
    askVendor();
    ASSERT_TRUE(reports("popust."));
    EXPECT_TRUE(report().contains("Tražim PIB na API...\nPIB je pronadžen preko API Servera...\n"
                                  "Unosim nov PIB stranku lokalno...\nPIB je unesen lokalno...\nOK, "));
    EXPECT_EQ(describe(standIn.last("ClientInsert")),
              describe(Record{{"customer", vendor.customers().at(0)}}));
    EXPECT_EQ(app.OrderDetails.customer_id, 17);
    EXPECT_EQ(lager->discount, 5);
    EXPECT_EQ(newspaper->discount, 0);
    screenshot("customer-popup-inserted");

    tapBackdrop();
    EXPECT_EQ(closings, 1);
    open();
    clock.advance(1200ms);
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(text("txt_customer"), Vendor::KnownName);
}

TEST_F(CustomerPopupTest, AFailedOrEmptyVendorLookupLeavesTheOrderAlone)
{
    const QRectF confirm = bounds("btn_apply");
    askVendor("ABCDEFGHI");
    expectFailure("Tražim PIB na API...\nNije pronadžen PIB!");

    const QString failed = "PIB nije validan ili je API Server nedostupan.\n"
                           "Možda možeš uneti PIB direktno u POS blagajnu,\nili pokušaj ponovo...";
    for (const VendorFault fault : {VendorFault::WrongDigest, VendorFault::BrokenAmf, VendorFault::Refuse}) {
        vendor.misbehave(fault);
        askVendor();
        expectFailure(failed);
    }
    screenshot("customer-popup-failed");
    EXPECT_EQ(bounds("btn_apply"), confirm);
    Configuration::current().systemServer.clear();
    askVendor();
    expectFailure(failed);
    EXPECT_EQ(standIn.count("ClientInsert"), 0);
}

TEST_F(CustomerPopupTest, ARegisterThatIsGoneOrRefusesUnlocksThePopup)
{
    standIn.misbehave({Fault::Refuse});
    askRegister("100200400");
    expectFailure("Tražim PIB lokalno...\n" + Unreachable);
    standIn.behave();

    // At once, and at rest, though the time allowed to a silent register has not passed.
    standIn.misbehave({.fault = Fault::ErrorName, .type = "ClientsSearch"});
    askRegister("100200400");
    expectFailure("Tražim PIB lokalno...\n" + Unreachable);
    EXPECT_EQ(framesAtRest(), 0);

    // So does one without the customers, which is no list of none, and the customers stay.
    const qsizetype customers = app.clients.size();
    standIn.misbehave({.fault = Fault::NoPayload, .type = "ClientsSearch"});
    askRegister("100200400");
    expectFailure("Tražim PIB lokalno...\n" + Unreachable);
    EXPECT_EQ(app.clients.size(), customers);

    standIn.behave();
    standIn.misbehave({.fault = Fault::ErrorCode, .type = "ClientInsert"});
    askVendor();
    expectFailure("PIB NIJE unesen lokalno...\nPokušaj ponovo...");

    standIn.refuseAfter("ClientsSearch");
    askVendor();
    expectFailure("Unosim nov PIB stranku lokalno...\n" + Unreachable);
}

const QString InDoubt =
    "POS Server nije odgovorio, prekinuo je vezu ili odgovorio nečim neupotrebljivim.\n"
    "PIB je možda unesen, a možda i nije: proveri u POS blagajni pre nego što pokušaš ponovo.";

TEST_F(CustomerPopupTest, AnInsertWithoutAUsableReplyIsToldAtOnceAsOneThatMayHaveBeenStored)
{
    struct Case {
        Fault fault;
        int code;
        Value data;
    };
    // None says whether the register inserted the customer. The search finds nobody, whom some of them
    // have inserted.
    const Case cases[] = {
        {Fault::OtherType, 1, {}},
        {Fault::CloseEarly, 1, {}},
        {Fault::ErrorName, 1, {}},
        {Fault::Substitute, 1, Record{{"error", 0}}}, // inserted, but whom?
        {Fault::StrayValue, 0, {}},
        {Fault::VagueReply, 0, {}}, // {}
        {Fault::VagueReply, 3, {}}, // {error: ""}
        // Inserted, says the code, but as a customer without an id that the terminal can keep.
        {Fault::Substitute, 1, Record{{"error", 0}, {"customer", Record{{"cmp_name", "Bor"}}}}},
        {Fault::Substitute, 1, Record{{"error", 0}, {"customer", Record{{"customer_id", 0.5}}}}},
    };
    for (const auto &[fault, code, data] : cases) {
        SCOPED_TRACE(int(fault));
        standIn.misbehave(
            {.fault = Fault::Substitute, .type = "ClientsSearch", .data = Record{{"payload", List()}}});
        standIn.misbehave({.fault = fault, .type = "ClientInsert", .code = code, .data = data});
        askVendor();
        expectFailure(InDoubt);
        EXPECT_EQ(framesAtRest(), 0);
    }
    screenshot("customer-popup-in-doubt");
    EXPECT_EQ(standIn.count("ClientInsert"), 9);
}

TEST_F(CustomerPopupTest, ASilentRegisterUnlocksAfterFifteenSecondsAndItsLateReplyAttachesNobody)
{
    for (const QString type : {"ClientsSearch", "ClientInsert"}) {
        standIn.misbehave({.fault = Fault::Hold, .type = type});
        if (type == "ClientsSearch")
            askRegister("100200400");
        else
            askVendor();
        ASSERT_TRUE(eventually([&] { return standIn.heldCount() == 1; }));
        clock.advance(14'999ms);
        EXPECT_FALSE(isEnabled("btn_apply"));
        clock.advance(1ms);

        standIn.release();
        awaitEvent(type + ".COMPLETE");
        // The customer to be inserted has reached the register, which may have stored it.
        expectFailure(type == "ClientInsert" ? InDoubt : Unreachable);
    }
}

TEST_F(CustomerPopupTest, AnOrderThatEndsMeanwhileEndsTheSearch)
{
    fill("inp_search", "100200400");
    tap("btn_apply");
    app.POSReset();
    clock.advance(1200ms);
    settle();
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(standIn.count("ClientsSearch"), 0);
}

} // namespace qor::test
