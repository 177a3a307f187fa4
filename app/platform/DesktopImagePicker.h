#pragma once
#include "platform/ImagePicker.h"

// The desktop image picker: an open-file dialog for the gallery; for the
// camera, a capture window on the rear (or default) camera when the machine
// has one, else the file dialog. The picked image is re-encoded at the asked
// quality.
class DesktopImagePicker final : public ImagePicker
{
public:
    QCoro::Task<std::optional<PickedImage>> pickImage(ImageSource source, int quality) override;

private:
    static QCoro::Task<std::optional<PickedImage>> pickFile(int quality);
    static QCoro::Task<std::optional<PickedImage>> capture(int quality);
};
