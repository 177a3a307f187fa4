/*
 * Runs the photo step of a form sheet: an image is picked or taken, uploaded to a folder, and its
 * stored address handed to a caller's callback. The upload uses ScreenBase's loading flag, which
 * the form's own save also uses. m_uploading is set around that flag so QML can tell an upload
 * from a save, and busyChanged carries both.
 */
#include "screens/PhotoFormSheet.h"

#include "AppContext.h"
#include "core/ErrorText.h"
#include "services/ImageUpload.h"

#include <QDebug>

PhotoFormSheet::PhotoFormSheet(QObject *parent)
    : ScreenBase(parent)
{
    // uploading and saving both read loading, so each loading change is re-announced as
    // busyChanged.
    connect(this, &ScreenBase::loadingChanged, this, &PhotoFormSheet::busyChanged);
}

QCoro::Task<> PhotoFormSheet::pickUploadStore(QString folder, ImageSource source, std::function<void(QString)> store,
                                              QString failure, UploadFailure shown)
{
    // Set before loading goes on, so the busyChanged that follows already reads uploading true and
    // saving false.
    m_uploading = true;
    auto alive = guard();
    if (shown == UploadFailure::SheetError)
        clearError();
    setLoading(true);
    try {
        const std::optional<QString> url
            = co_await pickAndUploadImage(api(), *context().platform().imagePicker, folder, source, this);
        if (!alive)
            co_return;
        if (url)
            store(*url);
    } catch (const std::exception &e) {
        if (!alive)
            co_return;
        qDebug().noquote() << QLatin1String(metaObject()->className()) + QStringLiteral(": upload to ") + folder
                                  + QStringLiteral(" failed: ") + errorText(e);
        if (shown == UploadFailure::SheetError)
            setError(failure);
        else
            Q_EMIT message(failure);
    }
    // Cleared before loading goes off; the reverse order would emit busyChanged while uploading is
    // still true and leave it stale with no further signal.
    m_uploading = false;
    setLoading(false);
}
