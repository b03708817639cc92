#include "platform/base/Html.h"

#include <algorithm>

namespace {

// The reference that stands for the character in markup, or none for one that stands for itself.
QLatin1String ReferenceOf(QChar c) {
  switch (c.unicode()) {
    case u'<':
      return QLatin1String("&lt;");
    case u'>':
      return QLatin1String("&gt;");
    case u'&':
      return QLatin1String("&amp;");
    case u'"':
      return QLatin1String("&quot;");
    case u'\'':
      return QLatin1String("&#39;");
    // A text put into a template is never taken for one of its placeholders.
    case u'%':
      return QLatin1String("&#37;");
    default:
      return {};
  }
}

}  // namespace

// A text with nothing to escape, as most are, is given back as it is, without a copy.
Markup Markup::Escaped(const QString& text) {
  const auto first = std::ranges::find_if(text, [](QChar c) { return !ReferenceOf(c).isEmpty(); });
  if (first == text.end()) return Markup(Raw(), text);
  QString escaped;
  escaped.reserve(text.size() + 16);
  escaped.append(QStringView(text.begin(), first));
  for (auto c = first; c != text.end(); ++c) {
    if (const QLatin1String reference = ReferenceOf(*c); !reference.isEmpty()) {
      escaped += reference;
    } else {
      escaped += *c;
    }
  }
  return Markup(Raw(), std::move(escaped));
}

Markup EscapeHtml(const QString& text) { return Markup::Escaped(text); }

Markup Joined(const std::vector<Markup>& pieces, const Markup& separator) {
  Markup joined;
  for (std::size_t index = 0; index < pieces.size(); ++index) {
    if (index > 0) joined += separator;
    joined += pieces[index];
  }
  return joined;
}
