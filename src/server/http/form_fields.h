#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <map>
#include <optional>
#include <string>

// The fields of a form body or a query, as the game escapes them: every byte but "." as %XX of
// its GBK code. Keys are decoded and trimmed ("yonghuming " is "yonghuming"); the first of
// several equal keys wins.
using FormFields = std::map<std::string, QString>;

// Nothing when the text is not a well-formed form: a bad escape, a raw byte that should have
// been escaped, bytes that are not GBK, or a control character in a value.
std::optional<FormFields> ParseFormFields(const QByteArray& encoded);

// The field as given, or empty; nothing when it is longer than maxLength characters.
std::optional<QString> BoundedField(const FormFields& fields, const std::string& key, qsizetype maxLength);
