#pragma once
#include <QByteArray>
#include <QCoroTask>
#include <QString>
#include <QStringList>
#include <optional>

// A document the user picked, read whole into memory.
struct PickedFile
{
    QString fileName; // without folders
    QByteArray data;
};

// The device's document picker. Failures throw std::exception-derived errors.
class FilePicker
{
public:
    virtual ~FilePicker() = default;
    // Lets the user pick one file whose name ends in one of `extensions`
    // (without dots, e.g. {"xlsx"}). nullopt when the user cancels.
    virtual QCoro::Task<std::optional<PickedFile>> pickFile(QStringList extensions) = 0;
};
