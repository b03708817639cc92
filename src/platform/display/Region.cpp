/*
 * The plane is cut into bands at every top and bottom edge, so within a band each box spans it
 * whole or not at all. Boxes (0, 0, 10, 10) and (5, 5, 10, 10) give edges 0, 5, 10, 15 and the
 * spans 0–10, 0–15 and 5–15.
 */
#include "platform/display/Region.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace display {

QRegion RegionOf(std::span<const QRect> boxes) {
  // Edges and ends count past the last pixel.
  std::vector<int> edges;
  edges.reserve(2 * boxes.size());
  for (const QRect& box : boxes) {
    if (box.isEmpty()) continue;
    edges.push_back(box.y());
    edges.push_back(box.y() + box.height());
  }
  std::ranges::sort(edges);
  edges.erase(std::unique(edges.begin(), edges.end()), edges.end());

  using Span = std::pair<int, int>;
  std::vector<Span> spans, lastSpans;
  std::vector<QRect> rects;
  size_t lastBand = 0;  // where the band above begins among the rectangles
  int lastBottom = 0;
  for (size_t i = 0; i + 1 < edges.size(); ++i) {
    const int top = edges[i], bottom = edges[i + 1];
    spans.clear();
    for (const QRect& box : boxes) {
      if (!box.isEmpty() && box.y() <= top && box.y() + box.height() >= bottom)
        spans.emplace_back(box.x(), box.x() + box.width());
    }
    if (spans.empty()) continue;
    std::ranges::sort(spans);
    // Sorted by left end, a span can only join the last one kept; spans that merely touch join
    // too.
    size_t joined = 0;
    for (size_t j = 1; j < spans.size(); ++j) {
      if (spans[j].first <= spans[joined].second) {
        spans[joined].second = std::max(spans[joined].second, spans[j].second);
      } else {
        spans[++joined] = spans[j];
      }
    }
    spans.resize(joined + 1);
    // An empty band leaves lastBottom behind, so bands on either side of a gap stay apart.
    if (!rects.empty() && lastBottom == top && spans == lastSpans) {
      // The band above grows instead; QRect's bottom is its last pixel, hence the 1.
      for (size_t j = lastBand; j < rects.size(); ++j) rects[j].setBottom(bottom - 1);
    } else {
      lastBand = rects.size();
      for (const auto& [left, right] : spans) rects.emplace_back(left, top, right - left, bottom - top);
      std::swap(lastSpans, spans);
    }
    lastBottom = bottom;
  }
  QRegion region;
  region.setRects(rects.data(), static_cast<int>(rects.size()));
  return region;
}

}  // namespace display
