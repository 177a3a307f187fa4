#pragma once
#include <QByteArray>
#include <QCoroTask>
#include <QString>

// An in-memory file handed to the share sheet.
struct SharedFile
{
    QByteArray data;
    QString mimeType;
    QString fileName;
};

// The system share sheet. Failures throw std::exception-derived errors.
class ShareSheet
{
public:
    virtual ~ShareSheet() = default;
    // Offers one file with a text and a subject; returns when the sheet closes.
    virtual QCoro::Task<> shareFile(SharedFile file, QString text, QString subject) = 0;
};
