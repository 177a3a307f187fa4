#pragma once
#include "platform/ImagePicker.h"

#include <QList>
#include <stdexcept>

// Scripted image picker, for tests: answers with `next` (nullopt = the user
// cancelled) and records every request.
class MemoryImagePicker final : public ImagePicker
{
public:
    struct Request
    {
        ImageSource source;
        int quality;
    };

    std::optional<PickedImage> next;
    bool fail = false;
    QList<Request> requests;

    QCoro::Task<std::optional<PickedImage>> pickImage(ImageSource source, int quality) override
    {
        requests.append({source, quality});
        if (fail)
            throw std::runtime_error("image picker unavailable");
        // A copy: GCC 12 moves a member named in co_return.
        std::optional<PickedImage> answer = next;
        co_return answer;
    }
};
