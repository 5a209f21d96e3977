import QtQuick
import QtQuick.Layouts
import Qor.Components
import Qor.Tabbed

SettingsPage {
    id: page

    required property SettingsView view

    settings: view

    OptionsSection {
        columns: 2
        settings: page.view

        OptionBox {
            objectName: "chk_articles_merge"
            checked: page.view.articlesMerge
            text: Lang.checkBoxes["chk_articles_merge.label"]
            onToggled: checked => page.view.setArticlesMerge(checked)
        }

        OptionBox {
            objectName: "chk_article_add"
            checked: page.view.articleAdd
            text: Lang.checkBoxes["chk_article_add.label"]
            onToggled: checked => page.view.setArticleAdd(checked)
        }
    }

    PrinterSection { settings: page.view }

    LanguageSection { settings: page.view }

    SettingsSection {
        icon: "palette"
        title: Lang.labels["settings_theme"]

        DropDown {
            objectName: "theme"
            Layout.fillWidth: true
            currentIndex: page.view.theme
            options: page.view.themes
            prompt: Lang.labels["theme_choose"]
            onChosen: index => page.view.chooseTheme(index)
        }
    }
}
