/*
 * Turns the gathered request counters into two forms, a nested record and a Russian text for
 * people, without changing them. Both forms pass the four measures through a helper of their own,
 * so the measures share one layout within each form.
 */
#include "brindlefen/RequestStats.h"

#include "brindlefen/pUtils/cTimer.h"
#include "brindlefen/pUtils/cUtils.h"
#include "platform/base/Clock.h"
#include "platform/base/Numbers.h"

namespace {

Value ToValue(const RequestStats::Measure& measure) {
  return {{"avg", measure.avg}, {"check", measure.check}, {"above_check_count", measure.aboveCheckCount}};
}

QString Line(const char* title, double number, const char* unit = "") {
  return title + cUtils::GetSeparatedText(number) + unit + u'\n';
}

}  // namespace

Value RequestStats::ToValue() const {
  // The leading :: reaches the helper above; inside this method a plain ToValue would find the
  // method itself.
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
  const auto lines = [&](const char* title, const Measure& measure) {
    // The share is a percentage kept to three decimals: 1 of 3 requests gives 33333 after
    // rounding, then 33.333. With no requests yet it is 0, which avoids a division by zero.
    const double share = count > 0 ? Round(measure.aboveCheckCount * 100'000.0 / count) / 1000 : 0;
    return Line(title, Round(measure.avg), "мс") + limitMark + cUtils::GetSeparatedText(measure.check) +
           "мс: " + cUtils::GetSeparatedText(measure.aboveCheckCount) + Line(shareMark, share, "%");
  };
  QString text = "Время работы: " + cTimer::NumberToTime(static_cast<double>(Clock::Elapsed()) / 1000) + u'\n' +
                 Line("Обработано запросов: ", count) + Line("Отправлено данных: ", requests.bytesOut, "байт") +
                 Line("Получено данных: ", requests.bytes, "байт");
  // The chat's lines depend on received bytes alone; bytes sent without any received do not bring
  // them up.
  if (bosh.bytes > 0) {
    text +=
        Line("Чат. Отправлено данных: ", bosh.bytesOut, "байт") + Line("Чат. Получено данных: ", bosh.bytes, "байт");
  }
  return text + lines("Среднее время работы базы данных: ", db) + lines("Среднее время работы скриптов: ", script) +
         lines("Среднее время обработки данных клиентом: ", client) +
         lines("Среднее время передачи данных по сети: ", net);
}
