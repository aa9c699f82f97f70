// The exit statuses that every command shares, and the part of a command's
// --help that lists them (docs/cli.md).
#pragma once

constexpr int kExitSuccess = 0;
constexpr int kExitJobFailed = 1;
constexpr int kExitUsage = 2;
constexpr int kExitNoDevice = 3;
constexpr int kExitNotInCatalogue = 4;
// A job stopped by Ctrl-C: 128 + SIGINT, as the shell reports a program
// that the signal ended.
constexpr int kExitInterrupted = 130;

// The "Exit status" part of a command's --help, for commands that use the
// device; `notInCatalogue` adds status 4.
#define KESTREL_DEVICE_EXIT_HELP                                                                             \
    "exit status:\n  0  success\n  1  the operation failed\n  2  wrong usage\n  3  no device found\n"
#define KESTREL_CATALOGUE_EXIT_HELP "  4  the cartridge is not in the catalogue\n"
// The job commands add status 130.
#define KESTREL_INTERRUPT_EXIT_HELP "  130  stopped by Ctrl-C (no file is written)\n"
#define KESTREL_JOB_EXIT_HELP KESTREL_DEVICE_EXIT_HELP KESTREL_INTERRUPT_EXIT_HELP
