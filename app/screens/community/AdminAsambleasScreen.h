#pragma once
#include "models/community/Assembly.h"
#include "screens/ScreenBase.h"

#include <QCoroTask>
#include <QList>
#include <QSet>
#include <QVariantList>

// The assemblies of the selected building (the "assemblies" entry of the
// admin shell): every option with its results, the status buttons
// ("Activar" DRAFT → ACTIVE, "Cerrar" ACTIVE → CLOSED, sent at once) and the
// floating "+" that opens CreateAssemblySheet. A closed assembly's minutes
// ("Acta de votación") are fetched and shared or printed as a PDF.
class AdminAsambleasScreen : public ScreenBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString buildingId MEMBER m_buildingId NOTIFY buildingIdChanged)
    Q_PROPERTY(QVariantList assemblies READ assembliesVariant NOTIFY assembliesChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY assembliesChanged)

public:
    static inline const QString LoadError = QStringLiteral("No se pudieron cargar las asambleas");
    static inline const QString MinutesShareError = QStringLiteral("No se pudo compartir el acta");
    static inline const QString MinutesPrintError = QStringLiteral("No se pudo imprimir el acta");

    explicit AdminAsambleasScreen(QObject *parent = nullptr);

    const QList<Assembly> &assemblies() const { return m_assemblies; }
    // AdminAssembly cards, with the busy flag of each.
    QVariantList assembliesVariant() const;
    bool empty() const { return m_assemblies.isEmpty(); }
    bool isBusy(const QString &assemblyId) const { return m_busy.contains(assemblyId); }

    // At open and on pull-to-refresh.
    Q_INVOKABLE void load();
    // The card's button: its next status, sent at once; a reload on success,
    // "Error: " + the failure's text in the message bar otherwise.
    Q_INVOKABLE void advance(const QString &assemblyId);
    // The floating "+".
    Q_INVOKABLE void create();
    // "Compartir acta" / "Imprimir acta" of a closed assembly; a failure
    // shows MinutesShareError / MinutesPrintError in the message bar.
    Q_INVOKABLE void shareMinutes(const QString &assemblyId);
    Q_INVOKABLE void printMinutes(const QString &assemblyId);

Q_SIGNALS:
    void buildingIdChanged();
    void assembliesChanged();

private:
    QCoro::Task<> loadTask();
    QCoro::Task<> statusTask(QString assemblyId, QString status);
    QCoro::Task<> minutesTask(QString assemblyId, bool print);
    QString assembliesPath() const;

    QString m_buildingId;
    QList<Assembly> m_assemblies;
    QSet<QString> m_busy;
};
