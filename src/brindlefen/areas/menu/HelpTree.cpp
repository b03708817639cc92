/*
 * Turns the help index into a tree, finds topics in it and fills catalogue texts into help pages.
 * Topics are held by value in their parents, and their open flags are the tree's only state that a
 * search changes.
 */
#include "brindlefen/areas/menu/HelpTree.h"

#include <QRegularExpression>

#include "brindlefen/pLocalization/Translate.h"

namespace help {
namespace {

// Also limits how deep Search can recurse.
constexpr int MAX_DEPTH = 32;

std::optional<Found> Search(Topic& parent, const QString& id, bool collapsible, const QString& trail) {
  for (Topic& topic : parent.items) {
    // Closing happens before the comparison, so the found topic is closed too; topics after it
    // aren't visited and keep their state.
    if (collapsible) topic.open = false;
    if (topic.id == id) return Found{trail + topic.name, topic.address};
    const QString link = "<a href='event:help?id=" + topic.id + "'>" + topic.name + "</a> :: ";
    if (auto found = Search(topic, id, collapsible, trail + link)) {
      // Reached only on the way back from a match, so exactly the ancestors are opened.
      topic.open = true;
      return found;
    }
  }
  return {};
}

}  // namespace

Topic ReadTree(const QString& text) {
  Topic root = {.name = "/"};
  for (const QString& line : text.split('\n')) {
    const QStringList fields = line.split("##");
    const auto depth = fields.front().size();
    if (line.trimmed().isEmpty() || depth < 1 || depth > MAX_DEPTH) continue;

    Topic* parent = &root;
    // Goes down through the latest topic of each level: a line of depth 3 lands under the last
    // child of the root's last topic. A missing level ends in null and the line is dropped.
    for (int level = 1; parent && level < depth; ++level) {
      parent = parent->items.empty() ? nullptr : &parent->items.back();
    }
    if (parent) parent->items.push_back({fields.value(1), fields.value(2), fields.value(3).trimmed()});
  }
  return root;
}

std::optional<Found> FindTopic(Topic& root, const QString& id, bool collapsible) {
  return Search(root, id, collapsible, {});
}

QString ReadContent(QString text) {
  static const QRegularExpression key("__(.+?)__");
  text.remove('\n').remove('\r').remove('\\');
  // A help text is markup of the game's own content, and the catalogue's texts fill its marks.
  Markup html;
  qsizetype done = 0;
  for (const auto& match : key.globalMatch(text)) {
    // In "a __k__ b" this adds "a " and the text for k, and done becomes 7; the remaining " b"
    // follows after the loop.
    html += Markup::Own(text.mid(done, match.capturedStart() - done)) + __(match.captured(1));
    done = match.capturedEnd();
  }
  return (html + Markup::Own(text.mid(done))).Html();
}

}  // namespace help
