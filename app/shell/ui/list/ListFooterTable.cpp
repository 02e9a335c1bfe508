/*
 * Turns a list's footer state into the rows the footer shows. QML sets listState and
 * expectedTotal, and each set calls update. update reads the state's four facts with factsOf,
 * derives rows with rowsFor, and emits changed only when the rows differ.
 */
#include "shell/ui/list/ListFooterTable.h"

#include <QJSValue>
#include <QMetaProperty>

namespace tavlo {

ListFooterTable::ListFooterTable(QObject* parent)
    : QObject(parent)
{
}

ListFooterTable::Rows ListFooterTable::rowsFor(const Facts& facts, int expectedTotal)
{
    Rows rows;
    // The ring follows loading even when an error is shown.
    rows.showsIndicator = facts.loading;
    // An error hides the count, the end and the load-more icon.
    if (!facts.errorText.isEmpty()) {
        rows.errorText = facts.errorText;
        return rows;
    }
    // Zero items leave count at -1, so no count row is shown.
    if (facts.count > 0)
        rows.count = facts.count;
    // While loading, neither the end nor the load-more icon shows yet.
    if (facts.loading)
        return rows;
    if (facts.hasMore)
        rows.showsLoadMore = true;
    else
        rows.end = facts.count < expectedTotal ? End::FilteredEnd : End::End;
    return rows;
}

ListFooterTable::Rows ListFooterTable::rowsFor(const CommonFooterStateMixin& state, int expectedTotal)
{
    return rowsFor({state.currentListCount(), state.isFooterLoading(), state.footerLoadErrorText(),
                       state.footerHasMoreItems()},
        expectedTotal);
}

ListFooterTable::Facts ListFooterTable::factsOf(const QVariant& listState)
{
    Facts facts;
    // A state written in QML arrives as a script value or a map.
    const QVariant plain
        = listState.canConvert<QJSValue>() ? listState.value<QJSValue>().toVariant() : listState;
    // Map keys match the gadget's property names; a missing key reads as 0, false or empty.
    if (plain.metaType() == QMetaType::fromType<QVariantMap>()) {
        const QVariantMap map = plain.toMap();
        facts.count = map.value(QStringLiteral("currentListCount")).toInt();
        facts.loading = map.value(QStringLiteral("isFooterLoading")).toBool();
        facts.errorText = map.value(QStringLiteral("footerLoadErrorText")).toString();
        facts.hasMore = map.value(QStringLiteral("footerHasMoreItems")).toBool();
        return facts;
    }
    const QMetaObject* meta = listState.metaType().metaObject();
    // A value that is neither a map nor a gadget gives default facts.
    if (!meta || !(listState.metaType().flags() & QMetaType::IsGadget))
        return facts;
    auto read = [&](const char* name) {
        const int index = meta->indexOfProperty(name);
        // A property the gadget lacks gives an invalid QVariant, which converts to 0, false or an
        // empty string.
        return index < 0 ? QVariant() : meta->property(index).readOnGadget(listState.constData());
    };
    facts.count = read("currentListCount").toInt();
    facts.loading = read("isFooterLoading").toBool();
    facts.errorText = read("footerLoadErrorText").toString();
    facts.hasMore = read("footerHasMoreItems").toBool();
    return facts;
}

void ListFooterTable::setListState(const QVariant& state)
{
    // There is no equality check here: every write re-derives the rows, and changed fires only if
    // they moved.
    m_listState = state;
    update();
}

void ListFooterTable::setExpectedTotal(int total)
{
    if (m_expectedTotal == total)
        return;
    m_expectedTotal = total;
    update();
}

void ListFooterTable::update()
{
    const Rows rows = rowsFor(factsOf(m_listState), m_expectedTotal);
    // Keeps changed quiet when a new state maps to the same rows.
    if (rows == m_rows)
        return;
    m_rows = rows;
    emit changed();
}

} // namespace tavlo
