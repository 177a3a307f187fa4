#pragma once
#include "KaveloEntry.h"

#include <QList>
#include <functional>

// What the system tells the provider about a request.
struct TimelineContext
{
    // True while the widget gallery previews the widget.
    bool isPreview = false;
};

enum class ReloadPolicy {
    // No refresh of its own: the timeline is replaced only when the App asks
    // for a reload or the system reloads on its own.
    Never,
};

struct Timeline
{
    QList<KaveloEntry> entries;
    ReloadPolicy policy = ReloadPolicy::Never;
};

// Answers the system's timeline requests. It keeps no state between requests:
// every snapshot and timeline reads the store again.
class Provider
{
public:
    using Clock = std::function<QDateTime()>;

    // clock defaults to the current time.
    explicit Provider(QString storeFile, Clock clock = {});

    KaveloEntry placeholder() const;
    KaveloEntry snapshot(const TimelineContext &context) const;
    Timeline timeline(const TimelineContext &context) const;

    const QString &storeFile() const { return m_storeFile; }

private:
    QDateTime now() const;

    QString m_storeFile;
    Clock m_clock;
};
