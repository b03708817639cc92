/*
 * Turns the collected request figures into a structured value or into readable lines. ToText and
 * ToPlayerText share one builder and differ in the marks and in whether the texts are translated.
 */
#include "brindlefen/pWire/RequestStats.h"

#include "brindlefen/pLocalization/Translate.h"
#include "brindlefen/pUtils/cTimer.h"
#include "brindlefen/pUtils/cUtils.h"
#include "platform/base/Clock.h"
#include "platform/base/Numbers.h"

namespace {

// Inside the member ToValue the plain name would find the member, so it calls this one with a
// leading "::".
Value ToValue(const RequestStats::Measure& measure) {
  return {{"avg", measure.avg}, {"check", measure.check}, {"above_check_count", measure.aboveCheckCount}};
}

using Translator = QString (*)(const char* text);

QString AsItStands(const char* text) { return text; }
QString Translated(const char* text) { return _<RequestStats>(text); }

QString Text(const RequestStats& stats, const char* limitMark, const char* shareMark, Translator tr) {
  const auto line = [tr](const char* title, double number, const char* unit = "") {
    return tr(title) + cUtils::GetSeparatedText(number) + tr(unit) + u'\n';
  };
  const auto lines = [&](const char* title, const RequestStats::Measure& measure) {
    // Scaling by 100'000 before rounding and by 1000 after it leaves a percentage with three
    // decimals: 1 of 3 gives 33.333. No requests yet gives 0 instead of a division by zero.
    const double share = stats.count > 0 ? Round(measure.aboveCheckCount * 100'000.0 / stats.count) / 1000 : 0;
    // A measure takes two lines, since the first call ends its own. With the player's marks, an
    // average of 150 and 3 of 200 requests above 2000 read "150мс", then "> 2`000мс: 3 / 1.5%".
    return line(title, Round(measure.avg), "мс") + limitMark + cUtils::GetSeparatedText(measure.check) + tr("мс") +
           ": " + cUtils::GetSeparatedText(measure.aboveCheckCount) + line(shareMark, share, "%");
  };
  QString text = tr("Время работы: ") + cTimer::NumberToTime(static_cast<double>(Clock::Elapsed()) / 1000) + u'\n' +
                 line("Обработано запросов: ", stats.count) +
                 line("Отправлено данных: ", stats.requests.bytesOut, "байт") +
                 line("Получено данных: ", stats.requests.bytes, "байт");
  // The chat's lines appear once something has been received from it; data sent alone does not
  // bring them up.
  if (stats.bosh.bytes > 0) {
    text += line("Чат. Отправлено данных: ", stats.bosh.bytesOut, "байт") +
            line("Чат. Получено данных: ", stats.bosh.bytes, "байт");
  }
  return text + lines("Среднее время работы базы данных: ", stats.db) +
         lines("Среднее время работы скриптов: ", stats.script) +
         lines("Среднее время обработки данных клиентом: ", stats.client) +
         lines("Среднее время передачи данных по сети: ", stats.net);
}

}  // namespace

Value RequestStats::ToValue() const {
  return {{"requests",
           {{"count", count},
            {"bytes", requests.bytes},
            {"bytes_out", requests.bytesOut},
            {"db", ::ToValue(db)},
            {"script", ::ToValue(script)},
            {"client", ::ToValue(client)},
            {"net", ::ToValue(net)}}},
          {"bosh", {{"bytes", bosh.bytes}, {"bytes_out", bosh.bytesOut}}}};
}

QString RequestStats::ToText(const char* limitMark, const char* shareMark) const {
  return Text(*this, limitMark, shareMark, AsItStands);
}

QString RequestStats::ToPlayerText() const { return Text(*this, "\t> ", " / ", Translated); }
