#pragma once
#include "platform/ImagePicker.h"
#include "screens/ScreenBase.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

// What the sheets whose form takes a photo share: the photo is picked (or
// taken) and uploaded while the loading flag is on, `uploading` tells that
// from saving, and the stored image's address goes to the form.
class PhotoFormSheet : public ScreenBase
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool uploading READ uploading NOTIFY busyChanged FINAL)
    // The form's own request is on its way (loading, not for a photo).
    Q_PROPERTY(bool saving READ saving NOTIFY busyChanged FINAL)

public:
    // Where a failed upload is told: as the sheet's error (cleared when the
    // upload starts) or in the message bar (the error left as it is).
    enum class UploadFailure { SheetError, MessageBar };

    explicit PhotoFormSheet(QObject *parent = nullptr);

    bool uploading() const { return m_uploading; }
    bool saving() const { return loading() && !m_uploading; }

Q_SIGNALS:
    void busyChanged();

protected:
    // Lets the user pick (or take) a photo and uploads it to `folder`;
    // `store` takes the stored image's address while the sheet is shown.
    // Cancelling the picker changes nothing; a failure shows `failure` where
    // `shown` says.
    QCoro::Task<> pickUploadStore(QString folder, ImageSource source, std::function<void(QString)> store,
                                  QString failure, UploadFailure shown = UploadFailure::SheetError);

private:
    bool m_uploading = false;
};
