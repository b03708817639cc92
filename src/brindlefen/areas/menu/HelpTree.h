#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace help {

struct Topic {
  QString name;  // HTML
  QString id;
  QString address;  // below the help folder
  std::vector<Topic> items;
  bool open = false;
};

struct Found {
  QString breadcrumb;  // HTML
  QString address;
};

// Gives the root. Each line is "depth marks##name##id##address"; one without a parent is skipped.
Topic ReadTree(const QString& text);
// Opens the topic's ancestors. With `collapsible` it closes the topic and everything that comes before it.
std::optional<Found> FindTopic(Topic& root, const QString& id, bool collapsible = false);
// A topic's or a tip's file as HTML, with the catalogue's texts in place of the keys between double underscores.
QString ReadContent(QString text);

}  // namespace help
