/*
 * Holds the two fixed code-to-label tables and looks up labels in them.
 */
#include "models/finance/PaymentCodes.h"

namespace paymentcodes {

namespace {

// A linear scan where the first match wins; an unknown code comes back unchanged, e.g. "CHEQUE"
// gives "CHEQUE".
QString labelIn(const QList<Code> &table, const QString &code)
{
    for (const Code &c : table) {
        if (c.code == code)
            return c.label;
    }
    return code;
}

} // namespace

const QList<Code> &paymentCodes()
{
    // A function-local static is built once on first call, and C++ initialises it thread-safely.
    // The returned reference stays valid until the program ends.
    static const QList<Code> codes{
        {QStringLiteral("TRANSFER"), QStringLiteral("Transferencia")},
        {QStringLiteral("YAPE"), QStringLiteral("Yape")},
        {QStringLiteral("PLIN"), QStringLiteral("Plin")},
        {QStringLiteral("DEPOSIT"), QStringLiteral("Depósito")},
        {QStringLiteral("CASH"), QStringLiteral("Efectivo")},
        {QStringLiteral("OTHER"), QStringLiteral("Otro")},
    };
    return codes;
}

const QList<Code> &methodTypes()
{
    static const QList<Code> types{
        {QStringLiteral("YAPE"), QStringLiteral("Yape")},
        {QStringLiteral("PLIN"), QStringLiteral("Plin")},
        {QStringLiteral("TRANSFER"), QStringLiteral("Transferencia")},
        {QStringLiteral("OTHER"), QStringLiteral("Otro")},
    };
    return types;
}

QString paymentLabel(const QString &code)
{
    return labelIn(paymentCodes(), code);
}

// Uses the shorter table, so "CASH" and "DEPOSIT" get labels as payment codes but come back raw as
// method types.
QString methodTypeLabel(const QString &type)
{
    return labelIn(methodTypes(), type);
}

} // namespace paymentcodes
