#pragma once

#include <QString>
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
