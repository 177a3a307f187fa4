#pragma once
#include <QList>
#include <QObject>

// The kinds of network connection the device has at a moment.
enum class ConnectionKind { None, Wifi, Mobile, Ethernet, Vpn, Bluetooth, Other };

// The network connectivity monitor: the current connection kinds and their
// changes.
class Connectivity : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~Connectivity() override = default;

    // The current connection kinds. Throws a std::exception-derived error when
    // the platform cannot tell.
    virtual QList<ConnectionKind> currentKinds() = 0;

Q_SIGNALS:
    // The connection kinds changed; currentKinds() tells the new ones.
    void kindsChanged();
};
