#pragma once

#include <QString>
#include <QStringView>
#include <vector>

// Fills the placeholders of a text: for each value i in turn, the first "%i" of the text as it stands after the
// earlier values takes that value's place. So a value may hold a later value's placeholder, a "%1" may be the start of
// a "%10", and a value that ends in "%" or in digits may make one with what follows it; only the first "%i" of each
// is filled. It costs one pass over the text and the values, whatever their count.
QString FillPlaceholders(const QString& text, const std::vector<QStringView>& values);
