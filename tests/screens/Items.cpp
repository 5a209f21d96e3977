/*
 * Finds items in a Qt Quick window by a path of objectNames, brings them into view and tells
 * whether a tap would reach them. Searches walk the visible item tree through descendants, whose
 * sort order decides which match callers get when they take the first. Items that a list has not
 * created yet are reached by moving the list a page at a time and searching again. Scrolling goes
 * through scrollTo, which draws a frame, so that positions read afterwards belong to the new
 * layout. The functions that count frames share one loop that waits in real time.
 */
#include "screens/Items.h"

#include "components/text/Markup.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickWindow>
#include <QStyleHints>
#include <QtTest/qtest_gui.h>

namespace qor::test {
namespace {

// Bounds the paging in pageThrough, so that a list whose end keeps moving away cannot hold a test
// up forever.
constexpr int mostPages = 100;
/// What the last input began, a popup's fade for one, may first come to its end.
constexpr std::chrono::seconds longestFade(2);

/// Waits `span` of real time, again while the window drew in the last one and `longest` has not passed, and
/// gives the frames of the last. A text cursor does not blink meanwhile.
int framesOnceStill(QQuickWindow &window, std::chrono::milliseconds span, std::chrono::milliseconds longest)
{
    // The flash time is a hint for the whole application, so it is kept and put back at the end. A
    // blinking cursor would draw frames and keep the loop below going.
    QStyleHints &hints = *QGuiApplication::styleHints();
    const int flashTime = hints.cursorFlashTime();
    hints.setCursorFlashTime(0);

    int frames = 0;
    const QMetaObject::Connection counting =
        QObject::connect(&window, &QQuickWindow::frameSwapped, [&frames] { ++frames; });
    const QDeadlineTimer deadline(longest);
    // One span is waited in any case. With a span of 30 ms, a fade of 200 ms ends the loop at the
    // first 30 ms without a frame; something that never rests ends it at the first span that
    // finishes after `longest`, and that span's count is returned.
    do {
        frames = 0;
        QTest::qWait(int(span.count()));
    } while (frames > 0 && !deadline.hasExpired());
    QObject::disconnect(counting);
    hints.setCursorFlashTime(flashTime);
    return frames;
}

// Goes depth first. A hidden item is skipped with all that it holds, while a match is still
// searched, so matches may be nested. The contains check matters when one parent lies within
// another and the same item is met twice.
void collect(QQuickItem &parent, const std::function<bool(QQuickItem &)> &wanted, Items &found)
{
    for (QQuickItem *child : parent.childItems()) {
        if (!child->isVisible())
            continue;
        if (wanted(*child) && !found.contains(child))
            found.append(child);
        collect(*child, wanted, found);
    }
}

/// 0 for an item of the screen, more for one in a modal layer that lies higher.
double modalLevel(const QQuickItem *item)
{
    // The z that counts is that of the layer's direct child that holds the item: z 0 gives 1 and z
    // 3 gives 4, both above the screen's 0.
    for (; item->parentItem(); item = item->parentItem()) {
        if (item->parentItem()->objectName() == "modalLayer")
            return item->z() + 1;
    }
    return 0;
}

Items descendants(const Items &parents, const std::function<bool(QQuickItem &)> &wanted)
{
    Items found;
    for (QQuickItem *parent : parents)
        collect(*parent, wanted, found);
    // The negated level puts the highest modal layer first, then y before x gives reading order.
    // Rounding lets corners at y 10.2 and 10.4 share a row, so x decides between them. Equal
    // corners keep tree order, a parent before its child.
    std::ranges::stable_sort(found, {}, [](const QQuickItem *item) {
        const QPoint corner = item->mapToScene({0, 0}).toPoint();
        return std::tuple(-modalLevel(item), corner.y(), corner.x());
    });
    return found;
}

bool isFlickable(QQuickItem &item)
{
    return item.inherits("QQuickFlickable");
}

// The property names of one scrolling direction, so that the same code serves both. pageThrough
// tells the directions apart by comparing the pointers, which works because each Axis in use is
// one of the two constants below or a copy.
struct Axis {
    const char *position;
    const char *origin;
    const char *content;
    const char *size;
};
constexpr Axis vertical{"contentY", "originY", "contentHeight", "height"};
constexpr Axis horizontal{"contentX", "originX", "contentWidth", "width"};

double number(const QQuickItem &item, const char *name)
{
    return item.property(name).toDouble();
}

/// False when that did not move it.
bool scrollTo(QQuickItem &list, const Axis &axis, double position)
{
    // A list's origin need not be 0. With origin -40, content 500 and size 200 the range is -40 to
    // 260, and a request for 400 stops at 260. The max keeps last from falling below first when
    // the content is shorter than the view, as std::clamp requires.
    const double first = number(list, axis.origin);
    const double last = first + std::max(0.0, number(list, axis.content) - number(list, axis.size));
    const double target = std::clamp(position, first, last);
    if (std::abs(target - number(list, axis.position)) < 0.5)
        return false;
    list.setProperty(axis.position, target);
    drawFrame(*list.window());
    return true;
}

// On success the list stays at the page where the item was found, since scrolling back could
// destroy the item. A search that fails puts the old position back.
QQuickItem *pageThrough(QQuickItem &list, const Axis &axis, const std::function<QQuickItem *()> &find)
{
    const double before = number(list, axis.position);
    const double across = number(list, axis.position == vertical.position ? "contentX" : "contentY");
    // Rows of unlike heights leave a list's origin where it was guessed, above or below its first row, until
    // the list is moved to its beginning, as a waiter's flick to the top does.
    QMetaObject::invokeMethod(&list, "positionViewAtBeginning");
    // positionViewAtBeginning moves the list in its own direction, whichever axis is being paged,
    // so the position on the other axis is restored.
    list.setProperty(axis.position == vertical.position ? "contentX" : "contentY", across);
    scrollTo(list, axis, number(list, axis.origin));
    // With size 300 and content 800, find runs at 0, 300 and 500, where the range cuts the last
    // step short. The next scrollTo moves nothing and returns false, which ends the loop.
    for (int page = 0; page < mostPages; ++page) {
        if (QQuickItem *found = find())
            return found;
        if (!scrollTo(list, axis, number(list, axis.position) + number(list, axis.size)))
            break;
    }
    scrollTo(list, axis, before);
    return nullptr;
}

// Start and end are relative to the view. With size 200 and an item from 250 to 290, the position
// grows by (250 + 290 - 200) / 2 = 170, which centres the item at 80 to 120.
void reveal(QQuickItem &list, const Axis &axis, double start, double end)
{
    const double size = number(list, axis.size);
    if (start < -0.5 || end > size + 0.5)
        scrollTo(list, axis, number(list, axis.position) + (start + end - size) / 2);
}

// Searches from the front to the back: higher z first, later siblings before earlier ones, the
// item itself after its children. Without clip, children are searched even when the point lies
// outside their parent, because they may reach beyond it.
QQuickItem *receiverAt(QQuickItem &item, const QPointF &scenePoint)
{
    const bool inside = item.contains(item.mapFromScene(scenePoint));
    if (!item.isVisible() || (item.clip() && !inside))
        return nullptr;
    Items children = item.childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (QQuickItem *receiver = receiverAt(**child, scenePoint))
            return receiver;
    }
    const bool listens =
        item.inherits("QQuickMouseArea") || item.inherits("QQuickTextInput") || isFlickable(item);
    return inside && listens ? &item : nullptr;
}

QString nearestName(const QQuickItem *item)
{
    while (item->objectName().isEmpty() && item->parentItem())
        item = item->parentItem();
    return item->objectName();
}

bool isLabel(QQuickItem &item)
{
    return item.inherits("QQuickText") && item.property("font").value<QFont>().family() != "Material Icons"
           && !item.property("text").toString().isEmpty();
}

} // namespace

