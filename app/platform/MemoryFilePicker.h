#pragma once
#include "platform/FilePicker.h"

#include <QList>
#include <stdexcept>

// Scripted file picker, for tests: answers with `next` (nullopt = the user
// cancelled) and records the extensions of every request.
class MemoryFilePicker final : public FilePicker
{
public:
    std::optional<PickedFile> next;
    bool fail = false;
    QList<QStringList> requests;

    QCoro::Task<std::optional<PickedFile>> pickFile(QStringList extensions) override
    {
        requests.append(extensions);
        if (fail)
            throw std::runtime_error("file picker unavailable");
        // A copy: GCC 12 moves a member named in co_return.
        std::optional<PickedFile> answer = next;
        co_return answer;
    }
};
