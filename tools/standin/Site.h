#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "platform/base/Random.h"
#include "platform/base/Value.h"

namespace standin {

// All that is fetched by its address: the content files, their archive with its stamp and list, and the captcha.
class Site {
 public:
  explicit Site(QString contentFolder) : folder_(std::move(contentFolder)) {}

  // None for an unknown path, and for one that leaves the content folder.
  std::optional<QByteArray> Fetch(const QString& path);
  // {f, t} for each descriptor.
  Value VersionStamps() const;

 private:
  QStringList ContentFiles() const;
  QByteArray ChecksumList() const;
  std::optional<QByteArray> Archive() const;

  QString folder_;
  Random random_;
};

}  // namespace standin
