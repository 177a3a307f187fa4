#pragma once
#include "platform/Printer.h"

#include <QList>
#include <QPageSize>

// Records what the App printed, for tests. It asks for `format`, as a print
// dialog would, and keeps the document it got.
class MemoryPrinter final : public Printer
{
public:
    struct Job
    {
        QString name;
        QByteArray pdf;
    };
    QPageLayout format{QPageSize(QPageSize::Letter), QPageLayout::Landscape, QMarginsF()};
    QList<Job> jobs;

    QCoro::Task<> layoutPdf(QString jobName, Layout onLayout) override
    {
        jobs.append({jobName, onLayout(format)});
        co_return;
    }
};
