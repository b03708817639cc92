#include "platform/script/Jail.h"

#include <sched.h>
#include <seccomp.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

namespace jail {

namespace {

// The calls that are refused outright, by what they would do.
constexpr int REFUSED[] = {
    // Opening a file, by name or by handle, and making one.
    SCMP_SYS(open),
    SCMP_SYS(openat),
    SCMP_SYS(openat2),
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
};

struct Release {
  void operator()(scmp_filter_ctx filter) const { seccomp_release(filter); }
};

}  // namespace

bool Lock() {
  // Everything not named below stays allowed; calls of another system than this one's end the process, which also
  // sets no new privileges from here on.
  const std::unique_ptr<void, Release> filter(seccomp_init(SCMP_ACT_ALLOW));
  if (!filter) return false;
  const scmp_filter_ctx ctx = filter.get();
  // A call that this system does not have (its number is none of the system's) has nothing to refuse.
  const auto refuse = [&](int call, unsigned count = 0, const scmp_arg_cmp* compared = nullptr) {
    return seccomp_rule_add_array(ctx, SCMP_ACT_ERRNO(EPERM), call, count, compared) == 0 || call < 0;
  };
  for (const int call : REFUSED) {
    if (!refuse(call)) return false;
  }
  // A thread may be made; a process may not, by clone without CLONE_THREAD. clone3 hides its flags from the filter,
  // so it is refused as unknown, and the system's library then makes its threads with clone.
  const scmp_arg_cmp noThread = SCMP_A0(SCMP_CMP_MASKED_EQ, CLONE_THREAD, 0);
  if (!refuse(SCMP_SYS(clone), 1, &noThread)) return false;
  if (seccomp_rule_add(ctx, SCMP_ACT_ERRNO(ENOSYS), SCMP_SYS(clone3), 0) != 0) return false;
  // Signals go to this process alone.
  const auto self = static_cast<scmp_datum_t>(getpid());
  const scmp_arg_cmp notSelf = SCMP_A0(SCMP_CMP_NE, self);
  if (!refuse(SCMP_SYS(kill), 1, &notSelf) || !refuse(SCMP_SYS(tgkill), 1, &notSelf) ||
      !refuse(SCMP_SYS(rt_sigqueueinfo), 1, &notSelf) || !refuse(SCMP_SYS(rt_tgsigqueueinfo), 1, &notSelf)) {
    return false;
  }
  // tkill names a thread alone, which may be another process's.
  if (!refuse(SCMP_SYS(tkill))) return false;
  if (seccomp_attr_set(ctx, SCMP_FLTATR_CTL_NNP, 1) != 0) return false;
  return seccomp_load(ctx) == 0;
}

}  // namespace jail
