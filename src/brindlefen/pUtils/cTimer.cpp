#include "brindlefen/pUtils/cTimer.h"

#include <QDateTime>
#include <map>

#include "brindlefen/pLocalization/Translate.h"
#include "platform/base/Clock.h"
#include "platform/base/Guard.h"
#include "platform/base/Numbers.h"
#include "platform/base/PerRun.h"

namespace {

constexpr int TICK_MS = 100;
constexpr int MINUTE = 60, HOUR = 3600, DAY = 86400;
// The end of the year 9999.
constexpr double LAST_DATE = 253'402'300'799;

std::uint64_t lastEntryId = 0;

struct Ticker {
  struct Job {
    cTimer::Params params;
    std::int64_t intervalMs;
    std::int64_t leftMs;
  };

  void Tick() {
    const std::int64_t now = Clock::Elapsed();
    const std::int64_t elapsed = now - std::exchange(tickedAt, now);
    std::vector<std::uint64_t> due;
    for (auto& [id, job] : jobs) {
      if ((job.leftMs -= elapsed) <= 0) due.push_back(id);
    }
    for (const std::uint64_t id : due) {
      if (jobs.contains(id)) Run(id);
    }
    if (jobs.empty()) timer.Stop();
  }

  void Run(std::uint64_t id) {
    Job& job = jobs.at(id);
    std::optional<double>& runs = job.params.delay;
    const Callback<> func = job.params.func;
    const bool mayRun = !runs || *runs > 0;
    // The overshoot is carried, so that an entry keeps its rate against the clock.
    job.leftMs += job.intervalMs;
    if (!mayRun || func.IsExpired() || (runs && --*runs <= 0)) jobs.extract(id);
    if (mayRun) Guarded(func);
  }

  std::map<std::uint64_t, Job> jobs;
  std::int64_t tickedAt = 0;
  Timer timer;
};

QString TwoDigits(std::int64_t number) { return QString::number(number).rightJustified(2, u'0'); }

std::int64_t WholeSeconds(double value) { return std::max<std::int64_t>(ToLong(value), 0); }

QString LocalTime(double unixTime, const char* format) {
  return QDateTime::fromSecsSinceEpoch(ToLong(Clamp(unixTime, 0, LAST_DATE))).toString(format);
}

}  // namespace

cTimer::Entry::Entry(Entry&& other) noexcept : id_(std::exchange(other.id_, 0)) {}

cTimer::Entry& cTimer::Entry::operator=(Entry&& other) noexcept {
  const Entry ended(std::move(*this));
  id_ = std::exchange(other.id_, 0);
  return *this;
}

cTimer::Entry::~Entry() {
  if (id_ != 0) PerRun<Ticker>().jobs.extract(id_);
}

bool cTimer::Entry::IsRunning() const { return PerRun<Ticker>().jobs.contains(id_); }

cTimer::Entry cTimer::addFunction(const Params& params) {
  Ticker& ticker = PerRun<Ticker>();
  if (!ticker.timer.IsRunning()) {
    ticker.tickedAt = Clock::Elapsed();
    ticker.timer.Start(TICK_MS, [] { PerRun<Ticker>().Tick(); });
  }
  const std::int64_t intervalMs = params.interval > 0 ? ToLong(Round(params.interval * 1000)) : 1000;
  Entry entry;
  entry.id_ = ++lastEntryId;
  ticker.jobs[entry.id_] = {params, intervalMs, intervalMs};
  return entry;
}

int cTimer::GetEntryCount() {
  return static_cast<int>(std::ranges::count_if(PerRun<Ticker>().jobs,
                                                [](const auto& job) { return !job.second.params.func.IsExpired(); }));
}

QString cTimer::NumberToTime(double value) {
  const std::int64_t seconds = WholeSeconds(value);
  const QString hours = seconds >= HOUR ? QString::number(seconds / HOUR) + u':' : QString();
  return hours + TwoDigits(seconds % HOUR / MINUTE) + u':' + TwoDigits(seconds % MINUTE);
}

QString cTimer::NumberToDate(double value) {
  const std::int64_t seconds = WholeSeconds(value);
  const auto piece = [](const QString& number, const char* unit) { return number + _(nullptr, unit) + u' '; };
  const QString middle = piece(TwoDigits(seconds % DAY / HOUR), "ч") + piece(TwoDigits(seconds % HOUR / MINUTE), "м");
  return seconds >= DAY ? piece(QString::number(seconds / DAY), "д") + middle
                        : middle + piece(TwoDigits(seconds % MINUTE), "с");
}

QString cTimer::GetTime(double value) { return value > DAY ? NumberToDate(value) : NumberToTime(value); }

QString cTimer::GetDate(double value) { return LocalTime(value, "dd.MM.yyyy"); }

QString cTimer::GetClockTime(double value, bool withSeconds) {
  return LocalTime(value, withSeconds ? "H:mm:ss" : "H:mm");
}

QString cTimer::GetFullTime(double value, bool wrap, bool reverse) {
  const QChar between = wrap ? u'\n' : u' ';
  return reverse ? GetDate(value) + between + GetClockTime(value) : GetClockTime(value) + between + GetDate(value);
}

double cTimer::TimeToNumber(const QString& text) {
  return MINUTE * ParseNumber(text.section(u':', 0, 0)) + ParseNumber(text.section(u':', 1, 1));
}
