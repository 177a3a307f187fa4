/*
 * Reports connectivity from Qt's QNetworkInformation and loads its backend only when start() runs.
 * start() connects the backend's reachability and transport-medium changes to kindsChanged, then
 * emits kindsChanged once. currentKinds throws before start, when no backend loaded, and while
 * reachability is Unknown. Otherwise it maps the backend's values through kindsFor.
 */
#include "platform/DesktopConnectivity.h"

#include <stdexcept>

namespace {

QNetworkInformation *loadBackend()
{
    // An instance that is already loaded is reused rather than loading another backend.
    if (QNetworkInformation *info = QNetworkInformation::instance())
        return info;
    if (!QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
        return nullptr;
    return QNetworkInformation::instance();
}

} // namespace

void DesktopConnectivity::start()
{
    if (m_started)
        return;
    // The flag is set before loading, so a failed load is not retried. The signal below is still
    // emitted, and a query made in response then throws.
    m_started = true;
    if (QNetworkInformation *info = loadBackend()) {
        connect(info, &QNetworkInformation::reachabilityChanged, this, &Connectivity::kindsChanged);
        connect(info, &QNetworkInformation::transportMediumChanged, this, &Connectivity::kindsChanged);
    }
    emit kindsChanged();
}

QList<ConnectionKind> DesktopConnectivity::currentKinds()
{
    if (!m_started)
        throw std::runtime_error("network information not started");
    QNetworkInformation *info = QNetworkInformation::instance();
    if (!info)
        throw std::runtime_error("no network information backend");
    if (info->reachability() == QNetworkInformation::Reachability::Unknown)
        throw std::runtime_error("network reachability unknown");
    return kindsFor(info->reachability(), info->transportMedium());
}

QList<ConnectionKind> DesktopConnectivity::kindsFor(QNetworkInformation::Reachability reachability,
                                                    QNetworkInformation::TransportMedium medium)
{
    using R = QNetworkInformation::Reachability;
    using M = QNetworkInformation::TransportMedium;
    // Unknown is also handled here, so kindsFor reports no transport for an unknown state even
    // when called directly.
    if (reachability == R::Disconnected || reachability == R::Unknown)
        return {ConnectionKind::None};
    switch (medium) {
    case M::WiFi:
        return {ConnectionKind::Wifi};
    case M::Cellular:
        return {ConnectionKind::Mobile};
    case M::Ethernet:
        return {ConnectionKind::Ethernet};
    case M::Bluetooth:
        return {ConnectionKind::Bluetooth};
    case M::Unknown:
        break;
    }
    // On a reachable network, an Unknown medium falls through to here; for example, Online with
    // Unknown gives {Ethernet}.
    return {ConnectionKind::Ethernet};
}

