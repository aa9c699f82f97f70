// The two save-RAM commands differ only in the job's direction.
#pragma once

#include "job_options.h"

#include "jobs/job_types.h"

#include <QStringList>

// The options both save-RAM commands take, for their --help: the two
// required ones first, then the rest. Macros, since a command's help is one
// string literal.
#define KESTREL_RAM_REQUIRED_HELP                                                                            \
    "options:\n"                                                                                             \
    "  --mapper N         mapper number, 0-4095 (past 255: NES 2.0); without it, the\n"                      \
    "                     catalogue row's\n"                                                                 \
    "  --ram SIZE         save RAM size: a multiple of 512 from 8K to 1M; without it,\n"                     \
    "                     the catalogue row's (its NVRAM, else PRG-RAM, else 8K)\n"
#define KESTREL_RAM_OTHER_HELP                                                                               \
    "  --submapper N      the NES 2.0 submapper, 0-15: which board of the mapper number\n"                   \
    "                     the cartridge is\n"                                                                \
    "  --old-adapter      an NES cartridge in the old adapter\n"                                             \
    "  --scripts DIR      take the mapper scripts from DIR\n"                                                \
    "SIZE: bytes, or with K or M (8K, 32K).\n\n" KESTREL_DEVICE_EXIT_HELP                                    \
    "  4  without --mapper or --ram: the cartridge is not in the catalogue, or the\n"                        \
    "     cartridges that share its key differ (they are listed)\n" KESTREL_INTERRUPT_EXIT_HELP

int runRamJob(const char* command, const char* usage, JobKind kind, const QStringList& args);
