#pragma once
#include "platform/Connectivity.h"

#include <QNetworkInformation>

// Connectivity from QNetworkInformation (on Linux the glib backend, loaded by
// the Reachability feature). A reachable network (local, site or internet)
// is reported with its transport medium; when the backend cannot tell the
// medium, as glib cannot, a reachable network counts as Ethernet (the
// desktop's usual wired or bridged link). No reachable network is None.
// The backend is loaded by start(), not before.
class DesktopConnectivity final : public Connectivity
{
    Q_OBJECT
public:
    using Connectivity::Connectivity;

    QList<ConnectionKind> currentKinds() override;
    void start() override;

    // The rule above, for the values the backend reports.
    static QList<ConnectionKind> kindsFor(QNetworkInformation::Reachability reachability,
                                          QNetworkInformation::TransportMedium medium);

private:
    bool m_started = false;
};
