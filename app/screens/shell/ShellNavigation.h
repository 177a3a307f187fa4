#pragma once
// The entries of the two navigation shells: the administrator's drawer
// items and groups, the resident's main tabs and "Más" items, and the filter
// both apply (the tenant's modules and the user's access keys).
#include <QList>
#include <QString>
#include <QUrl>
#include <QVariantMap>

class SessionState;

struct NavEntry
{
    QString key;        // drawer key ("fees"); the label key of the resident's entries is their label
    QString label;      // fixed label (resident entries); admin items take theirs from the label table
    QString icon;       // Material icon name
    QString view;       // the page's view in module Kavelo ("AdminCuotasScreenView")
    QString featureKey; // tenant module; empty = always on
    QString accessKey;  // access key; empty = always allowed
    QString group;      // admin drawer group; empty = none
    bool buildingPage = false; // the page works on the selected building
    QVariantMap properties = {}; // extra properties of the page's view
};

struct NavGroup
{
    QString key;
    QString icon;
    QString labelKey;
};

// An entry is shown when its module is on (or it has none) and its access
// key is allowed.
bool isShown(const NavEntry &entry, const SessionState &state);
QList<NavEntry> shownEntries(const QList<NavEntry> &entries, const SessionState &state);

const QList<NavEntry> &adminNavItems();
const QList<NavGroup> &adminNavGroups();
const NavGroup *adminNavGroup(const QString &key);

const QList<NavEntry> &residentMainTabs();
const QList<NavEntry> &residentMoreItems();

// The page an entry opens: its view with its properties, or a placeholder
// page with the label while the App has no such view. A building entry goes
// through the building page, which adds the selected building's id.
struct PageSpec
{
    QUrl url;
    QVariantMap properties;
};
PageSpec pageFor(const NavEntry &entry, const QString &label);
