#pragma once
#include "platform/Printer.h"

// The desktop print dialog (Qt's, from the devices plugin): printing to a
// file saves the PDF where the user chose; a real printer gets the PDF
// through the CUPS "lp" command.
class DesktopPrinter final : public Printer
{
public:
    QCoro::Task<> layoutPdf(QString jobName, Layout onLayout) override;
};
