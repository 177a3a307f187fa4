#pragma once
#include "platform/FilePicker.h"

// The desktop file picker: an open-file dialog filtered on the extensions;
// the chosen file is read whole.
class DesktopFilePicker final : public FilePicker
{
public:
    QCoro::Task<std::optional<PickedFile>> pickFile(QStringList extensions) override;
};