Items findItems(QQuickItem &root, const QString &path)
{
    // Each part of the path keeps the matches at any depth below those of the part before, so
    // levels in between need not be named.
    Items found{&root};
    for (const QString &name : path.split('/')) {
        found = descendants(found, [&](const QQuickItem &item) {
            return name.endsWith('*') ? item.objectName().startsWith(name.chopped(1))
                                      : item.objectName() == name;
        });
    }
    return found;
}

QQuickItem *findByScrolling(QQuickItem &root, const QString &path)
{
    const Items lists =
        descendants({&root}, [](QQuickItem &item) { return item.inherits("QQuickItemView"); });
    // Moving one list may destroy another that sits in its rows; the QPointer then reads null and
    // that list is passed over.
    for (const QPointer<QQuickItem> &list : QList<QPointer<QQuickItem>>(lists.begin(), lists.end())) {
        for (const Axis &axis : {vertical, horizontal}) {
            if (auto *found =
                    list ? pageThrough(*list, axis, [&] { return findItems(root, path).value(0); }) : nullptr)
                return found;
        }
    }
    return nullptr;
}

void scrollIntoView(QQuickItem &item)
{
    // Works from the innermost flickable outwards and maps the item anew for each, because the
    // scroll before has moved it.
    for (QQuickItem *list = item.parentItem(); list; list = list->parentItem()) {
        if (!isFlickable(*list))
            continue;
        const QRectF place = item.mapRectToItem(list, item.boundingRect());
        reveal(*list, vertical, place.top(), place.bottom());
        reveal(*list, horizontal, place.left(), place.right());
    }
}

