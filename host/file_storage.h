#pragma once

#include <QDir>

#include "platform/services.h"

namespace quorvel::host {

/// Keeps each object as a JSON file. A crash leaves the old content or the new; where nothing can be
/// written, the client plays on without remembering.
class FileStorage : public Storage {
public:
    explicit FileStorage(const QString& folder) : folder_(folder) {}

    Object read(const std::string& name) override;
    void write(const std::string& name, const Object& object) override;

private:
    QString path_of(const std::string& name) const;

    QDir folder_;
};

}  // namespace quorvel::host
