#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "platform/base/Callback.h"

// The shared ticker for periodic work, and the texts of times and dates. All values are in seconds.
class cTimer {
 public:
  struct Params {
    double interval = 1;
    Callback<> func;
    std::optional<double> delay;  // how many runs are allowed; without it there is no end
  };

  // An entry of the ticker, which runs on a timer of its own. It is removed when this handle ends or is assigned to,
  // and does not run once its function's owner is gone.
  class Entry {
   public:
    Entry() = default;
    Entry(Entry&& other) noexcept;
    Entry& operator=(Entry&& other) noexcept;
    ~Entry();

    bool IsRunning() const;
    // Lets the entry go on without a handle, until its runs are used up or its function's owner is gone.
    void Detach() { id_ = 0; }

   private:
    friend class cTimer;
    std::uint64_t id_ = 0;
  };

  [[nodiscard]] static Entry addFunction(const Params& params);
  static void removeFunction(Entry& entry) { entry = {}; }
  static int GetEntryCount();

  // Durations: "1:00:05", "1д 01ч 01м ", and the first up to a day, else the second.
  static QString NumberToTime(double value);
  static QString NumberToDate(double value);
  static QString GetTime(double value);
  // Unix times, in the local zone: "05.03.2024", "9:05 05.03.2024", "9:05" and "9:05:07".
  static QString GetDate(double value);
  static QString GetFullTime(double value, bool wrap = false, bool reverse = false);
  static QString GetClockTime(double value, bool withSeconds = false);
  static double TimeToNumber(const QString& text);
};
