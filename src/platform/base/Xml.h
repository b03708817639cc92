#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "platform/base/Value.h"

// An element of a parsed document, which it keeps alive. An empty node answers every question with nothing, so
// look-ups can be chained.
class XmlNode {
 public:
  // The root element; empty for malformed or absurdly deep text.
  static XmlNode Parse(const QString& xml);
  // The same for a text that may break off or go wrong part-way: the root with those of its elements that ended
  // before the fault; empty where no root began before it.
  static XmlNode ParseUpToFault(const QString& xml);

  explicit operator bool() const { return node_ != nullptr; }
  bool operator==(const XmlNode& other) const { return node_ == other.node_; }

  QString Name() const;
  // The element's own text and character data, without the white space around it and with it.
  QString Text() const { return RawText().trimmed(); }
  QString RawText() const;
  // The attribute's text, or absent.
  Value Attribute(const char* name) const;
  Value Attributes() const;
  // node["@ID"] is an attribute, node["NAME"] the text of the first such child; absent when there is none.
  Value operator[](const char* name) const;

  XmlNode Parent() const;
  XmlNode Child(const char* name) const;
  // Without a name: all child elements, or all elements below.
  std::vector<XmlNode> Children(const char* name = nullptr) const;
  std::vector<XmlNode> Descendants(const char* name = nullptr) const;

  // The markup of the element itself, and of what it holds.
  QString OuterXml() const;
  QString InnerXml() const;

 private:
  struct Document;
  XmlNode With(void* node) const;

  std::shared_ptr<const Document> document_;
  void* node_ = nullptr;
};
