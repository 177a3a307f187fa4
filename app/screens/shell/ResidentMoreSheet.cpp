/*
 * Lists the "Más" pages the session allows, plus a fixed "Novedades" entry, and opens the chosen
 * one. Ordinary entries are pushed inside ShellPageView with the entry's page URL and properties,
 * while "Novedades" pushes its view directly. In both cases finished is emitted before the push.
 * The list is computed again on each call, so an index refers to the entries as they stand at the
 * time of the tap.
 */
#include "screens/shell/ResidentMoreSheet.h"

#include "AppContext.h"
#include "providers/ThemeNotifier.h"
#include "screens/Navigator.h"
#include "screens/shell/ShellTab.h"
#include "session/SessionController.h"

ResidentMoreSheet::ResidentMoreSheet(QObject *parent)
    : ScreenBase(parent)
{
    connect(&session(), &SessionController::stateChanged, this, &ResidentMoreSheet::changed);
    connect(&context().theme(), &ThemeNotifier::isDarkChanged, this, &ResidentMoreSheet::changed);
}

QList<NavEntry> ResidentMoreSheet::entries() const
{
    // "Novedades" is appended after the filter, so it is always offered and always last, even when
    // no other entry is shown.
    QList<NavEntry> out = shownEntries(residentMoreItems(), session().state());
    NavEntry news;
    news.key = NewsLabel;
    news.label = NewsLabel;
    news.icon = QStringLiteral("new_releases");
    news.view = QStringLiteral("ChangelogScreenView");
    out << news;
    return out;
}

QStringList ResidentMoreSheet::labels() const
{
    QStringList out;
    for (const NavEntry &e : entries())
        out << e.label;
    return out;
}

QVariantList ResidentMoreSheet::itemList() const
{
    QVariantList out;
    for (const NavEntry &e : entries())
        out << QVariant::fromValue(ShellTab{e.label, e.icon, false});
    return out;
}

QString ResidentMoreSheet::themeLabel() const
{
    return context().theme().isDark() ? QStringLiteral("Modo claro") : QStringLiteral("Modo oscuro");
}

QString ResidentMoreSheet::themeIcon() const
{
    return context().theme().isDark() ? QStringLiteral("light_mode") : QStringLiteral("dark_mode");
}

void ResidentMoreSheet::open(int index)
{
    const QList<NavEntry> all = entries();
    if (index < 0 || index >= all.size())
        return;
    const NavEntry &entry = all.at(index);
    // The match is on the key, which for resident entries is their label.
    if (entry.key == NewsLabel) {
        // The changelog page has a top bar of its own.
        Q_EMIT finished(true);
        context().navigator().pushView(entry.view);
        return;
    }
    // For a building entry this yields BuildingPageView, so the building page ends up nested
    // inside ShellPageView's pageUrl.
    const PageSpec page = pageFor(entry, entry.label);
    QVariantMap properties;
    properties.insert(QStringLiteral("title"), entry.label);
    properties.insert(QStringLiteral("pageUrl"), page.url);
    properties.insert(QStringLiteral("pageProperties"), page.properties);
    Q_EMIT finished(true);
    context().navigator().pushView(QStringLiteral("ShellPageView"), properties);
}

void ResidentMoreSheet::toggleTheme()
{
    context().theme().toggle();
}

void ResidentMoreSheet::logout()
{
    Q_EMIT finished(false);
    session().requestLogout();
}
