/*
 * Declares the settings tab, which adds two user flags and a theme to the common settings screen.
 * The flags are not kept here: getters read UserFlags directly and setters go through the base's
 * setFlag(). Only the theme has a field of its own.
 */
#pragma once

#include "components/settings/SettingsScreen.h"

namespace qor {

/// The settings tab.
class SettingsView : public qor::SettingsScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes it.")
    Q_PROPERTY(bool articlesMerge READ articlesMerge NOTIFY ownSettingsChanged)
    Q_PROPERTY(bool articleAdd READ articleAdd NOTIFY ownSettingsChanged)
    Q_PROPERTY(QStringList themes READ themes CONSTANT)
    Q_PROPERTY(int theme MEMBER m_theme NOTIFY ownSettingsChanged)

public:
    explicit SettingsView(QORRodod &app);

    bool articlesMerge() const { return UserFlags::isOn(UserFlag::articlesMerge); }
    Q_INVOKABLE void setArticlesMerge(bool on) { setFlag(UserFlag::articlesMerge, on); }
    bool articleAdd() const { return UserFlags::isOn(UserFlag::articleAdd); }
    Q_INVOKABLE void setArticleAdd(bool on) { setFlag(UserFlag::articleAdd, on); }

    /// A theme's id is its place in this list.
    QStringList themes() const { return {"Default", "Vuvov OZU"}; }
    /// Takes effect at the next start.
    Q_INVOKABLE void chooseTheme(int id);

signals:
    // Raised by chooseTheme(), and also whenever the base sends its changed signal.
    void ownSettingsChanged();

private:
    void activate() override;

    // No place in themes() is -1, so it stands for no choice until chooseTheme() sets an id.
    int m_theme = -1;
};

} // namespace qor
