#include "toolkit/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace tk {

std::optional<std::string> readFile(const std::filesystem::path& path, std::size_t limit)
{
    // Opening a pipe or a device could wait for ever.
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;

    const QByteArray bytes = file.read(qint64(limit));
    if (file.error() != QFile::NoError)
        return std::nullopt;
    return bytes.toStdString();
}

void replaceFile(const std::filesystem::path& path, std::string_view bytes)
{
    const QFileInfo target(path);
    if (target.exists() && !target.isFile())
        return;
    QDir().mkpath(target.absolutePath());

    QSaveFile file(target.absoluteFilePath());
    file.setDirectWriteFallback(true);
    // On a full disk only flush() tells the truth: commit() alone would put an empty file in place.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes.data(), std::ssize(bytes)) == std::ssize(bytes) &&
        file.flush())
        file.commit();
}

} // namespace tk
