/*
 * Keeps the online flag in step with the platform's Connectivity. The constructor subscribes to
 * kindsChanged and queries once. Each refresh maps the current kinds through isOnline, and
 * publish() emits only on an actual change, previous value first.
 */
#include "providers/ConnectivityNotifier.h"

#include <exception>

ConnectivityNotifier::ConnectivityNotifier(Connectivity &connectivity, QObject *parent)
    : QObject(parent)
    , m_connectivity(connectivity)
{
    registerInstance(this);
    connect(&m_connectivity, &Connectivity::kindsChanged, this, &ConnectivityNotifier::refresh);
    refresh();
}

bool ConnectivityNotifier::isOnline(const QList<ConnectionKind> &kinds)
{
    // One qualifying kind is enough. [Bluetooth, Wifi] is online, while [Bluetooth] alone or an
    // empty list is offline.
    for (const ConnectionKind kind : kinds) {
        switch (kind) {
        case ConnectionKind::Wifi:
        case ConnectionKind::Mobile:
        case ConnectionKind::Ethernet:
        case ConnectionKind::Vpn:
            return true;
        case ConnectionKind::None:
        case ConnectionKind::Bluetooth:
        case ConnectionKind::Other:
            break;
        }
    }
    return false;
}

void ConnectivityNotifier::refresh()
{
    bool online = true;
    try {
        online = isOnline(m_connectivity.currentKinds());
    } catch (const std::exception &) {
        online = true;
    }
    publish(online);
}

void ConnectivityNotifier::publish(bool online)
{
    if (online == m_online)
        return;
    const bool previous = m_online;
    m_online = online;
    emit changed(previous);
    emit onlineChanged();
}
