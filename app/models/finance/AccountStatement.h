#pragma once
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// One unit's account: invoiced, paid, the balance and how much of it is
// overdue or still to fall due, with the rows of its card.
class UnitStatement
{
    Q_GADGET
    QML_VALUE_TYPE(unitStatement)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QVariantList rows READ rows CONSTANT)
public:
    QString unitNumber;
    double totalInvoiced = 0;
    double totalPaid = 0;
    double balance = 0;
    double overdueBalance = 0;
    double upcomingBalance = 0;

    static UnitStatement fromJson(const QJsonObject &o);

    // "Unidad A-301".
    QString title() const;
    // StatementRow values: "Total facturado", "Total pagado", "Saldo", then
    // "Deuda vencida" and "Deuda por vencer" when above 0.
    QVariantList rows() const;

    bool operator==(const UnitStatement &) const = default;
};

// A row of a unit's card: the label and the amount, in a tone ("text",
// "success", "error", "faint" at 40 %, "muted" at 50 %).
class StatementRow
{
    Q_GADGET
    QML_VALUE_TYPE(statementRow)
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(QString amount MEMBER amount CONSTANT)
    Q_PROPERTY(QString tone MEMBER tone CONSTANT)
public:
    QString label;
    QString amount;
    QString tone;

    bool operator==(const StatementRow &) const = default;
};

// A figure tile of the receivables screen (the home has a SummaryTile of its
// own): a count is a whole number, an
// amount "S/ " with two decimals.
class StatementTile
{
    Q_GADGET
    QML_VALUE_TYPE(statementTile)
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(QString text READ text CONSTANT)
    Q_PROPERTY(QString tone MEMBER tone CONSTANT)
public:
    QString label;
    double value = 0;
    QString tone;   // "text", "success" or "error"
    bool isCount = false;

    QString text() const;

    bool operator==(const StatementTile &) const = default;
};

// The building's totals.
class StatementSummary
{
public:
    int totalUnits = 0;
    double totalInvoiced = 0;
    double totalPaid = 0;
    double totalBalance = 0;

    static StatementSummary fromJson(const QJsonObject &o);

    // "Facturado", "Pagado", "Saldo pendiente", "Unidades", in two rows of two.
    QList<StatementTile> tiles() const;

    bool operator==(const StatementSummary &) const = default;
};
