/*
 * Adds the main screen's own settings to those of SettingsScreen: plans for tables, one particular
 * printer and the register test. The values are not stored here but worked out at each read, so
 * the view depends on ownSettingsChanged to have them read again.
 */
#pragma once

#include "components/settings/SettingsScreen.h"

namespace qor {

/// The settings, behind a long press on the main screen's user button.
class Settings2View : public qor::SettingsScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes it.")
    Q_PROPERTY(bool graphicalTables READ graphicalTables NOTIFY ownSettingsChanged)
    Q_PROPERTY(bool saturnChosen READ isSaturnChosen NOTIFY ownSettingsChanged)
    Q_PROPERTY(QString saturnCaption READ saturnCaption CONSTANT)
    Q_PROPERTY(bool registerTestEnabled READ isRegisterTestEnabled NOTIFY ownSettingsChanged)

public:
    explicit Settings2View(QORRodod &app);

    bool graphicalTables() const { return UserFlags::isOn(UserFlag::graphicalTables); }
    Q_INVOKABLE void setGraphicalTables(bool on) { setFlag(UserFlag::graphicalTables, on); }

    bool isSaturnChosen() const;
    static QString saturnCaption();
    bool isRegisterTestEnabled() const;

    void back() override { pop(Transition::Flip); }

signals:
    // The constructor connects the base class's changed signal to this one.
    void ownSettingsChanged();
};

} // namespace qor
