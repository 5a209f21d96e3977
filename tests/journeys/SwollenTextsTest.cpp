#include "model/functions/Shown.h"
#include "screens/ScreenTest.h"

#include "standin/register/Swelling.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace qor::test {
namespace {

using namespace demo::article;

/// Every list of the register has a name of a million characters, and three that share another.
class SwollenTexts : public ScreenTest {
protected:
    // The fault repeats without end, so a later answer cannot bring normal names back.
    SwollenTexts() { standIn.misbehave({.fault = Fault::SwollenText, .times = standin::Always, .code = 3}); }

    /// The items, named by the objectNames on their way, whose text is longer than a screen shows. Markup
    /// keeps its tags beside the characters that it shows.
    static QStringList overlongIn(const QQuickItem &item, const QString &path = {})
    {
        // An item without a name passes its parent's path on, so a finding reads like
        // "/outer/inner" followed by the class.
        const QString named = item.objectName().isEmpty() ? path : path + '/' + item.objectName();
        QStringList found;
        // An item without a text property gives an empty string and so is never reported.
        if (item.property("text").toString().size() > 2 * shown::MostCharacters)
            found << named + " " + item.metaObject()->className();
        // Hidden children are searched as well as visible ones.
        for (const QQuickItem *child : item.childItems())
            found << overlongIn(*child, named);
        return found;
    }

    void expectAllShown(const char *where)
    {
        nextFrame();
        // Comparing the list itself, not its size, puts the paths of the offending items into the
        // failure message.
        EXPECT_EQ(overlongIn(*window().contentItem()), QStringList()) << where;
    }

    static QString article(int id) { return "article:" + QString::number(id); }
};

TEST_F(SwollenTexts, TheSingleSetShowsOnlyTheirBeginning)
{
    openSingleSet();
    expectAllShown("main screen");
    tap("group:" + QString::number(demo::group::Coffee));
    for (const int id : {Espresso, Cappuccino, Cappuccino + 1})
        tap(article(id));
    expectAllShown("the group and the order");
    screenshot("single-swollen");

    tap("pos_order/row:0");
    tap("btn_edit");
    // These are sections of one editor, so a single btn_apply after the loop closes it.
    for (const char *section : {"btn_comment", "btn_paid_addons", "btn_walk"}) {
        tap(section);
        expectAllShown(section);
    }
    tap("btn_apply");
    // Each opener stands beside the button that leaves its view again; the way back is needed
    // because the next opener is on the main screen.
    for (const auto &[open, close] : {std::pair{"btn_payment", "btn_close"},
                                      {"btn_save", "btn_cancel"},
                                      {"btn_customer", "btn_close"},
                                      {"btn_search", "btn_close"}}) {
        tap(open);
        expectAllShown(open);
        tap(close);
    }
    // Only the display is shortened: the order line itself still has the full length.
    EXPECT_EQ(app.OrderArticles.front()->article_name.str().size(), standin::SwollenLength)
        << "the line keeps the name for the register";
}

TEST_F(SwollenTexts, TheTabbedSetShowsOnlyTheirBeginning)
{
    openTabbedSet();
    expectAllShown("articles tab");
    for (const int id : {Espresso, Cappuccino})
        tap("artList/" + article(id));
    screenshot("tabbed-swollen");
    tap("ordList/line:0/label");
    expectAllShown("line editor");
    tap("btn_back");
    tap("search");
    type("shared");
    expectAllShown("search");
    pressEnter();

    tap("btn_order");
    expectAllShown("order");
    // The order has to be closed before the tabs are tapped.
    tap("close");
    for (const char *tab : {"TabBar/Orders", "TabBar/Groups", "TabBar/Settings"}) {
        tap(tab);
        expectAllShown(tab);
    }
}

} // namespace
} // namespace qor::test
