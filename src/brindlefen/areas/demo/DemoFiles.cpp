/*
 * Turns the demo's XML text into Values. Most records are JSON objects held as the text of a node,
 * and ReadRecord throws on text that is anything else; hint pages are built from plain child nodes
 * and attributes instead. ReadSetup runs its reading under Guarded, while ReadTips fills its map
 * directly.
 */
#include "brindlefen/areas/demo/DemoFiles.h"

#include <stdexcept>

#include "platform/base/Guard.h"
#include "platform/base/Xml.h"

namespace demo {
namespace {

Value ReadRecord(const XmlNode& node) {
  const std::optional<Value> record = Value::FromJson(node.Text());
  if (!record || !record->IsContainer()) throw std::runtime_error("a record is no JSON object");
  return *record;
}

Value ReadRecords(const XmlNode& parent) {
  const Value records = Value::List();
  for (const XmlNode& node : parent.Children()) records.Push(ReadRecord(node));
  return records;
}

Value ReadSide(const XmlNode& node) {
  const Value side = ReadRecord(node.Child("data"));
  // The record goes one level deeper, so a reader finds it under params, then params again.
  side.Set("params", {{"params", ReadRecord(node.Child("params"))}});
  if (node["tmap"].Truthy()) side.Set("tmap", ReadRecord(node.Child("tmap"))["m"]);
  side.Set("spells", ReadRecords(node.Child("spells")));
  side.Set("units", ReadRecords(node.Child("units")));
  return side;
}

Value ReadPage(const XmlNode& page) {
  return {{"title", page["title"].Text()}, {"text", page["text"].Text()},   {"x", page["@x"].Int()},
          {"y", page["@y"].Int()},         {"width", page["@width"].Int()}, {"modal", page["@modal"].Int()},
          {"queue", page["@queue"].Int()}};
}

}  // namespace

Setup ReadSetup(const QString& xml) {
  // Declared outside the lambda and filled by reference, so a throw halfway leaves the finished
  // parts in place. The battlefield is stored before its objects are read and can remain without
  // them, while a side is pushed only once ReadSide has returned whole.
  Setup setup;
  const auto read = [&] {
    for (const XmlNode& section : XmlNode::ParseUpToFault(xml).Children()) {
      if (section.Name() == "battlefield") {
        setup.battlefield = ReadRecord(section.Child("params"));
        setup.battlefield.Set("objects", ReadRecords(section.Child("objects")));
      } else if (section.Name() == "users") {
        setup.usersData = Value::List();
        for (const XmlNode& side : section.Children()) setup.usersData.Push(ReadSide(side));
      }
    }
  };
  Guarded(read, "The demo battle's file: ");
  return setup;
}

Tips ReadTips(const QString& xml) {
  Tips tips;
  for (const XmlNode& group : XmlNode::ParseUpToFault(xml).Children()) {
    const Value pages = Value::List();
    for (const XmlNode& page : group.Children()) pages.Push(ReadPage(page));
    tips[group["@id"].Text()] = pages;
  }
  return tips;
}

}  // namespace demo
