#pragma once
#include "KaveloEntry.h"
#include "Provider.h"

#include <QByteArray>
#include <QDateTime>
#include <QFileSystemWatcher>
#include <QImage>
#include <QObject>
#include <QTimer>
#include <optional>

// Stands in for the platform's widget framework on the desktop: it asks the
// provider for the widget's timeline and reloads it when the App writes its
// reload stamp for the widget's kind, or when the store itself changes (for
// instance edited by hand). The store's folder is watched as well, because
// the App creates the files later or replaces them when it writes.
class WidgetHost : public QObject
{
    Q_OBJECT
public:
    struct Options
    {
        QString storeFile;                 // the App's group store
        std::optional<QDateTime> now;      // a fixed clock, or the current time
        bool preview = false;              // as the widget gallery: the sample entry
    };

    explicit WidgetHost(Options options, QObject *parent = nullptr);

    const KaveloEntry &entry() const { return m_entry; }
    int reloadCount() const { return m_reloadCount; }
    QString stampFile() const { return m_stampFile; }

    // The current entry's card at the medium size.
    QImage render(qreal scale) const;

    // Loads the timeline again and redraws (what the framework does on a reload).
    void reloadTimeline();

signals:
    // A new timeline entry is ready to be drawn.
    void timelineReloaded();

private:
    void watch();
    void onFilesChanged();
    static QByteArray contents(const QString &file);

    Options m_options;
    Provider m_provider;
    QString m_stampFile;
    KaveloEntry m_entry;
    int m_reloadCount = 0;

    QFileSystemWatcher m_watcher;
    QTimer m_settle;               // coalesces the bursts of one App update
    QByteArray m_seenStamp;
    QByteArray m_seenStore;
};
