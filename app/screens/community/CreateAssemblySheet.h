#pragma once
#include "screens/ScreenBase.h"

#include "models/finance/ServiceReading.h"

#include <QCoroTask>
#include <QDate>
#include <QDateTime>
#include <QJsonObject>
#include <QStringList>

// "Nueva asamblea": title, description, the voting window (each end chosen
// with a date picker, then a time picker), two or more options, the voting
// form ("Forma de votación") and an optional quorum. Times are Lima
// wall-clock values, sent without a zone. Choosing the weighted form loads
// the building's participation coefficients and tells which units lack one
// or what they add up to when that is not 100 within half a point.
class CreateAssemblySheet : public ScreenBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString buildingId MEMBER m_buildingId NOTIFY fieldsChanged)
    Q_PROPERTY(QString title MEMBER m_title NOTIFY fieldsChanged)
    Q_PROPERTY(QString description MEMBER m_description NOTIFY fieldsChanged)
    // The option fields: their number changes on "Agregar" and delete only,
    // not while typing, so the fields keep focus.
    Q_PROPERTY(int optionCount READ optionCount NOTIFY optionsChanged)
    Q_PROPERTY(bool canRemoveOptions READ canRemoveOptions NOTIFY optionsChanged)
    Q_PROPERTY(QString startText READ startText NOTIFY fieldsChanged)
    Q_PROPERTY(QString endText READ endText NOTIFY fieldsChanged)
    Q_PROPERTY(QDate firstDay READ firstDay CONSTANT)
    Q_PROPERTY(QDate lastDay READ lastDay CONSTANT)
    Q_PROPERTY(QStringList votingFormLabels READ votingFormLabels CONSTANT)
    Q_PROPERTY(int votingFormIndex READ votingFormIndex WRITE setVotingFormIndex NOTIFY fieldsChanged)
    Q_PROPERTY(QString quorumText MEMBER m_quorumText NOTIFY fieldsChanged)
    Q_PROPERTY(QString coefficientProblem READ coefficientProblem NOTIFY coefficientsChanged)
    Q_PROPERTY(bool coefficientsLoading READ coefficientsLoading NOTIFY coefficientsChanged)

public:
    enum Which { Start, End };
    Q_ENUM(Which)

    static inline const QString TitleRequired = QStringLiteral("El título es obligatorio");
    static inline const QString DatesRequired = QStringLiteral("Selecciona fecha de inicio y cierre");
    static inline const QString CloseAfterStart = QStringLiteral("El cierre debe ser posterior al inicio");
    static inline const QString OptionsNamed = QStringLiteral("Todas las opciones deben tener un nombre");
    static inline const QString CreateError = QStringLiteral("No se pudo crear la asamblea");
    static inline const QString QuorumRange =
        QStringLiteral("El quórum mínimo debe ser un número entero entre 1 y 100");
    static inline const QString CoefficientsLoading = QStringLiteral("Cargando coeficientes de participación...");
    static inline const QString NoUnits = QStringLiteral("El edificio no tiene unidades");

    // `now`: the Lima wall-clock time the sheet opens at. Values are kept as
    // UTC date-times that carry the Lima digits (no machine time zone).
    explicit CreateAssemblySheet(QObject *parent = nullptr, QDateTime now = limaNow());
    static QDateTime limaNow();

    int optionCount() const { return int(m_options.size()); }
    bool canRemoveOptions() const { return m_options.size() > 2; }
    QStringList options() const { return m_options; }
    Q_INVOKABLE QString optionText(int index) const { return m_options.value(index); }
    // "Opción 1", "Opción 2", ...
    Q_INVOKABLE QString optionHint(int index) const { return QStringLiteral("Opción %1").arg(index + 1); }
    Q_INVOKABLE void setOption(int index, const QString &text);
    Q_INVOKABLE void addOption();
    Q_INVOKABLE void removeOption(int index);

    QDateTime start() const { return m_start; }
    QDateTime end() const { return m_end; }
    // "Seleccionar", or dd/MM/yyyy HH:mm.
    QString startText() const { return display(m_start); }
    QString endText() const { return display(m_end); }
    QDate firstDay() const { return m_now.date(); }
    static QDate lastDay() { return QDate(2100, 1, 1); }

    // The pickers' presets: the current value, else tomorrow at this time
    // (date) and 18:00 (time).
    Q_INVOKABLE QDate presetDay(int which) const;
    Q_INVOKABLE int presetHour(int which) const;
    Q_INVOKABLE int presetMinute(int which) const;
    // The date picker's choice, kept until the time picker's; cancelling the
    // time picker leaves the value unchanged.
    Q_INVOKABLE void chooseDay(int which, QDate day);
    Q_INVOKABLE void chooseTime(int which, int hour, int minute);

    // The first failing rule's message, or "" when the form may be sent.
    static QString validate(const QString &title, const QDateTime &start, const QDateTime &end,
                            const QStringList &options);
    static QJsonObject body(const QString &title, const QString &description, const QDateTime &start,
                            const QDateTime &end, const QStringList &options);

    static QStringList votingFormLabels();
    int votingFormIndex() const { return m_votingFormIndex; }
    void setVotingFormIndex(int index);
    // "PER_RESIDENT", "PER_UNIT" or "WEIGHTED".
    QString votingForm() const;
    QString coefficientProblem() const { return m_coefficientProblem; }
    bool coefficientsLoading() const { return m_coefficientsLoading; }

    // What keeps the building's units from weighing a vote: "Faltan
    // coeficientes de participación en: A-101, B-202. Configúralos en
    // Servicios.", "Los coeficientes de participación suman 99.40%
    // (deberían sumar 100%). Corrígelos en Servicios.", NoUnits; "" when
    // every unit has one and they add up to 100 within 0.5.
    static QString coefficientProblemOf(const QList<ServiceUnit> &units);
    // The quorum field: empty is none; otherwise a whole number 1..100.
    static std::optional<int> quorumOf(const QString &text, bool *valid);
    // The voting rules, checked after `validate`: the quorum's range, then,
    // for the weighted form, the coefficients (loading, or their problem).
    static QString validateVoting(const QString &form, const QString &quorumText, bool coefficientsLoading,
                                  const QString &coefficientProblem);
    // The body's voting keys, after "options": "votingMode" unless the form
    // is the default, "quorumPercent" when given. A plain body is unchanged.
    static void addVoting(QJsonObject &body, const QString &form, const QString &quorumText);

    // "Crear asamblea".
    Q_INVOKABLE void submit();

Q_SIGNALS:
    void fieldsChanged();
    void optionsChanged();
    void coefficientsChanged();

private:
    static QString display(const QDateTime &value);
    QCoro::Task<> loadCoefficientsTask();

    QString m_buildingId;
    QString m_title;
    QString m_description;
    QStringList m_options{QString(), QString()};
    QDateTime m_now;
    QDateTime m_start;
    QDateTime m_end;
    QDate m_pendingDay;
    int m_votingFormIndex = 0;
    QString m_quorumText;
    bool m_coefficientsLoaded = false;
    bool m_coefficientsLoading = false;
    QString m_coefficientProblem;
};
