/*
 * Builds a window with one form that shows why the start failed, and closes when the form asks for
 * it. It needs a running application object, but no storage.
 */
#include "app/start/CannotStartWindow.h"

#include "components/navigation/Forms.h"
#include "services/language/Lang.h"
#include "services/language/LanguageParser.h"
#include "shell/QORRodod.h"
#include "shell/start/StartUp.h"

#include <QQuickItem>

namespace qor {

CannotStartWindow::CannotStartWindow(const QString &reason)
{
    // The texts below are looked up in the language loaded here, so this comes first.
    LanguageParser::load(LanguageParser::folderId(languageOfDevice()));
    m_engine.addImportPath("qrc:/qt/qml");
    m_window.setTitle(QORRodod::AppName);
    m_window.setColor(Qt::black);
    m_window.resize(540, 960);
    m_window.contentItem()->setSize(m_window.size());
    const QString text = Lang::alerts("cannot_start.text") + "\n\n" + reason;
    m_form = createItem(m_engine, "CannotStart",
                        {{"parent", QVariant::fromValue(m_window.contentItem())},
                         {"title", Lang::alerts("cannot_start.title")},
                         {"text", text}});
    // The signal is declared in QML and has no C++ member to point to, hence the connection by
    // name.
    if (m_form)
        QObject::connect(m_form.get(), SIGNAL(closeTapped()), &m_window, SLOT(close()));
}

// Members go in reverse order: the form, then the window, and last the engine that the form was
// made with.
CannotStartWindow::~CannotStartWindow() = default;

} // namespace qor
