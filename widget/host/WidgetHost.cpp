#include "WidgetHost.h"

#include "AppGroupStore.h"
#include "CardPainter.h"
#include "KaveloWidget.h"
#include "KaveloWidgetEntryView.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
// The App writes several keys and then the stamp in one go; a short pause lets
// the host draw once for the whole update.
constexpr int settleMs = 50;
} // namespace

WidgetHost::WidgetHost(Options options, QObject *parent)
    : QObject(parent)
    , m_options(std::move(options))
    , m_provider(m_options.storeFile,
                 [fixed = m_options.now]() { return fixed ? *fixed : QDateTime::currentDateTime(); })
    , m_stampFile(AppGroupStore::reloadStampPath(m_options.storeFile, KaveloWidget::configuration().kind))
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(settleMs);
    connect(&m_settle, &QTimer::timeout, this, &WidgetHost::onFilesChanged);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, &m_settle, qOverload<>(&QTimer::start));
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, &m_settle, qOverload<>(&QTimer::start));

    m_seenStamp = contents(m_stampFile);
    m_seenStore = contents(m_options.storeFile);
    watch();
    reloadTimeline();
}

QByteArray WidgetHost::contents(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void WidgetHost::watch()
{
    // The folder must exist to be watched; it is the App's data folder (or the
    // folder of the store given on the command line).
    const QString folder = QFileInfo(m_options.storeFile).absolutePath();
    QDir().mkpath(folder);
    const QStringList wanted{folder, m_options.storeFile, m_stampFile};
    const QStringList watched = m_watcher.files() + m_watcher.directories();
    for (const QString &path : wanted) {
        // A file replaced by a rename drops out of the watch: add it back.
        if (!watched.contains(path) && QFileInfo::exists(path))
            m_watcher.addPath(path);
    }
}

void WidgetHost::onFilesChanged()
{
    watch();
    const QByteArray stamp = contents(m_stampFile);
    const QByteArray store = contents(m_options.storeFile);
    if (stamp == m_seenStamp && store == m_seenStore)
        return;   // something else in the folder changed
    m_seenStamp = stamp;
    m_seenStore = store;
    reloadTimeline();
}

void WidgetHost::reloadTimeline()
{
    const TimelineContext context{m_options.preview};
    // In the gallery the framework asks for a snapshot; on the home screen for
    // the timeline, whose single entry is shown until the next reload.
    m_entry = m_options.preview ? m_provider.snapshot(context) : m_provider.timeline(context).entries.first();
    ++m_reloadCount;
    emit timelineReloaded();
}

QImage WidgetHost::render(qreal scale) const
{
    return CardPainter::render(KaveloWidgetEntryView::body(m_entry),
                               KaveloWidget::familySize(WidgetFamily::SystemMedium), scale);
}
