#pragma once

#include <QString>

#include "platform/base/Value.h"

// The parts of an address, cut leniently.
class cURL {
 public:
  // Throws std::invalid_argument for a text without a protocol in small letters.
  explicit cURL(const QString& url);

  const QString& getProtocol() const { return protocol_; }
  const QString& getDomain() const { return domain_; }
  int getPort() const { return port_; }
  const QString& getPath() const { return path_; }
  const Value& getParameters() const { return parameters_; }
  const QString& getBookmark() const { return bookmark_; }

 private:
  QString protocol_;
  QString domain_;
  int port_ = 0;
  QString path_;
  Value parameters_ = Value::Record();
  QString bookmark_;
};

// An http or https address without a user part, whose whole host is one of the game's own.
bool IsOwnSiteAddress(const QString& address);
