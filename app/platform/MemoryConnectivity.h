#pragma once
#include "platform/Connectivity.h"

#include <stdexcept>

// Scripted connectivity, for tests; start() only records that it ran.
class MemoryConnectivity final : public Connectivity
{
    Q_OBJECT
public:
    using Connectivity::Connectivity;

    QList<ConnectionKind> kinds{ConnectionKind::Wifi};
    bool failQuery = false;
    int queries = 0;
    bool started = false;

    QList<ConnectionKind> currentKinds() override
    {
        ++queries;
        if (failQuery)
            throw std::runtime_error("connectivity query failed");
        return kinds;
    }

    void start() override { started = true; }

    // The device's connections change to `next`.
    void change(const QList<ConnectionKind> &next)
    {
        kinds = next;
        emit kindsChanged();
    }
};
