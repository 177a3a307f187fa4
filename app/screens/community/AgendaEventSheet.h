#pragma once
#include "models/community/AgendaEvent.h"
#include "models/community/WallTime.h"
#include "screens/ScreenBase.h"

#include <QDate>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QVariant>
#include <QVariantList>

// "Nuevo evento" / "Editar evento": title, description, place, all day,
// start and end, and the repetition (frequency, interval, weekdays and the
// day it ends). Values are wall-clock times, sent without a zone; one that
// came from the event and was not changed goes back as it was read. The
// sheet checks only the title and the start: the backend judges the rest.
class AgendaEventSheet : public ScreenBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString buildingId MEMBER m_buildingId NOTIFY fieldsChanged)
    // An AgendaEvent to edit, or nothing for a new event.
    Q_PROPERTY(QVariant event READ eventVariant WRITE setEvent NOTIFY fieldsChanged)
    Q_PROPERTY(bool editing READ editing NOTIFY fieldsChanged)
    Q_PROPERTY(QString sheetTitle READ sheetTitle NOTIFY fieldsChanged)
    Q_PROPERTY(QString submitLabel READ submitLabel NOTIFY fieldsChanged)
    Q_PROPERTY(QString title MEMBER m_title NOTIFY fieldsChanged)
    Q_PROPERTY(QString description MEMBER m_description NOTIFY fieldsChanged)
    Q_PROPERTY(QString location MEMBER m_location NOTIFY fieldsChanged)
    Q_PROPERTY(bool allDay READ allDay WRITE setAllDay NOTIFY fieldsChanged)
    Q_PROPERTY(QString startText READ startText NOTIFY fieldsChanged)
    Q_PROPERTY(QString endText READ endText NOTIFY fieldsChanged)
    Q_PROPERTY(QString frequency READ frequency WRITE setFrequency NOTIFY fieldsChanged)
    Q_PROPERTY(QVariantList frequencyChips READ frequencyChips NOTIFY fieldsChanged)
    Q_PROPERTY(bool repeats READ repeats NOTIFY fieldsChanged)
    Q_PROPERTY(bool weekly READ weekly NOTIFY fieldsChanged)
    Q_PROPERTY(QString intervalText MEMBER m_intervalText NOTIFY fieldsChanged)
    Q_PROPERTY(QString intervalUnit READ intervalUnit NOTIFY fieldsChanged)
    Q_PROPERTY(QVariantList weekdayChips READ weekdayChips NOTIFY fieldsChanged)
    Q_PROPERTY(QString untilText READ untilText NOTIFY fieldsChanged)
    Q_PROPERTY(QDate untilFirstDay READ untilFirstDay CONSTANT)
    Q_PROPERTY(QDate pickerFirstDay READ pickerFirstDay CONSTANT)
    Q_PROPERTY(QDate lastDay READ lastDay CONSTANT)

public:
    enum Which { Start, End };
    Q_ENUM(Which)

    static inline const QString TitleRequired = QStringLiteral("El título es obligatorio");
    static inline const QString StartRequired = QStringLiteral("Selecciona la fecha de inicio");
    static inline const QString SaveError = QStringLiteral("No se pudo guardar el evento");

    // `now`: the wall-clock time the sheet opens at (Lima).
    explicit AgendaEventSheet(QObject *parent = nullptr, QDateTime now = wallNow());
    static QDateTime wallNow();

    QVariant eventVariant() const;
    void setEvent(const QVariant &event);
    bool editing() const { return m_eventId.has_value(); }
    QString sheetTitle() const;
    QString submitLabel() const;
    bool allDay() const { return m_allDay; }
    void setAllDay(bool allDay);
    QString startText() const { return display(m_start, QStringLiteral("Seleccionar")); }
    QString endText() const { return display(m_end, QStringLiteral("Seleccionar")); }
    QString frequency() const { return m_frequency; }
    void setFrequency(const QString &frequency);
    QVariantList frequencyChips() const;
    bool repeats() const { return m_frequency != QLatin1String("NONE"); }
    bool weekly() const { return m_frequency == QLatin1String("WEEKLY"); }
    QString intervalUnit() const;
    QVariantList weekdayChips() const;
    QList<int> daysOfWeek() const { return m_days; }
    QString untilText() const { return display(m_until, QStringLiteral("Sin fin")); }
    WallTime start() const { return m_start; }
    WallTime end() const { return m_end; }
    WallTime until() const { return m_until; }

    // Start and end pickers: first day yesterday (now − 24 h), preset to the
    // value or now; the time picker follows unless the event is all day,
    // preset to the value's time or 09:00. A value of an earlier day keeps
    // its own day choosable, so that an event that started long ago can
    // still change its time.
    QDate pickerFirstDay() const { return m_now.addSecs(-24 * 3600).date(); }
    Q_INVOKABLE QDate firstDay(int which) const;
    static QDate lastDay() { return QDate(2100, 1, 1); }
    Q_INVOKABLE QDate presetDay(int which) const;
    Q_INVOKABLE int presetHour(int which) const;
    Q_INVOKABLE int presetMinute(int which) const;
    // The date picker's choice: the value for an all-day event; otherwise
    // kept for the time picker, which sets the value.
    Q_INVOKABLE void chooseDay(int which, QDate day);
    Q_INVOKABLE void chooseTime(int which, int hour, int minute);

    // Repetition end picker: first day today. Its preset is the current end,
    // else the start, else today, and never before today (an event that
    // started in the past opens on today).
    QDate untilFirstDay() const { return m_now.date(); }
    Q_INVOKABLE QDate untilPreset() const;
    Q_INVOKABLE void chooseUntil(QDate day);

    // A weekday chip (0 = Sunday): off when on, on (sorted) otherwise.
    Q_INVOKABLE void toggleDay(int day);

    // The interval field read as a whole number exactly as typed; 1 when it
    // does not read as one (" 2", "abc", "").
    static int intervalOf(const QString &text);
    // The event body, keys in the documented order.
    QJsonObject body() const;

    // "Crear evento" / "Guardar cambios".
    Q_INVOKABLE void submit();

Q_SIGNALS:
    void fieldsChanged();
    // An event was applied to the form: the text fields take its texts.
    void eventApplied();

private:
    QString display(const WallTime &value, const QString &none) const;
    QCoro::Task<> saveTask(QByteArray method, QString path, QJsonObject body);

    QString m_buildingId;
    std::optional<QString> m_eventId;
    std::optional<AgendaEvent> m_event;
    QDateTime m_now;
    QString m_title;
    QString m_description;
    QString m_location;
    bool m_allDay = false;
    WallTime m_start;
    WallTime m_end;
    QString m_frequency = QStringLiteral("NONE");
    QString m_intervalText = QStringLiteral("1");
    QList<int> m_days;
    WallTime m_until;
    QDate m_pendingDay;
};
