#pragma once
#include "platform/ShareSheet.h"

// The desktop share sheet: a save dialog titled with the subject; the file is
// written where the user picks. Cancelling writes nothing.
class DesktopShareSheet final : public ShareSheet
{
public:
    QCoro::Task<> shareFile(SharedFile file, QString text, QString subject) override;
};
