#include "brindlefen/pUtils/cTimer.h"

#include <QDateTime>
#include <limits>
#include <map>
#include <unordered_map>

#include "brindlefen/pLocalization/Translate.h"
#include "platform/base/Clock.h"
#include "platform/base/Guard.h"
#include "platform/base/Numbers.h"
#include "platform/base/PerRun.h"

namespace {

// The ticker's step: no entry runs more often, and runs that fell behind in a pause of the client are made up at it.
constexpr int TICK_MS = 100;
constexpr int MINUTE = 60, HOUR = 3600, DAY = 86400;
// The end of the year 9999.
constexpr double LAST_DATE = 253'402'300'799;

std::uint64_t lastEntryId = 0;

// The entries, each on a timer of its own. The table is what lets an entry outlive its handle and be counted.
struct Ticker {
  struct Job {
    cTimer::Params params;
    std::int64_t intervalMs = 0;
    std::int64_t dueAt = 0;  // on the clock's elapsed time
    Timer timer;
  };

  Ticker() {
    // The clock's state is made first, so that it is freed after the timers that it serves.
    Clock::PendingCount();
  }

  // The next run comes when it is due, and a run that is overdue comes at once after the present one. Each waits for
  // the next frame while frames come, as nothing here is paced finer than a tenth of a second.
  static void Arm(std::uint64_t id, Job& job) {
    const std::int64_t wait = job.dueAt - Clock::Elapsed();
    job.timer.StartOnce(static_cast<double>(wait > 0 ? wait : TICK_MS), Unowned([id] { PerRun<Ticker>().Run(id); }),
                        Timer::Waking::Shared);
  }

  void Run(std::uint64_t id) {
    const auto found = jobs.find(id);
    if (found == jobs.end()) return;
    Job& job = found->second;
    // A timer waits at most some weeks at a time.
    if (job.dueAt > Clock::Elapsed()) return Arm(id, job);
    std::optional<double>& runs = job.params.delay;
    const Callback<> func = job.params.func;
    const bool mayRun = !runs || *runs > 0;
    if (!mayRun || func.IsExpired() || (runs && --*runs <= 0)) {
      jobs.erase(found);
    } else {
      // The overshoot is carried, so that an entry keeps its rate against the clock.
      job.dueAt += job.intervalMs;
      Arm(id, job);
    }
    if (mayRun) Guarded(func);
  }

  bool IsLive(std::uint64_t id) const {
    const auto found = jobs.find(id);
    return found != jobs.end() && !found->second.params.func.IsExpired();
  }

  std::map<std::uint64_t, Job> jobs;
};

QString TwoDigits(std::int64_t number) { return QString::number(number).rightJustified(2, u'0'); }

std::int64_t WholeSeconds(double value) { return std::max<std::int64_t>(ToLong(value), 0); }

// The Julian day of 1 January 1970.
constexpr std::int64_t UNIX_DAY_ZERO = 2'440'588;

// The system zone's offset from UTC at a unix time, in seconds. Asking it costs a look at the zone's file each time.
// It is read off the local date and time, since the offset that Qt tells is wrong in the hour that a zone repeats
// when it moves back by a change of its standard time.
int SystemOffset(std::int64_t unixTime) {
  const QDateTime local = QDateTime::fromSecsSinceEpoch(unixTime);
  const std::int64_t seconds =
      (local.date().toJulianDay() - UNIX_DAY_ZERO) * DAY + local.time().msecsSinceStartOfDay() / 1000;
  return static_cast<int>(seconds - unixTime);
}

// The local zone's offsets, found once for each UTC day and reused while the zone is as it was: a zone's offset
// changes a week apart at the closest, so a day whose first and last seconds have the same offset has it throughout,
// and only the seconds of a day with a change are asked one by one. What was found is asked again a second later,
// so that a change of the system's zone shows.
class LocalZone {
 public:
  int OffsetAt(std::int64_t unixTime) {
    const std::int64_t now = Clock::Elapsed();
    if (now - foundAt_ >= HOLDS_MS || offsets_.size() >= MOST_DAYS) {
      offsets_.clear();
      foundAt_ = now;
    }
    const std::int64_t day = unixTime / DAY;
    const auto [found, added] = offsets_.try_emplace(day, CHANGES);
    if (added) {
      const int first = SystemOffset(day * DAY), last = SystemOffset(day * DAY + DAY - 1);
      if (first == last) found->second = first;
    }
    return found->second != CHANGES ? found->second : SystemOffset(unixTime);
  }

