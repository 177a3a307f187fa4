#pragma once
#include <QCoroTask>
#include <QString>
#include <optional>

// The desktop's "open one existing file" dialog, application-modal; the
// chosen path, or none when the user cancels.
QCoro::Task<std::optional<QString>> chooseExistingFile(QString title, QString startDir, QString nameFilter);
