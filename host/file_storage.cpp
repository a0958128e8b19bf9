/*
 * Stores each object of strings as a JSON file of its own and reads it back. Neither direction
 * reports an error: `read` answers with an empty object, and `write` gives up.
 */
#include "host/file_storage.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace quorvel::host {

Storage::Object FileStorage::read(const std::string& name) {
    QFile file(path_of(name));
    if (!file.open(QIODevice::ReadOnly)) return {};
    // Broken JSON parses to a null document, whose object is empty.
    const QJsonObject stored = QJsonDocument::fromJson(file.readAll()).object();
    Object object;
    for (auto entry = stored.begin(); entry != stored.end(); ++entry) {
        // One value of another type discards the whole object, with the entries already read.
        if (!entry->isString()) return {};
        object[entry.key().toStdString()] = entry->toString().toStdString();
    }
    return object;
}

void FileStorage::write(const std::string& name, const Object& object) {
    QJsonObject stored;
    for (const auto& [key, value] : object) {
        stored[QString::fromStdString(key)] = QString::fromStdString(value);
    }
    QSaveFile file(path_of(name));
    // Until `commit`, QSaveFile writes to a temporary file, so leaving early keeps the old
    // content.
    if (!folder_.mkpath(".") || !file.open(QIODevice::WriteOnly)) return;
    file.write(QJsonDocument(stored).toJson());
    // Left to itself, `commit` would put an empty file in the old one's place when the disk is full.
    if (file.flush()) file.commit();
}

QString FileStorage::path_of(const std::string& name) const {
    return folder_.filePath(QString::fromStdString(name + ".json"));
}

}  // namespace quorvel::host
