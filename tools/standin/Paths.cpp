/*
 * Walks a Value one dotted key at a time, relying on copies of a container sharing its contents,
 * so that setting a key through holder changes root.
 */
#include "tools/standin/Paths.h"

namespace standin {

Value ValueAt(const Value& root, const QString& path) {
  Value value = root;
  for (const QString& key : path.split('.', Qt::SkipEmptyParts)) value = value[key];
  return value;
}

void SetValueAt(const Value& root, const QString& path, const Value& value) {
  QStringList keys = path.split('.');
  const QString last = keys.takeLast();
  Value holder = root;
  for (const QString& key : keys) {
    // Replaces whatever plain value stood there, such as a number.
    if (!holder[key].IsContainer()) holder.Set(key, Value::Record());
    holder = holder[key];
  }
  holder.Set(last, value);
}

}  // namespace standin
