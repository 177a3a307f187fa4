#pragma once
// The app-wide connectivity flag: true when the device has a Wi-Fi, mobile,
// Ethernet or VPN connection, false otherwise (none, Bluetooth only). It
// starts true, asks the platform at once and follows every change; a failed
// query counts as online. It only drives the offline banner: requests are
// attempted whatever it says.
#include "core/QmlSingleton.h"
#include "platform/Connectivity.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class ConnectivityNotifier : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    KAVELO_QML_SINGLETON(ConnectivityNotifier)
    Q_PROPERTY(bool online READ online NOTIFY onlineChanged)

public:
    explicit ConnectivityNotifier(Connectivity &connectivity, QObject *parent = nullptr);

    bool online() const { return m_online; }

    // The rule: online when any kind is Wi-Fi, mobile data, Ethernet or VPN.
    static bool isOnline(const QList<ConnectionKind> &kinds);

signals:
    void changed(bool previous);
    void onlineChanged();

private:
    void refresh();
    void publish(bool online);

    Connectivity &m_connectivity;
    bool m_online = true;
};
