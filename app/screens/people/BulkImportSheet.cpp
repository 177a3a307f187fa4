/*
 * Runs the bulk import in three independent steps. First it downloads the template and passes it
 * to the platform share sheet. Then it picks an .xlsx through the platform file picker. Finally it
 * posts the file as multipart to /buildings/<id>/bulk-import. The optional m_result holds the
 * server's last verdict, and its success flag drives succeeded, closeText and the value close
 * sends. Each step's busy flag blocks a repeat of that step, and every visible change is announced
 * through stateChanged.
 */
#include "screens/people/BulkImportSheet.h"

#include "AppContext.h"
#include "core/Json.h"
#include "core/ErrorText.h"
#include "session/ApiClient.h"

#include <QDebug>
#include <QUrlQuery>

BulkImportSheet::BulkImportSheet(QObject *parent)
    : ScreenBase(parent)
{
}

void BulkImportSheet::setBuildingId(const QString &id)
{
    if (id == m_buildingId)
        return;
    m_buildingId = id;
    Q_EMIT buildingIdChanged();
}

QString BulkImportSheet::closeText() const
{
    return succeeded() ? QStringLiteral("Listo") : QStringLiteral("Cerrar");
}

void BulkImportSheet::downloadTemplate()
{
    if (m_downloading)
        return;
    downloadTask();
}

QCoro::Task<> BulkImportSheet::downloadTask()
{
    // Every resume checks this guard before touching members.
    auto alive = guard();
    m_downloading = true;
    clearError();
    Q_EMIT stateChanged();
    const QString path = QStringLiteral("/buildings/%1/bulk-import/template").arg(m_buildingId);
    // Named arguments: g++ 12 destroys braced temporaries in a co_await twice.
    const QUrlQuery query;
    try {
        const QByteArray bytes = co_await api().getBytes(path, query, this);
        if (!alive)
            co_return;
        // Cleared before sharing so the button is free while the share sheet is open. The
        // co_return below skips the trailing reset.
        m_downloading = false;
        Q_EMIT stateChanged();
        // The share sheet belongs to the App: it may outlive this sheet.
        ShareSheet &share = *context().platform().shareSheet;
        const SharedFile file{bytes, TemplateMime, TemplateFileName};
        const QString text;
        co_await share.shareFile(file, text, TemplateSubject);
        co_return;
    } catch (const std::exception &e) {
        if (!alive)
            co_return;
        qDebug().noquote() << QStringLiteral("BulkImportSheet.downloadTemplate failed: ") + errorText(e);
        setError(DownloadError);
    }
    // Reached only after a failure, because the success path has already returned.
    m_downloading = false;
    Q_EMIT stateChanged();
}

void BulkImportSheet::chooseFile()
{
    if (m_choosing || m_uploading)
        return;
    chooseTask();
}

QCoro::Task<> BulkImportSheet::chooseTask()
{
    auto alive = guard();
    m_choosing = true;
    // Stays empty when the picker throws, so an error is handled like a cancel: it is logged and
    // no message is shown.
    std::optional<PickedFile> picked;
    const QStringList extensions{QStringLiteral("xlsx")};
    try {
        picked = co_await context().platform().filePicker->pickFile(extensions);
    } catch (const std::exception &e) {
        qDebug().noquote() << QStringLiteral("BulkImportSheet.chooseFile failed: ") + errorText(e);
    }
    if (!alive)
        co_return;
    // Reset before the cancel check so that a cancel also frees the file tile.
    m_choosing = false;
    // Cancelling changes nothing.
    if (!picked)
        co_return;
    m_fileName = picked->fileName;
    m_fileData = picked->data;
    // A new file drops the previous verdict and error, so both boxes clear until the next upload.
    m_result.reset();
    clearError();
    Q_EMIT stateChanged();
}

void BulkImportSheet::upload()
{
    if (!canUpload())
        return;
    uploadTask();
}

QCoro::Task<> BulkImportSheet::uploadTask()
{
    auto alive = guard();
    m_uploading = true;
    // The old verdict is cleared before sending, so rejected and succeeded both read false during
    // the upload.
    m_result.reset();
    clearError();
    Q_EMIT stateChanged();
    const QString path = QStringLiteral("/buildings/%1/bulk-import").arg(m_buildingId);
    const QList<MultipartField> fields{{QStringLiteral("file"), m_fileData, m_fileName, TemplateMime}};
    try {
        const QJsonValue answer = co_await api().postMultipart(path, fields, this);
        if (!alive)
            co_return;
        // A refused import keeps the file, so canUpload stays true and it can be sent again. A
        // success clears the file, which disables canUpload.
        m_result = ImportResult::fromJson(json::object(answer, "import result"));
        // Saved: nothing left to send.
        if (m_result->success) {
            m_fileName.clear();
            m_fileData.clear();
        }
    } catch (const std::exception &e) {
        if (!alive)
            co_return;
        qDebug().noquote() << QStringLiteral("BulkImportSheet.upload failed: ") + errorText(e);
        setError(UploadError);
    }
    // Reached after a verdict and after a failure alike.
    m_uploading = false;
    Q_EMIT stateChanged();
}

void BulkImportSheet::close()
{
    // A sheet closed after a refused or failed import reports false, so the residents list does
    // not reload.
    Q_EMIT finished(succeeded());
}
