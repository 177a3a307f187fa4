#pragma once
#include "models/community/Assembly.h"

#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// One assembly card of the administrator: chip, summary line, every option
// with its share, and the status button ("Activar" for a draft, "Cerrar"
// for an open one, none otherwise).
class AdminAssembly
{
    Q_GADGET
    QML_VALUE_TYPE(adminAssembly)
    Q_PROPERTY(QString id READ id CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)
    Q_PROPERTY(bool hasDescription READ hasDescription CONSTANT)
    Q_PROPERTY(QString chipLabel READ chipLabel CONSTANT)
    Q_PROPERTY(int chipTone READ chipTone CONSTANT)
    Q_PROPERTY(QString summary READ summary CONSTANT)
    Q_PROPERTY(QVariantList options READ options CONSTANT)
    Q_PROPERTY(QString actionLabel READ actionLabel CONSTANT)
    Q_PROPERTY(QString actionIcon READ actionIcon CONSTANT)
    Q_PROPERTY(bool hasAction READ hasAction CONSTANT)
    Q_PROPERTY(bool busy MEMBER busy CONSTANT)
    Q_PROPERTY(QString formText READ formText CONSTANT)
    Q_PROPERTY(QString participationText READ participationText CONSTANT)
    Q_PROPERTY(QString verdictText READ verdictText CONSTANT)
    Q_PROPERTY(bool quorumMissed READ quorumMissed CONSTANT)
    Q_PROPERTY(bool hasMinutes READ hasMinutes CONSTANT)
public:
    Assembly assembly;
    // Its status change is running: the button is disabled.
    bool busy = false;

    QString id() const { return assembly.id; }
    QString title() const { return assembly.title; }
    QString description() const { return assembly.description.value_or(QString()); }
    bool hasDescription() const { return assembly.description.has_value(); }
    QString chipLabel() const;
    int chipTone() const;
    // "12 votos · Cierra: 05/03/2026" (the close day in Lima time).
    QString summary() const;
    QVariantList options() const;
    QString actionLabel() const;
    QString actionIcon() const;
    bool hasAction() const { return !nextStatus().isEmpty(); }
    // "ACTIVE" for a draft, "CLOSED" for an open one, "" otherwise.
    QString nextStatus() const;
    // The voting form, participation and quorum lines ("" for a plain
    // assembly; see AssemblyResultTexts.h).
    QString formText() const;
    QString participationText() const;
    QString verdictText() const;
    bool quorumMissed() const;
    // A closed assembly offers its minutes ("Acta de votación").
    bool hasMinutes() const { return assembly.isClosed(); }

    bool operator==(const AdminAssembly &) const = default;
};
