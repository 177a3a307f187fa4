#pragma once
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The answer of a bulk import (POST /buildings/{id}/bulk-import): whether the
// file was accepted and saved, what it created, or the rows it refused.
class ImportResult
{
    Q_GADGET
    QML_VALUE_TYPE(importResult)
    Q_PROPERTY(bool success MEMBER success CONSTANT)
    Q_PROPERTY(QStringList errorLines READ errorLines CONSTANT)
    Q_PROPERTY(QString summary READ summary CONSTANT)
public:
    struct RowError
    {
        double row = 0;
        QString message;
        bool operator==(const RowError &) const = default;
    };

    bool success = false;
    double unitsCreated = 0;
    double residentsCreated = 0;
    double totalRows = 0;
    QList<RowError> errors;

    static ImportResult fromJson(const QJsonObject &o);

    // One line per refused row: "Fila " + row + ": " + message.
    QStringList errorLines() const;
    // The accepted file's line: "¡Listo! 3 unidad(es) y 2 residente(s)
    // creados de 3 fila(s)."
    QString summary() const;

    bool operator==(const ImportResult &) const = default;
};
