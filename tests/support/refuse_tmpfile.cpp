// Runs a command on which the kernel refuses unnamed files, as a file system without them does:
//   refuse_tmpfile COMMAND [ARGUMENTS...]
// Every open with O_TMPFILE fails with EOPNOTSUPP; every other system call goes through. A
// seccomp filter does it, not strace, which can fail a call by its name and count but not by
// its flags: the saving program opens its folder and its files with the same call.
// Exits with 126 when the filter cannot be set, 127 when the command cannot be started.
#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <vector>

namespace {

#if defined(__x86_64__)
constexpr __u32 kArchitecture = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr __u32 kArchitecture = AUDIT_ARCH_AARCH64;
#else
#error "refuse_tmpfile knows the system calls of x86-64 and AArch64 only"
#endif
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "flags are read as the low 32 bits");

// O_TMPFILE is this bit together with O_DIRECTORY, which alone must stay allowed.
constexpr __u32 kUnnamedFileBit = O_TMPFILE & ~O_DIRECTORY;

constexpr __u32 argumentOffset(int argument) {
    return offsetof(seccomp_data, args) + static_cast<__u32>(argument) * sizeof(__u64);
}

// Refuses call number `call` when the flags in its argument `flagsArgument` have the bit;
// expects the call number in the accumulator, and leaves it there for the next check.
void refuseWithTheBit(std::vector<sock_filter>& filter, int call, int flagsArgument) {
    const std::vector<sock_filter> check = {
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<__u32>(call), 0, 4),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, argumentOffset(flagsArgument)),
        BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, kUnnamedFileBit, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (EOPNOTSUPP & SECCOMP_RET_DATA)),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    filter.insert(filter.end(), check.begin(), check.end());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s COMMAND [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    std::vector<sock_filter> filter = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kArchitecture, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
    };
    refuseWithTheBit(filter, __NR_openat, 2);
#ifdef __NR_open
    refuseWithTheBit(filter, __NR_open, 1);
#endif
    filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    const sock_fprog program{static_cast<unsigned short>(filter.size()), filter.data()};
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
        ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0) {
        std::perror("refuse_tmpfile: cannot set the seccomp filter");
        return 126;
    }
    ::execvp(argv[1], argv + 1);
    std::perror("refuse_tmpfile: cannot start the command");
    return 127;
}
