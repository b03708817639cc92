#include "platform/script/Jail.h"

#include <fcntl.h>
#include <linux/sockios.h>
#include <sched.h>
#include <seccomp.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <initializer_list>
#include <memory>

namespace jail {

namespace {

// The calls that are refused outright, by what they would do.
constexpr int REFUSED[] = {
    // Opening a file, by name or by handle, and making one.
    SCMP_SYS(open),
    SCMP_SYS(openat),
    SCMP_SYS(openat2),
    SCMP_SYS(open_tree),
    SCMP_SYS(creat),
    SCMP_SYS(open_by_handle_at),
    SCMP_SYS(name_to_handle_at),
    SCMP_SYS(mknod),
    SCMP_SYS(mknodat),
    SCMP_SYS(uselib),
    // Changing files by name without opening them.
    SCMP_SYS(truncate),
    SCMP_SYS(unlink),
    SCMP_SYS(unlinkat),
    SCMP_SYS(rename),
    SCMP_SYS(renameat),
    SCMP_SYS(renameat2),
    SCMP_SYS(mkdir),
    SCMP_SYS(mkdirat),
    SCMP_SYS(rmdir),
    SCMP_SYS(link),
    SCMP_SYS(linkat),
    SCMP_SYS(symlink),
    SCMP_SYS(symlinkat),
    SCMP_SYS(chmod),
    SCMP_SYS(fchmodat),
    SCMP_SYS(chown),
    SCMP_SYS(lchown),
    SCMP_SYS(fchownat),
    SCMP_SYS(utime),
    SCMP_SYS(utimes),
    SCMP_SYS(utimensat),
    SCMP_SYS(futimesat),
    SCMP_SYS(setxattr),
    SCMP_SYS(lsetxattr),
    SCMP_SYS(removexattr),
    SCMP_SYS(lremovexattr),
    SCMP_SYS(chdir),
    SCMP_SYS(chroot),
    SCMP_SYS(inotify_add_watch),
    SCMP_SYS(fanotify_init),
    // The network, and descriptors of others.
    SCMP_SYS(socket),
    SCMP_SYS(socketpair),
    SCMP_SYS(connect),
    SCMP_SYS(bind),
    SCMP_SYS(listen),
    SCMP_SYS(accept),
    SCMP_SYS(accept4),
    SCMP_SYS(pidfd_open),
    SCMP_SYS(pidfd_getfd),
    SCMP_SYS(pidfd_send_signal),
    // Programs and processes.
    SCMP_SYS(execve),
    SCMP_SYS(execveat),
    SCMP_SYS(fork),
    SCMP_SYS(vfork),
    // Tracing and reading others.
    SCMP_SYS(ptrace),
    SCMP_SYS(process_vm_readv),
    SCMP_SYS(process_vm_writev),
    SCMP_SYS(kcmp),
    SCMP_SYS(perf_event_open),
    SCMP_SYS(bpf),
    SCMP_SYS(userfaultfd),
    // Ways past the filter's view: requests that the kernel carries out for the process later.
    SCMP_SYS(io_uring_setup),
    SCMP_SYS(io_uring_enter),
    SCMP_SYS(io_uring_register),
    // The system's own state, and new namespaces.
    SCMP_SYS(mount),
    SCMP_SYS(umount2),
    SCMP_SYS(pivot_root),
    SCMP_SYS(unshare),
    SCMP_SYS(setns),
    SCMP_SYS(swapon),
    SCMP_SYS(swapoff),
    SCMP_SYS(reboot),
    SCMP_SYS(kexec_load),
    SCMP_SYS(init_module),
    SCMP_SYS(finit_module),
    SCMP_SYS(delete_module),
    SCMP_SYS(acct),
    SCMP_SYS(quotactl),
    SCMP_SYS(add_key),
    SCMP_SYS(request_key),
    SCMP_SYS(keyctl),
    // Memory and messages shared with other processes by key or by name.
    SCMP_SYS(shmget),
    SCMP_SYS(shmat),
    SCMP_SYS(shmdt),
    SCMP_SYS(shmctl),
    SCMP_SYS(msgget),
    SCMP_SYS(msgsnd),
    SCMP_SYS(msgrcv),
    SCMP_SYS(msgctl),
    SCMP_SYS(semget),
    SCMP_SYS(semop),
    SCMP_SYS(semtimedop),
    SCMP_SYS(semctl),
    SCMP_SYS(ipc),
    SCMP_SYS(mq_open),
    SCMP_SYS(mq_unlink),
    SCMP_SYS(mq_timedsend),
    SCMP_SYS(mq_timedreceive),
    SCMP_SYS(mq_notify),
    SCMP_SYS(mq_getsetattr),
};

// The calls that change a process's limits, scheduling or memory by its id, which is the call's first argument, and
// take 0 for the caller.
constexpr int BY_PROCESS[] = {
    SCMP_SYS(prlimit64),     SCMP_SYS(sched_setaffinity), SCMP_SYS(sched_setscheduler), SCMP_SYS(sched_setparam),
    SCMP_SYS(sched_setattr), SCMP_SYS(migrate_pages),     SCMP_SYS(move_pages),
};

// The kernel reads these arguments as 32-bit numbers, whatever a caller puts above them.
constexpr scmp_datum_t LOW = 0xFFFFFFFF;

struct Release {
  void operator()(scmp_filter_ctx filter) const { seccomp_release(filter); }
};

}  // namespace

bool Lock() {
  // Everything not named below stays allowed; a call of another system's set than this one's ends the whole process.
  const std::unique_ptr<void, Release> filter(seccomp_init(SCMP_ACT_ALLOW));
  if (!filter) return false;
  const scmp_filter_ctx ctx = filter.get();
  if (seccomp_attr_set(ctx, SCMP_FLTATR_ACT_BADARCH, SCMP_ACT_KILL_PROCESS) != 0) return false;
  // A call that this system does not have (its number is none of the system's) has nothing to refuse.
  const auto refuse = [&](int call, std::initializer_list<scmp_arg_cmp> compared = {}) {
    return seccomp_rule_add_array(ctx, SCMP_ACT_ERRNO(EPERM), call, static_cast<unsigned>(compared.size()),
                                  compared.begin()) == 0 ||
           call < 0;
  };
  for (const int call : REFUSED) {
    if (!refuse(call)) return false;
  }
  // A thread may be made; a process may not, by clone without CLONE_THREAD. clone3 hides its flags from the filter,
  // so it is refused as unknown, and the system's library then makes its threads with clone.
  if (!refuse(SCMP_SYS(clone), {SCMP_A0(SCMP_CMP_MASKED_EQ, CLONE_THREAD, 0)})) return false;
  if (seccomp_rule_add(ctx, SCMP_ACT_ERRNO(ENOSYS), SCMP_SYS(clone3), 0) != 0) return false;
  // Signals go to this process alone.
  const auto self = static_cast<scmp_datum_t>(getpid());
  const scmp_arg_cmp notSelf = SCMP_A0(SCMP_CMP_NE, self);
  if (!refuse(SCMP_SYS(kill), {notSelf}) || !refuse(SCMP_SYS(tgkill), {notSelf}) ||
      !refuse(SCMP_SYS(rt_sigqueueinfo), {notSelf}) || !refuse(SCMP_SYS(rt_tgsigqueueinfo), {notSelf})) {
    return false;
  }
  // tkill names a thread alone, which may be another process's.
  if (!refuse(SCMP_SYS(tkill))) return false;
  // Nor does a descriptor signal anyone: its owner, the signal it sends and its signalling at all are left as they are.
  for (const int command : {F_SETOWN, F_SETOWN_EX, F_SETSIG}) {
    if (!refuse(SCMP_SYS(fcntl), {SCMP_A1(SCMP_CMP_MASKED_EQ, LOW, static_cast<scmp_datum_t>(command))})) return false;
  }
  if (!refuse(SCMP_SYS(fcntl),
              {SCMP_A1(SCMP_CMP_MASKED_EQ, LOW, F_SETFL), SCMP_A2(SCMP_CMP_MASKED_EQ, O_ASYNC, O_ASYNC)})) {
    return false;
  }
  for (const unsigned long request : {FIOSETOWN, SIOCSPGRP, FIOASYNC}) {
    if (!refuse(SCMP_SYS(ioctl), {SCMP_A1(SCMP_CMP_MASKED_EQ, LOW, static_cast<scmp_datum_t>(request))})) return false;
  }
  // Limits, scheduling and memory are changed for this process alone, which names itself by 0: a rule compares each
  // argument once, so its own id is refused with every other, and so is a 0 with more above its 32 bits.
  const scmp_arg_cmp notCaller = SCMP_A0(SCMP_CMP_NE, 0);
  for (const int call : BY_PROCESS) {
    if (!refuse(call, {notCaller})) return false;
  }
  // setpriority and ioprio_set name what they change by a kind and an id: only the caller, as a process named by 0.
  const scmp_arg_cmp whoNotCaller = SCMP_A1(SCMP_CMP_NE, 0);
  if (!refuse(SCMP_SYS(setpriority), {SCMP_A0(SCMP_CMP_NE, PRIO_PROCESS)}) ||
      !refuse(SCMP_SYS(setpriority), {whoNotCaller})) {
    return false;
  }
  constexpr scmp_datum_t IOPRIO_WHO_PROCESS = 1;
  if (!refuse(SCMP_SYS(ioprio_set), {SCMP_A0(SCMP_CMP_NE, IOPRIO_WHO_PROCESS)}) ||
      !refuse(SCMP_SYS(ioprio_set), {whoNotCaller})) {
    return false;
  }
  // The filter holds every thread of the process, those made before it too, such as the watchdog's; where that
  // cannot be, it is not loaded at all. It also sets no new privileges from here on.
  if (seccomp_attr_set(ctx, SCMP_FLTATR_CTL_NNP, 1) != 0 || seccomp_attr_set(ctx, SCMP_FLTATR_CTL_TSYNC, 1) != 0) {
    return false;
  }
  return seccomp_load(ctx) == 0;
}

}  // namespace jail
