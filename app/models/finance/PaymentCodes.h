#pragma once
#include <QList>
#include <QString>

// The codes of payments and of payment methods with their labels. A code
// without a label in its table is shown as its raw text.
namespace paymentcodes {

struct Code
{
    QString code;
    QString label;
};

// How a payment was made, in the order the register sheet offers them:
// TRANSFER, YAPE, PLIN, DEPOSIT, CASH, OTHER.
const QList<Code> &paymentCodes();
// The ways a building offers, in the order the creation sheet offers them:
// YAPE, PLIN, TRANSFER, OTHER.
const QList<Code> &methodTypes();

QString paymentLabel(const QString &code);
QString methodTypeLabel(const QString &type);

} // namespace paymentcodes
