#pragma once
#include <QJsonObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

// One meter reading of one of the resident's units.
class MeterReadingItem
{
    Q_GADGET
    QML_VALUE_TYPE(meterReadingItem)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString detail READ detail CONSTANT)
    Q_PROPERTY(bool hasPhoto READ hasPhoto CONSTANT)
    Q_PROPERTY(QString photoUrl READ photoUrlText CONSTANT)
public:
    int month = 0;
    int year = 0;
    double previousReading = 0;
    double currentReading = 0;
    double consumption = 0;
    std::optional<QString> photoUrl;
    QString unitNumber;
    QString serviceName;

    static MeterReadingItem fromJson(const QJsonObject &o);

    // "Agua · Ene 2026": the service, the month's short Spanish name and the year.
    QString title() const;
    // "Unidad A-301 · 1234.0 → 1250.5 · 16.50 consumidos".
    QString detail() const;
    bool hasPhoto() const { return photoUrl && !photoUrl->isEmpty(); }
    QString photoUrlText() const { return photoUrl.value_or(QString()); }

    // "Ene" … "Dic"; the number itself outside 1–12.
    static QString monthAbbreviation(int month);
    // The shortest decimal text of a double, always with a decimal part:
    // 1234 → "1234.0", 1250.5 → "1250.5".
    static QString readingText(double value);

    bool operator==(const MeterReadingItem &) const = default;
};
