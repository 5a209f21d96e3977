/*
 * Turns the XML of a language file into one record that holds an inner record for each section. A
 * table of sections tells which elements to read and which keys each item writes, and generic
 * helpers walk the document by it, so another text section takes only another row. Data grids are
 * read apart from these, because they give arrays with one entry per column. Malformed XML fails
 * the whole parse, while a section that the file lacks just comes out empty.
 */
#include "services/language/LanguageTable.h"

#include <QDomDocument>

namespace qor {

namespace {

using Elements = std::vector<QDomElement>;

/// One of the keys that every item of a section writes: the item's id and this suffix.
struct Key {
    // Empty where the text goes under the bare id.
    QString suffix;
    /// The child element that holds the text; "@name" is an attribute, nothing the item's own text.
    QString source;
};

struct Section {
    // The key in the finished table, which can differ from the enclosing element in the file:
    // "status" is read from "statuses", and "misc" from "miscs".
    QString name;
    QString element;
    QString itemElement;
    std::vector<Key> keys;
};

const std::vector<Section> &textSections()
{
    // child("label") reads the child element "label" and writes it under the id with ".label";
    // plain("label") reads the same element but writes it under the id alone.
    const auto child = [](const char *name) { return Key{QString(".") + name, name}; };
    const auto plain = [](const char *source) { return Key{"", source}; };
    // A section may write one text under several keys. An input box "qty" with the text "Quantity"
    // gives "qty", "qty.text" and "qty.prompt", all three holding "Quantity".
    static const std::vector<Section> sections{
        {"nativeMenu", "nativeMenu", "menu", {plain("text"), child("text")}},
        {"mainMenu", "mainMenu", "menu", {plain("text")}},
        {"documentTypes", "documentTypes", "document_type", {plain("text")}},
        {"status", "statuses", "status", {plain("text")}},
        {"months", "months", "month", {plain("text")}},
        {"days", "days", "day", {plain("text"), child("label")}},
        {"titles", "titles", "title", {plain("text")}},
        {"buttons", "buttons", "button", {child("label"), child("toolTip"), child("localHelp")}},
        {"textBoxes", "textBoxes", "textbox", {plain("text"), child("text")}},
        {"labels", "labels", "label", {plain("text")}},
        {"comboBoxes", "comboBoxes", "combo", {child("label"), child("localHelp"), child("toolTip")}},
        {"inputBoxes", "inputBoxes", "input", {plain("text"), child("text"), {".prompt", "text"}}},
        {"checkBoxes", "checkBoxes", "checkbox", {plain("label"), child("label"), child("toolTip")}},
        {"radioButtons", "radioButtons", "radiobutton", {plain("label"), child("label")}},
        {"popups", "popups", "popup", {child("title")}},
        {"alerts",
         "alerts",
         "alert",
         {child("title"), child("text"), child("prompt"), child("okLabel"), child("cancelLabel")}},
        {"icons", "icons", "icon", {plain("toolTip"), child("toolTip"), child("localHelp")}},
        {"permissions", "permissions", "permission", {{".name", "@name"}, child("description")}},
        {"misc", "miscs", "misc", {plain("")}},
        {"weather", "weathers", "weather", {plain("")}},
    };
    return sections;
}

// Takes direct children only, parent by parent in document order. A section element that occurs
// twice therefore has the items of both read as one list.
Elements childrenOf(const Elements &parents, const QString &name)
{
    Elements children;
    for (const QDomElement &parent : parents) {
        for (auto child = parent.firstChildElement(name); !child.isNull();
             child = child.nextSiblingElement(name))
            children.push_back(child);
    }
    return children;
}

Elements itemsOf(const QDomElement &root, const QString &sectionElement, const QString &itemElement)
{
    return childrenOf(childrenOf({root}, sectionElement), itemElement);
}

// Joins the element's direct text nodes and leaves out what its child elements hold.
// QDomElement::text() would mix those in, so that a column's text would also contain the texts
// nested inside it.
QString ownText(const QDomElement &element)
{
    QString text;
    for (QDomNode node = element.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (node.isText())
            text += node.nodeValue();
    }
    return text;
}

QString textOf(const QDomElement &item, const QString &source)
{
    if (source.isEmpty())
        return ownText(item);
    // For "@name" the mid(1) drops the "@" and leaves the attribute "name". An attribute or child
    // element that is missing gives an empty string, not an error.
    return source.startsWith('@') ? item.attribute(source.mid(1)) : item.firstChildElement(source).text();
}

Record readTexts(const QDomElement &root, const Section &section)
{
    Record texts;
    for (const QDomElement &item : itemsOf(root, section.element, section.itemElement)) {
        // A button with the id "save" writes "save.label", "save.toolTip" and "save.localHelp",
        // whether or not it has all three child elements.
        for (const Key &key : section.keys)
            texts.set(item.attribute("id") + key.suffix, textOf(item, key.source));
    }
    return texts;
}

// Adds an entry for every column, even an empty one. This keeps the lists of a grid parallel: the
// same index means the same column in each of them.
Array readColumns(const QDomElement &grid, const std::function<QString(const QDomElement &)> &read)
{
    Array texts;
    for (const QDomElement &column : childrenOf({grid}, "column"))
        texts.append(read(column));
    return texts;
}

Record readGrids(const QDomElement &root)
{
    const QStringList options{"default", "show",  "editable", "tip",    "headerRenderer",
                              "color",   "print", "align",    "visible"};
    Record lists;
    for (const QDomElement &grid : itemsOf(root, "dataGrids", "dataGrid")) {
        // A grid with the id "orders" gives "orders" with the column texts, "orders_id" with the
        // column ids, and a list for each option, such as "orders_show" and "orders_align".
        const QString id = grid.attribute("id");
        lists.set(id, readColumns(grid, ownText));
        lists.set(id + "_id", readColumns(grid, [](const auto &column) { return column.attribute("id"); }));
        for (const QString &option : options) {
            // Only the option's value is put in lower case, so "TRUE" and "true" read alike. The
            // key keeps its capitals, as in "orders_headerRenderer", and so do the column ids
            // above.
            const auto read = [&](const auto &column) { return column.attribute(option).toLower(); };
            lists.set(id + '_' + option, readColumns(grid, read));
        }
    }
    return lists;
}

} // namespace

Result<Record> parseLanguageTable(const QByteArray &xml)
{
    QDomDocument document;
    QString error;
    int line = 0;
    if (!document.setContent(xml, &error, &line))
        return Failure{QString("malformed language file, line %1: %2").arg(line).arg(error)};

    const QDomElement root = document.documentElement();
    // LanguageParser::load() takes the name of the language from this entry.
    Record table{{"language", root.attribute("name")}};
    for (const Section &section : textSections())
        table.set(section.name, readTexts(root, section));
    table.set("dataGrids", readGrids(root));
    return table;
}

} // namespace qor
