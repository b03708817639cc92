#pragma once

#include <sys/types.h>

#include <QString>
#include <functional>

namespace scenario {

// Does the work in a copy of this process, which then ends. Gives its id. The memory limit of this process is lifted.
pid_t Fork(const std::function<void()>& work);

// Has this process ended when it uses that much more processor time, or idles for ten times as long; 0 lifts that.
void LimitTime(double seconds);
// Has this process ended as soon as it holds more than that much memory; 0 lifts that. The copies have no limit.
void LimitMemory(long mebibytes);
// What this process holds in memory now, as that limit counts it; a copy starts with its parent's pages.
long ResidentMiB();
// The processor time this process has used, and the most memory it has held; a copy starts with its parent's pages.
double UsedSeconds();
long PeakResidentMiB();

// Why a process ended before its work did, from its wait status.
// With the case's own bounds, where they were the tighter ones (0 where not), a case that passed one is told by it.
QString DescribeEnd(int status, double ownSeconds = 0, long ownMiB = 0);

}  // namespace scenario
