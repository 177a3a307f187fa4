#pragma once
#include "models/community/Assembly.h"
#include "screens/ScreenBase.h"

#include <QCoroTask>
#include <QHash>
#include <QList>
#include <QSet>
#include <QVariantList>

// The resident's "Asambleas" tab: one card per assembly of his building,
// voting once per assembly while it is open, and the results after voting or
// after the close. A successful vote updates the card at once, without a
// reload: counted locally in a plain assembly, with the backend's answer in
// a per-unit or weighted one (whose shares only the backend knows). A vote
// refused because another resident of the unit already cast it reloads the
// list, so the card shows the unit's choice.
class ResidentAsambleasScreen : public ScreenBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList cards READ cards NOTIFY cardsChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY cardsChanged)

public:
    static inline const QString LoadError = QStringLiteral("No se pudieron cargar las asambleas");
    static inline const QString AlreadyVoted = QStringLiteral("Ya votaste en esta asamblea");
    static inline const QString VoteError = QStringLiteral("Error al registrar voto");
    static inline const QString UnitAlreadyVoted = QStringLiteral("Tu unidad ya votó en esta asamblea");

    explicit ResidentAsambleasScreen(QObject *parent = nullptr);

    const QList<Assembly> &assemblies() const { return m_assemblies; }
    // ResidentAssembly cards worked out for the current time.
    QVariantList cards() const;
    bool empty() const { return m_assemblies.isEmpty(); }
    bool isSending(const QString &assemblyId) const { return m_sending.contains(assemblyId); }
    QString voteError(const QString &assemblyId) const { return m_errors.value(assemblyId); }

    Q_INVOKABLE void load();
    // "Votar por esta opción", at once; ignored while that assembly's vote is
    // being sent.
    Q_INVOKABLE void vote(const QString &assemblyId, const QString &optionId);

Q_SIGNALS:
    void cardsChanged();

private:
    QCoro::Task<> loadTask();
    QCoro::Task<> voteTask(QString assemblyId, QString optionId);
    // The assembly as the vote's answer gives it, or, when the answer cannot
    // be read, the held one with the vote counted.
    static Assembly answeredOrCounted(const Assembly &held, const QJsonValue &answer, const QString &optionId);

    QList<Assembly> m_assemblies;
    QSet<QString> m_sending;
    QHash<QString, QString> m_errors;
};
