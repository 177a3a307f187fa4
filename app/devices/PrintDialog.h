#pragma once
#include "platform/Printer.h"

#include <QCoroTask>
#include <QString>

// The print dialog (Qt Print Support) for a document named `jobName`: the
// PDF built for the chosen page layout is saved where the dialog says, or
// sent to the chosen CUPS queue with lp. Returns when it is done or the
// dialog was cancelled; throws when the file or lp fails.
QCoro::Task<> printWithDialog(QString jobName, Printer::Layout onLayout);
