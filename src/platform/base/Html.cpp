#include "platform/base/Html.h"

QString EscapeHtml(const QString& text) { return text.toHtmlEscaped().replace(u'\'', QLatin1String("&#39;")); }
