#pragma once
#include <QDateTime>
#include <QString>

// One timeline entry of the widget: the figures the App left in the
// application-group store, each with its value when the key is missing.
struct KaveloEntry
{
    QDateTime date;
    QString role = QStringLiteral("RESIDENT");
    QString name;
    QString building;
    QString unit;
    QString debt = QStringLiteral("\u2014");
    bool debtOk = true;
    qint64 claims = 0;
    QString nextBooking;
    qint64 residents = 0;
    qint64 visitsToday = 0;
    qint64 pendingFees = 0;
    qint64 parcels = 0;         // waiting at the front desk
    QString lastAlert;

    // Every field at its value-when-missing, dated now.
    static KaveloEntry defaults(const QDateTime &now);

    // Reads the store file. A store that cannot be opened or read gives the
    // all-defaults entry; a missing or malformed value gives that field's default.
    static KaveloEntry load(const QString &storeFile, const QDateTime &now);

    // The entry shown as placeholder and in the widget gallery.
    static KaveloEntry sample(const QDateTime &now);

    bool operator==(const KaveloEntry &) const = default;
};