 private:
  static constexpr std::int64_t HOLDS_MS = 1000;
  static constexpr std::size_t MOST_DAYS = 4096;
  static constexpr int CHANGES = std::numeric_limits<int>::min();  // the offset changes within the day

  std::unordered_map<std::int64_t, int> offsets_;
  std::int64_t foundAt_ = 0;
};

// A unix time's local date and time of day.
struct LocalMoment {
  QDate date;
  int hour = 0, minute = 0, second = 0;
};

LocalMoment LocalAt(double unixTime) {
  const std::int64_t utc = ToLong(Clamp(unixTime, 0, LAST_DATE));
  const std::int64_t local = utc + PerRun<LocalZone>().OffsetAt(utc);
  // Floored, for a time before 1970 in a zone west of Greenwich.
  const std::int64_t day = local >= 0 ? local / DAY : (local + 1) / DAY - 1, ofDay = local - day * DAY;
  return {.date = QDate::fromJulianDay(day + UNIX_DAY_ZERO),
          .hour = int(ofDay / HOUR),
          .minute = int(ofDay % HOUR / MINUTE),
          .second = int(ofDay % MINUTE)};
}

// "05.03.2024"
QString DateText(const LocalMoment& at) {
  return TwoDigits(at.date.day()) + u'.' + TwoDigits(at.date.month()) + u'.' + QString::number(at.date.year());
}

// "9:05", or "9:05:07"
QString ClockText(const LocalMoment& at, bool withSeconds) {
  const QString clock = QString::number(at.hour) + u':' + TwoDigits(at.minute);
  return withSeconds ? clock + u':' + TwoDigits(at.second) : clock;
}

}  // namespace

cTimer::Entry::Entry(Entry&& other) noexcept : id_(std::exchange(other.id_, 0)) {}

cTimer::Entry& cTimer::Entry::operator=(Entry&& other) noexcept {
  const Entry ended(std::move(*this));
  id_ = std::exchange(other.id_, 0);
  return *this;
}

cTimer::Entry::~Entry() {
  if (id_ != 0) PerRun<Ticker>().jobs.erase(id_);
}

bool cTimer::Entry::IsRunning() const { return id_ != 0 && PerRun<Ticker>().IsLive(id_); }

cTimer::Entry cTimer::addFunction(const Params& params) {
  Ticker& ticker = PerRun<Ticker>();
  Entry entry;
  entry.id_ = ++lastEntryId;
  Ticker::Job& job = ticker.jobs[entry.id_];
  job.params = params;
  job.intervalMs = params.interval > 0 ? std::max<std::int64_t>(ToLong(Round(params.interval * 1000)), TICK_MS) : 1000;
  job.dueAt = Clock::Elapsed() + job.intervalMs;
  Ticker::Arm(entry.id_, job);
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
  // A time is a text, of which the units are the translators' words.
  const auto piece = [](const QString& number, const char* unit) { return number + _(nullptr, unit).Html() + u' '; };
  const QString middle = piece(TwoDigits(seconds % DAY / HOUR), "ч") + piece(TwoDigits(seconds % HOUR / MINUTE), "м");
  return seconds >= DAY ? piece(QString::number(seconds / DAY), "д") + middle
                        : middle + piece(TwoDigits(seconds % MINUTE), "с");
}

QString cTimer::GetTime(double value) { return value > DAY ? NumberToDate(value) : NumberToTime(value); }

QString cTimer::GetDate(double value) { return DateText(LocalAt(value)); }

QString cTimer::GetClockTime(double value, bool withSeconds) { return ClockText(LocalAt(value), withSeconds); }

QString cTimer::GetFullTime(double value, bool wrap, bool reverse) {
  const LocalMoment at = LocalAt(value);
  const QChar between = wrap ? u'\n' : u' ';
  const QString date = DateText(at), clock = ClockText(at, false);
  return reverse ? date + between + clock : clock + between + date;
}

double cTimer::TimeToNumber(const QString& text) {
  return MINUTE * ParseNumber(text.section(u':', 0, 0)) + ParseNumber(text.section(u':', 1, 1));
}