QString obstacleTo(QQuickItem &item, const QPointF &scenePoint)
{
    QQuickItem &root = *item.window()->contentItem();
    if (item.width() <= 0 || item.height() <= 0)
        return "it has no size";
    for (const QQuickItem *outer = item.parentItem(); outer; outer = outer->parentItem()) {
        if ((outer->clip() || outer == &root) && !outer->contains(outer->mapFromScene(scenePoint)))
            return "it lies outside " + (outer == &root ? "the window" : nearestName(outer));
    }
    const QQuickItem *receiver = receiverAt(root, scenePoint);
    if (!receiver)
        return {};
    // A tap area stands for the control that it fills.
    const QQuickItem *control = receiver->inherits("QQuickMouseArea") ? receiver->parentItem() : receiver;
    // The control may be the item itself, a part inside it, or something around it, such as a row
    // whose tap area also serves its labels.
    const bool related = control == &item || item.isAncestorOf(control) || control->isAncestorOf(&item);
    return related ? QString() : "it is covered by " + nearestName(receiver);
}

QString textOf(QQuickItem &item)
{
    if (const QVariant html = item.property("html"); html.isValid() && item.inherits("QQuickText"))
        return Markup::plain(html.toString());
    const QVariant text = item.property("text");
    return text.isValid() ? text.toString() : labelTexts(item).join('\n');
}

QStringList labelTexts(QQuickItem &item)
{
    QStringList texts;
    for (QQuickItem *label : descendants({&item}, isLabel))
        texts.append(textOf(*label));
    return texts;
}

void drawFrame(QQuickWindow &window)
{
    // sendEvent delivers at once, so the window has handled the request when this returns, rather
    // than at a later turn of the event loop.
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&window, &request);
}

int framesAtRest(QQuickWindow &window, std::chrono::milliseconds span)
{
    drawFrame(window);
    QQuickItem &stage = *findItems(*window.contentItem(), "modalLayer").first();
    QQmlExpression(qmlContext(&stage), &stage, "Stage.animated = true").evaluate();
    // The added span leaves room for one whole quiet measurement after a fade of the full two
    // seconds.
    return framesOnceStill(window, span, longestFade + span);
}

void awaitFades(QQuickWindow &window)
{
    framesOnceStill(window, std::chrono::milliseconds(30), longestFade);
}

} // namespace qor::test
