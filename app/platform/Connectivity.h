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

    // Starts the platform's monitor where setting it up is costly (the
    // desktop loads a QNetworkInformation backend); the App does it once its
    // first page is on screen. Until then currentKinds() may throw; once the
    // monitor answers, kindsChanged() is emitted. Monitors that are ready at
    // once do nothing here.
    virtual void start() {}

Q_SIGNALS:
    // The connection kinds changed; currentKinds() tells the new ones.
    void kindsChanged();
};
