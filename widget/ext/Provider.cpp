/*
 * Serves entries to the system: placeholders and gallery previews get the sample, while real
 * snapshots and timelines read the store file again. Each entry is dated by the given clock, or by
 * the current time when no clock is given.
 */
#include "Provider.h"

Provider::Provider(QString storeFile, Clock clock)
    : m_storeFile(std::move(storeFile))
    , m_clock(std::move(clock))
{
}

QDateTime Provider::now() const
{
    return m_clock ? m_clock() : QDateTime::currentDateTime();
}

KaveloEntry Provider::placeholder() const
{
    return KaveloEntry::sample(now());
}

KaveloEntry Provider::snapshot(const TimelineContext &context) const
{
    if (context.isPreview)
        return KaveloEntry::sample(now());
    return KaveloEntry::load(m_storeFile, now());
}

Timeline Provider::timeline(const TimelineContext &) const
{
    return Timeline{{KaveloEntry::load(m_storeFile, now())}, ReloadPolicy::Never};
}
