/*
 * Reads XML through pugixml and hands out light handles to its nodes. `Parse` loads a text into a
 * shared document and refuses deep nesting; each handle reached from the root is made by `With`,
 * which carries the shared document along, so a node stays valid while a handle to it lives.
 */
#include "platform/base/Xml.h"

#include <QXmlStreamReader>
#include <cstring>
#include <pugixml.hpp>
#include <sstream>

struct XmlNode::Document {
  pugi::xml_document xml;
};

namespace {

constexpr int MAX_DEPTH = 128;

// A null pointer becomes pugixml's empty node, which answers with empty names, no children and no
// attributes; the methods below lean on this instead of testing `node_`.
pugi::xml_node Unwrap(void* node) { return pugi::xml_node(static_cast<pugi::xml_node_struct*>(node)); }

bool IsElement(pugi::xml_node node, const char* name) {
  return node.type() == pugi::node_element && (!name || std::strcmp(node.name(), name) == 0);
}

// Visits everything below the node, without recursion, until the visitor answers false.
template <class Visitor>
bool Walk(pugi::xml_node root, Visitor visitor) {
  struct Walker : pugi::xml_tree_walker {
    explicit Walker(Visitor& visitor) : visitor(visitor) {}
    bool for_each(pugi::xml_node& node) override { return visitor(node, depth()); }
    Visitor& visitor;
  } walker(visitor);
  return root.traverse(walker);
}

QString OuterMarkup(pugi::xml_node node) {
  std::ostringstream markup;
  // Raw format adds no indentation or line breaks, which would otherwise become part of the text.
  node.print(markup, "", pugi::format_raw, pugi::encoding_utf8);
  return QString::fromStdString(markup.str());
}

}  // namespace

XmlNode XmlNode::Parse(const QString& xml) {
  const QByteArray utf8 = xml.toUtf8();
  const auto document = std::make_shared<Document>();
  if (!document->xml.load_buffer(utf8.constData(), utf8.size(), pugi::parse_default, pugi::encoding_utf8)) return {};
  // The root element has depth 0, so 128 nested levels pass and a node on the next one, text
  // included, makes the result empty.
  if (!Walk(document->xml, [](pugi::xml_node, int depth) { return depth < MAX_DEPTH; })) return {};
  XmlNode root;
  root.document_ = document;
  root.node_ = document->xml.document_element().internal_object();
  return root;
}

XmlNode XmlNode::ParseUpToFault(const QString& xml) {
  if (XmlNode whole = Parse(xml)) return whole;
  // Where the root's last whole element ends, and what closes the root there.
  QXmlStreamReader reader(xml);
  qint64 end = -1;
  QString root;
  // Depth 1 means inside the root. For `<a><b>1</b><c>2`, `end` is 3 after `<a>` and 11 after
  // `</b>`; the text then breaks off inside `c`, so `<a><b>1</b></a>` is parsed. Nesting that
  // reaches the limit stops the loop like a fault, keeping the children that ended earlier.
  for (int depth = 0; !reader.atEnd() && depth < MAX_DEPTH;) {
    const QXmlStreamReader::TokenType token = reader.readNext();
    if (reader.hasError()) break;
    if (token == QXmlStreamReader::StartElement && ++depth == 1) {
      root = reader.qualifiedName().toString();
      end = reader.characterOffset();
    } else if (token == QXmlStreamReader::EndElement && --depth == 1) {
      end = reader.characterOffset();
    }
  }
  // No start tag was read, so `end` is still -1 and there is nothing to cut or close.
  if (root.isEmpty()) return {};
  return Parse(xml.left(end) + "</" + root + ">");
}

XmlNode XmlNode::With(void* node) const {
  XmlNode other = *this;
  other.node_ = node;
  return other;
}

QString XmlNode::Name() const { return QString::fromUtf8(Unwrap(node_).name()); }

QString XmlNode::RawText() const {
  QString text;
  // Elements have an empty value in pugixml, so only direct text counts: `<a>x<b>y</b>z</a>` gives
  // "xz".
  for (const pugi::xml_node child : Unwrap(node_)) text += QString::fromUtf8(child.value());
  return text;
}

Value XmlNode::Attribute(const char* name) const {
  const pugi::xml_attribute attribute = Unwrap(node_).attribute(name);
  return attribute ? Value(attribute.value()) : Value();
}

Value XmlNode::Attributes() const {
  Value attributes = Value::Record();
  for (const pugi::xml_attribute attribute : Unwrap(node_).attributes()) {
    attributes.Set(attribute.name(), attribute.value());
  }
  return attributes;
}

Value XmlNode::operator[](const char* name) const {
  if (name[0] == '@') return Attribute(name + 1);
  const XmlNode child = Child(name);
  return child ? Value(child.Text()) : Value();
}

XmlNode XmlNode::Parent() const {
  const pugi::xml_node parent = Unwrap(node_).parent();
  // The root's parent is the document node, which is no element, so climbing ends there with an
  // empty node.
  return IsElement(parent, nullptr) ? With(parent.internal_object()) : XmlNode();
}

// Without such a child the result still holds the document but has a null node, and so tests
// false.
XmlNode XmlNode::Child(const char* name) const { return With(Unwrap(node_).child(name).internal_object()); }

std::vector<XmlNode> XmlNode::Children(const char* name) const {
  std::vector<XmlNode> children;
  for (const pugi::xml_node child : Unwrap(node_)) {
    if (IsElement(child, name)) children.push_back(With(child.internal_object()));
  }
  return children;
}

std::vector<XmlNode> XmlNode::Descendants(const char* name) const {
  std::vector<XmlNode> descendants;
  Walk(Unwrap(node_), [&](pugi::xml_node node, int) {
    if (IsElement(node, name)) descendants.push_back(With(node.internal_object()));
    return true;
  });
  return descendants;
}

QString XmlNode::OuterXml() const { return OuterMarkup(Unwrap(node_)); }

QString XmlNode::InnerXml() const {
  QString markup;
  for (const pugi::xml_node child : Unwrap(node_)) markup += OuterMarkup(child);
  return markup;
}
