/*
 * Shows the announced messages with one of them selected, and a running clock. The selection is
 * kept both as a row and as the message's identity, so showMessages can find the message again
 * after the list has changed.
 */
#include "single/messages/MessagePopup.h"

#include "model/formats/Localization.h"
#include "model/functions/Shown.h"
#include "platform/time/Clock.h"
#include "shell/QORRodod.h"

namespace qor {
namespace {

constexpr Milliseconds clockInterval{2000};

/// "09:05 - Saturday 07.03."
QString clockText(const QDateTime &now)
{
    // dayOfWeek counts from 1 for Monday to 7 for Sunday; the remainder by 7 turns Sunday into 0
    // and leaves Saturday at 6.
    const QString weekday = Localization::DayName(now.date().dayOfWeek() % Qt::Sunday);
    return now.toString(u"HH:mm") + " - " + weekday + " " + now.toString(u"dd.MM.");
}

} // namespace

MessagePopup::MessagePopup(QORRodod &app)
    : Popup(app)
{
}

void MessagePopup::activate()
{
    showMessages();
    select(0);
    tick();
    keep(m_app.Messages.onChanged([this] { showMessages(); }));
    keep(Clock::current().every(clockInterval, [this] { tick(); }));
}

QString MessagePopup::detail() const
{
    return shown::markup(m_app.Messages.at(m_selectedRow)["payload"]["description"].toString());
}

void MessagePopup::select(int row)
{
    // Only the upper end is limited. Deleting row 2 of three selects row 1, and an empty list
    // gives -1 with a null identity.
    m_selectedRow = std::min(row, m_rows.count() - 1);
    m_selected = m_selectedRow >= 0 ? m_app.Messages.at(m_selectedRow).identity() : nullptr;
    emit selectionChanged();
}

void MessagePopup::deleteSelected()
{
    m_app.Messages.removeItemAt(m_selectedRow);
    select(m_selectedRow);
}

void MessagePopup::showMessages()
{
    const Values &messages = m_app.Messages.items();
    m_rows.setRows(messages);
    // The oldest message goes when many have come; the selection stays with the message that it showed.
    const auto selected =
        m_selected ? std::ranges::find(messages, m_selected, &Value::identity) : messages.end();
    // A message that moved from row 2 to row 1 is selected at 1. If it is gone, the old row number
    // stands, limited by select.
    select(selected != messages.end() ? static_cast<int>(selected - messages.begin()) : m_selectedRow);
}

void MessagePopup::tick()
{
    m_clock = clockText(Clock::current().now().toLocalTime());
    emit ticked();
}

} // namespace qor
