/*
 * Works out the paged console lists' view states from the base's loading and error flags and from
 * the list passed to watch(), and builds the filter chip maps. Every source of change goes to the
 * one stateChanged signal, so all four state properties are read again together. watch() must run
 * before any of them is read, since they dereference m_list.
 */
#include "screens/console/ConsolePagedScreen.h"

ConsolePagedScreen::ConsolePagedScreen(QObject *parent)
    : ScreenBase(parent)
{
    // The first load is under way from the start.
    setLoading(true);
    // Loading and error changes reach the view only through stateChanged, which is the notify
    // signal of all four states.
    connect(this, &ScreenBase::loadingChanged, this, &ConsolePagedScreen::stateChanged);
    connect(this, &ScreenBase::errorChanged, this, &ConsolePagedScreen::stateChanged);
}

void ConsolePagedScreen::watch(PagedListBase &list)
{
    m_list = &list;
    // A new count or new paging changes the empty and load-more states, so both feed the same
    // signal.
    connect(m_list, &PagedListBase::countChanged, this, &ConsolePagedScreen::stateChanged);
    connect(m_list, &PagedListBase::pagingChanged, this, &ConsolePagedScreen::stateChanged);
}

QVariantList ConsolePagedScreen::chips(const QStringList &codes, const QStringList &labels, const QString &current)
{
    QVariantList out;
    out.append(QVariantMap{{QStringLiteral("code"), QString()},
                           {QStringLiteral("label"), QStringLiteral("Todos")},
                           {QStringLiteral("selected"), current.isEmpty()}});
    for (qsizetype i = 0; i < codes.size(); ++i)
        out.append(QVariantMap{{QStringLiteral("code"), codes.at(i)},
                               {QStringLiteral("label"), labels.at(i)},
                               {QStringLiteral("selected"), codes.at(i) == current}});
    return out;
}
