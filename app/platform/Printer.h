#pragma once
#include <QByteArray>
#include <QCoroTask>
#include <QPageLayout>
#include <QString>
#include <functional>

// The system print dialog. Failures throw std::exception-derived errors.
class Printer
{
public:
    virtual ~Printer() = default;
    // Builds the PDF document for the page layout the dialog asks for.
    using Layout = std::function<QByteArray(const QPageLayout &)>;
    // Shows the print dialog for a document named `jobName`; returns when the
    // dialog closes (printed, saved or cancelled).
    virtual QCoro::Task<> layoutPdf(QString jobName, Layout onLayout) = 0;
};
