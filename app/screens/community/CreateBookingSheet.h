#pragma once
#include "models/community/CommonArea.h"
#include "screens/ScreenBase.h"

#include <QDate>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QTime>
#include <QVariantList>

// "Nueva reserva": the area, the day, the hours and optional notes. The
// backend decides whether the area is free; the sheet checks nothing about
// it, and an end before the start is sent as chosen.
class CreateBookingSheet : public ScreenBase
{
    Q_OBJECT
    QML_ELEMENT
    // The areas offered (CommonArea gadgets); setting them chooses the first.
    Q_PROPERTY(QVariantList areas READ areasVariant WRITE setAreas NOTIFY areasChanged)
    Q_PROPERTY(QStringList areaNames READ areaNames NOTIFY areasChanged)
    Q_PROPERTY(int areaIndex READ areaIndex WRITE setAreaIndex NOTIFY fieldsChanged)
    Q_PROPERTY(QString infoLine READ infoLine NOTIFY fieldsChanged)
    Q_PROPERTY(QDate day READ day NOTIFY fieldsChanged)
    Q_PROPERTY(QString dayText READ dayText NOTIFY fieldsChanged)
    Q_PROPERTY(QDate firstDay READ firstDay CONSTANT)
    Q_PROPERTY(QDate lastDay READ lastDay CONSTANT)
    Q_PROPERTY(int startHour READ startHour NOTIFY fieldsChanged)
    Q_PROPERTY(int startMinute READ startMinute NOTIFY fieldsChanged)
    Q_PROPERTY(int endHour READ endHour NOTIFY fieldsChanged)
    Q_PROPERTY(int endMinute READ endMinute NOTIFY fieldsChanged)
    Q_PROPERTY(QString startText READ startText NOTIFY fieldsChanged)
    Q_PROPERTY(QString endText READ endText NOTIFY fieldsChanged)
    Q_PROPERTY(QString notes MEMBER m_notes NOTIFY fieldsChanged)

public:
    static inline const QString BookingError
        = QStringLiteral("El área no está disponible en ese horario, o no se pudo reservar");

    // `now` is the local time the sheet opens at (the default day is one day
    // later, with that time of day).
    explicit CreateBookingSheet(QObject *parent = nullptr, QDateTime now = QDateTime::currentDateTime());

    QVariantList areasVariant() const;
    void setAreas(const QVariantList &areas);
    QStringList areaNames() const;
    int areaIndex() const { return m_areaIndex; }
    void setAreaIndex(int index);
    QString infoLine() const;
    QDate day() const { return m_date.date(); }
    // "5/3/2025": day/month/year without leading zeros.
    QString dayText() const;
    QDate firstDay() const { return m_today; }
    static QDate lastDay() { return QDate(2100, 1, 1); }
    int startHour() const { return m_start.hour(); }
    int startMinute() const { return m_start.minute(); }
    int endHour() const { return m_end.hour(); }
    int endMinute() const { return m_end.minute(); }
    QString startText() const { return m_start.toString(QStringLiteral("HH:mm")); }
    QString endText() const { return m_end.toString(QStringLiteral("HH:mm")); }

    // The date picker's choice: that day at midnight. A day outside
    // firstDay..lastDay is ignored.
    Q_INVOKABLE void chooseDay(QDate day);
    Q_INVOKABLE void chooseStart(int hour, int minute);
    Q_INVOKABLE void chooseEnd(int hour, int minute);

    // All strings: "areaId", "date" (local ISO-8601 without a zone),
    // "startTime" and "endTime" ("HH:mm"), "notes" (trimmed) when not empty.
    static QJsonObject body(const QString &areaId, const QDateTime &date, QTime start, QTime end, const QString &notes);

    // "Reservar".
    Q_INVOKABLE void submit();

Q_SIGNALS:
    void areasChanged();
    void fieldsChanged();

private:
    QList<CommonArea> m_areas;
    int m_areaIndex = -1;
    QDate m_today;
    QDateTime m_date;
    QTime m_start{10, 0};
    QTime m_end{12, 0};
    QString m_notes;
};
