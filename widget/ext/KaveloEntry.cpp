/*
 * Builds KaveloEntry values: the defaults, a fixed sample, and load, which reads each kavelo_ key
 * from an INI-format store through text. load turns the counts and the debt flag into numbers with
 * StoreValues. A missing or unconvertible key keeps its default, so every path through load
 * returns an entry.
 */
#include "KaveloEntry.h"

#include "StoreValues.h"

#include <QFileInfo>
#include <QSettings>
#include <QStringList>

namespace {

// Reads one key as text, or returns fallback when it is absent. An unquoted
// value with commas comes back from the INI reader as a list; it is the
// text someone typed, so it is joined back.
QString text(const QSettings &store, const QString &key, const QString &fallback)
{
    const QVariant value = store.value(key);
    if (!value.isValid())
        return fallback;
    // For example, kavelo_alert=Agua, gas comes back as a two-item list and is returned as "Agua,
    // gas".
    if (value.metaType().id() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    if (!value.canConvert<QString>())
        return fallback;
    return value.toString();
}

} // namespace

KaveloEntry KaveloEntry::defaults(const QDateTime &now)
{
    KaveloEntry entry;
    entry.date = now;
    return entry;
}

KaveloEntry KaveloEntry::load(const QString &storeFile, const QDateTime &now)
{
    KaveloEntry entry = defaults(now);
    const QFileInfo info(storeFile);
    // A path that exists but is a directory or unreadable gives the defaults. A missing file
    // carries on, QSettings then finds no keys, and the defaults stay as well.
    if (info.exists() && (!info.isFile() || !info.isReadable()))
        return entry;

    const QSettings store(storeFile, QSettings::IniFormat);
    if (store.status() != QSettings::NoError)
        return entry;

    entry.role = text(store, QStringLiteral("kavelo_role"), entry.role);
    entry.name = text(store, QStringLiteral("kavelo_name"), entry.name);
    entry.building = text(store, QStringLiteral("kavelo_building"), entry.building);
    entry.unit = text(store, QStringLiteral("kavelo_unit"), entry.unit);
    entry.debt = text(store, QStringLiteral("kavelo_debt"), entry.debt);
    // A missing kavelo_debt_ok reads as "1", so debtOk stays true. Missing counts read as "0", and
    // counts that cannot be parsed also become 0 through parseInteger.
    entry.debtOk = StoreValues::parseFlag(text(store, QStringLiteral("kavelo_debt_ok"), QStringLiteral("1")));
    entry.claims = StoreValues::parseInteger(text(store, QStringLiteral("kavelo_claims"), QStringLiteral("0")));
    entry.nextBooking = text(store, QStringLiteral("kavelo_booking"), entry.nextBooking);
    entry.residents = StoreValues::parseInteger(text(store, QStringLiteral("kavelo_residents"), QStringLiteral("0")));
    entry.visitsToday = StoreValues::parseInteger(text(store, QStringLiteral("kavelo_visits"), QStringLiteral("0")));
    entry.pendingFees = StoreValues::parseInteger(text(store, QStringLiteral("kavelo_pending_fees"), QStringLiteral("0")));
    entry.parcels = StoreValues::parseInteger(text(store, QStringLiteral("kavelo_parcels"), QStringLiteral("0")));
    entry.lastAlert = text(store, QStringLiteral("kavelo_alert"), entry.lastAlert);
    return entry;
}

KaveloEntry KaveloEntry::sample(const QDateTime &now)
{
    KaveloEntry entry;
    entry.date = now;
    entry.role = QStringLiteral("RESIDENT");
    entry.name = QStringLiteral("Tavio");
    entry.building = QStringLiteral("Edificio Kavelo");
    entry.unit = QStringLiteral("401");
    entry.debt = QStringLiteral("Al día");
    entry.debtOk = true;
    entry.claims = 1;
    entry.nextBooking = QStringLiteral("Salón · 15/09");
    entry.residents = 48;
    entry.visitsToday = 3;
    entry.pendingFees = 5;
    entry.lastAlert = QStringLiteral("Mantenimiento ascensor");
    // In the sample, parcels keeps its default of 0.
    return entry;
}
