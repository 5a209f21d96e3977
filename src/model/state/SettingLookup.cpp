#include "model/state/AppVars.h"

#include <algorithm>

namespace qor::AppVars {

namespace {

using Ordering = bool (*)(const Value &, const Value &);

int compareField(const Value &a, const Value &b, QStringView key)
{
    return a[key].toString().compare(b[key].toString(), Qt::CaseInsensitive);
}

bool keywordOrder(const Value &a, const Value &b)
{
    return compareField(a, b, u"keyword") < 0;
}

bool deviceOrder(const Value &a, const Value &b)
{
    const int byKeyword = compareField(a, b, u"keyword");
    return byKeyword != 0 ? byKeyword < 0 : compareField(a, b, u"registration_app_uid") < 0;
}

/// A list keeps its sort when it is refilled, so it is sorted again only for another order or another list.
void sortSettings(Ordering order)
{
    static List sortedList;
    static Ordering appliedOrder = nullptr;
    if (sortedList == Settings && appliedOrder == order)
        return;
    Settings.setSort(order);
    sortedList = Settings;
    appliedOrder = order;
}

Value findSetting(const QString &keyword, Ordering order)
{
    sortSettings(order);
    const Value wanted = Record{{"keyword", keyword}, {"registration_app_uid", IUID}};
    const auto [first, last] = std::equal_range(Settings.begin(), Settings.end(), wanted, order);
    return first == last ? Value() : *first;
}

} // namespace

QString SettingValue(const QString &keyword, bool perDevice, bool fallback)
{
    if (const auto cached = CacheSettings.constFind(keyword); cached != CacheSettings.cend())
        return *cached;

    const Value setting = findSetting(keyword, perDevice ? deviceOrder : keywordOrder);
    if (setting.isAbsent())
        return perDevice && fallback ? SettingValue(keyword, false) : QString();
    return CacheSettings[keyword] = setting["value"].toString().replace("\\n", "\n");
}

} // namespace qor::AppVars
