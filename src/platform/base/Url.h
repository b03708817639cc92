#pragma once

#include <QString>
#include <optional>
#include <vector>

struct FormField {
  QString name;
  QString value;
};
using FormFields = std::vector<FormField>;

// One value of a query: everything but letters, digits and - _ . ! ~ * ' ( ) is percent-encoded as UTF-8.
QString EncodeUrlValue(const QString& text);
// Percent escapes are decoded; a malformed one stays as it is.
QString DecodeUrlValue(const QString& text);

// "name=value&name=value", as in a query or a posted form. Decoding reads "+" as a blank.
QString EncodeForm(const FormFields& fields);
FormFields DecodeForm(const QString& form);

// True for a well-formed http or https address with a host.
bool IsWebAddress(const QString& address);
// The address up to its query or its bookmark.
QString WithoutQuery(const QString& address);

// A path that a value of the server's gives below a folder, whose steps are parted by "/": false where, as it stands
// or once its percent escapes are decoded (over and over, as a server may decode them), a step leads up or the path
// holds a backslash, a NUL or a line break. What comes after a query or a bookmark is not read.
bool StaysInFolder(const QString& path);
// A value of the server's as one segment of a path or an address in a folder: folder, value and ending joined, or
// nothing where the value, as it stands or once decoded, is empty, "." or "..", or holds a "/", a "?" or a "#", which
// would take the address out of its folder or make it name another file.
std::optional<QString> InFolder(const QString& folder, const QString& value, const QString& ending = {});
