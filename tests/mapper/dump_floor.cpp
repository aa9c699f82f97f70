#include "dump_floor.h"

#include <QDir>
#include <QRegularExpression>

#include <algorithm>

#include "mapper_job.h"
#include "tests/support/simulated_device.h"

namespace mapper_test {

namespace {

constexpr int K = 1024;
constexpr int kWritesPerBatch = 10;

int64_t ceil_div(int64_t a, int64_t b)
{
    return (a + b - 1) / b;
}

// The shapes that recur. A latch: one write reaches the whole bank.
constexpr BusFloor latch(int bank)
{
    return {bank, 1, 1, 0, 0, 0, 0, false};
}

// MMC3 and Namco 108: R6/R7 reach 8 KiB each with a select and a data
// write, the last 16 KiB is fixed; the two 2 KiB CHR registers R0/R1 are
// the cheapest (four writes for 4 KiB, where the 1 KiB ones cost twice that
// per byte).
constexpr BusFloor kR6R7 = {8 * K, 2, 2, 16 * K, 0, 0, 0, false};
constexpr BusFloor kR0R1 = {2 * K, 2, 2, 0, 0, 0, 0, false};

// VRC2/VRC4: two 8 KiB PRG registers of one write, the last 16 KiB fixed;
// the VRC4's swap mode cleared once. CHR: 1 KiB registers written in two
// nibbles, five to a batch.
constexpr BusFloor kVrcPrg = {8 * K, 1, 2, 16 * K, 1, 0, 0, false};
constexpr BusFloor kVrcChr = {1 * K, 2, 5, 0, 0, 0, 0, false};

// MMC1: every register takes five serial writes. 32 KiB PRG mode reaches
// 32 KiB per PRG register; a reset write and the control register (PRG and
// CHR modes) once; SUROM's 256 KiB outer bank is in CHR register 0. 8 KiB
// CHR mode reaches 8 KiB per CHR register.
constexpr BusFloor kMmc1Prg = {32 * K, 5, 1, 0, 6, 256 * K, 5, true};
constexpr BusFloor kMmc1Chr = {8 * K, 5, 1, 0, 0, 0, 0, false};

// J.Y. Company ASIC: 32 KiB PRG mode, one write per bank, the mode and the
// 512 KiB outer bank ($D000, $D003) once, the outer bank again per 512 KiB.
// 8 KiB CHR mode with the bank number masked to 512 KiB ($D003 bit 5): one
// write per bank ($9000), the high byte ($A000) and the outer CHR bank once,
// the outer bank again per 512 KiB.
constexpr BusFloor kJyPrg = {32 * K, 1, 1, 0, 2, 512 * K, 1, false};
constexpr BusFloor kJyChr = {8 * K, 1, 1, 0, 2, 512 * K, 1, false};

// Sachen 8259: each register is a select and a data write. The 32 KiB PRG
// bank (R5) with simple mode cleared once (R7); per 8 KiB of CHR the four
// 2 KiB windows R0-R3 and their shared high bits R4: ten writes.
constexpr BusFloor kSachenPrg = {32 * K, 2, 1, 0, 2, 0, 0, false};
constexpr BusFloor kSachenChr = {8 * K, 10, 1, 0, 0, 0, 0, false};

// Namco 3433/3453: CHR A16 follows PPU A12, so up to 64 KiB R0/R1 reach all
// of it; above, the low half only through R0/R1 and the high half only
// through the four 1 KiB registers R2-R5.
Traffic namco_chr_a16(int chr)
{
    if (chr <= 64 * K)
        return bus_floor(chr, kR0R1);
    const Traffic low = bus_floor(chr / 2, kR0R1);
    const Traffic high = bus_floor(chr / 2, {1 * K, 2, 4, 0, 0, 0, 0, false});
    return {low.sectors + high.sectors, low.batches + high.batches};
}

// Cony (83): eight 1 KiB CHR registers of one write, 8 KiB a batch; the
// boards with 512 KiB wire CHR-ROM A10 to PPU A10 and have four 2 KiB ones.
Traffic cony_chr(int chr)
{
    if (chr <= 256 * K)
        return bus_floor(chr, {1 * K, 1, 8, 0, 0, 0, 0, false});
    return bus_floor(chr, {2 * K, 1, 4, 0, 0, 0, 0, false});
}

// Kasheng A98402 (187): the NROM override at $5000 reaches 32 KiB per write
// up to 256 KiB; past it only the MMC3's R6/R7 reach, with the override
// turned off once.
Traffic kasheng_a98402_prg(int prg)
{
    if (prg <= 256 * K)
        return bus_floor(prg, latch(32 * K));
    return bus_floor(prg, {8 * K, 2, 2, 16 * K, 1, 0, 0, false});
}

// Sunsoft-1: the register sets both 4 KiB CHR banks, the upper one only to
// banks 4-7. On 32 KiB the lower half goes through PPU $0000 alone, 4 KiB a
// write, the upper 8 KiB a write; a smaller ROM wraps the forced bit away.
Traffic sunsoft1_chr(int chr)
{
    if (chr <= 16 * K)
        return bus_floor(chr, latch(8 * K));
    const Traffic low = bus_floor(chr / 2, latch(4 * K));
    const Traffic high = bus_floor(chr / 2, latch(8 * K));
    return {low.sectors + high.sectors, low.batches + high.batches};
}

// Mapper 106: the first of its two PRG ROMs only through the two middle
// windows, two one-write banks a batch; the second through all four.
Traffic smb3_106_prg(int prg)
{
    const Traffic first = bus_floor(prg / 2, {8 * K, 1, 2, 0, 0, 0, 0, false});
    const Traffic second = bus_floor(prg / 2, {8 * K, 1, 4, 0, 0, 0, 0, false});
    return {first.sectors + second.sectors, first.batches + second.batches};
}

using Sizes = std::vector<std::pair<int, int>>;

}  // namespace

// BMC-JC-016-2 (205): blocks 0, 2 and 3 hold 256, 128 and 128 KiB of PRG
// and CHR; each is an MMC3 of its own size (PRG: the block's two fixed last
// banks) with the block's number written once beside its first banks.
Traffic jc016_blocks(int size, const BusFloor& bus)
{
    Traffic all;
    for (const int block : {size / 2, size / 4, size / 4}) {
        const Traffic t = bus_floor(block, bus);
        all.sectors += t.sectors;
        all.batches += t.batches;
    }
    return all;
}

Traffic jc016_prg(int prg)
{
    return jc016_blocks(prg, {8 * K, 2, 2, 16 * K, 1, 0, 0, false});
}

Traffic jc016_chr(int chr)
{
    return jc016_blocks(chr, {2 * K, 2, 2, 0, 1, 0, 0, false});
}

Traffic bus_floor(int size, const BusFloor& bus)
{
    if (bus.bank == 0)
        return {};
    const int64_t outers = bus.outer > 0 ? ceil_div(size, bus.outer) : 1;
    // Each outer bank is reached as a board of its own size when its fixed
    // banks are its own.
    const int64_t pieces = bus.fixed_per_outer ? outers : 1;
    const int piece = static_cast<int>(size / pieces);
    const int64_t settings_each = ceil_div(std::max(0, piece - bus.fixed), bus.bank);
    const int64_t settings = settings_each * pieces;
    if (settings == 0)
        return {};
    int64_t outer_changes = outers - 1;
    if (bus.outer_first && outer_changes > 0)
        ++outer_changes;
    Traffic floor;
    floor.sectors = settings * bus.writes + bus.setup + outer_changes * bus.outer_writes;
    floor.batches = ceil_div(settings_each, bus.per_batch) * pieces + bus.setup_batches;
    // Once-per-dump writes that do not fit beside the first settings.
    const int64_t first = bus.setup + std::min<int64_t>(settings, bus.per_batch) * bus.writes;
    floor.batches += ceil_div(first, kWritesPerBatch) - 1;
    return floor;
}

Traffic dump_floor(const BoardFloor& board, int prg, int chr)
{
    const Traffic p = board.prg_by_size ? board.prg_by_size(prg) : bus_floor(prg, board.prg);
    const Traffic c = board.chr_by_halves ? board.chr_by_halves(chr) : bus_floor(chr, board.chr);
    return {p.sectors + c.sectors, p.batches + c.batches};
}

const std::vector<BoardFloor>& board_floors()
{
    static const std::vector<BoardFloor> boards = {
        {0, "NROM: no registers", {}, {}, Sizes{{32, 8}, {16, 8}}, nullptr},
        {1, "MMC1: five serial writes per register", kMmc1Prg, kMmc1Chr,
         Sizes{{512, 0}, {256, 64}, {128, 128}}, nullptr},
        {2,
         "UxROM: a 16 KiB latch, the last 16 KiB fixed",
         {16 * K, 1, 1, 16 * K, 0, 0, 0, false},
         {},
         Sizes{{512, 0}, {128, 8}},
         nullptr},
        {3, "CNROM: an 8 KiB CHR latch", {}, latch(8 * K), Sizes{{16, 64}, {32, 32}}, nullptr},
        // 4.nut also dumps rewritable MMC3 boards, whose 512 KiB chip holds a
        // smaller image from its first bank on: the fixed banks are the
        // chip's last, so every PRG bank goes through R6/R7.
        {4, "MMC3", {8 * K, 2, 2, 0, 0, 0, 0, false}, kR0R1, Sizes{{512, 128}, {128, 256}}, nullptr},
        // $5100 = 0 once, then $5117 reaches 32 KiB; $5101 = 0 and $5130 = 0
        // once, then $5127 reaches 8 KiB.
        {5,
         "MMC5: one-write 32 KiB PRG and 8 KiB CHR modes",
         {32 * K, 1, 1, 0, 1, 0, 0, false},
         {8 * K, 1, 1, 0, 2, 0, 0, false},
         Sizes{{64, 1024}, {512, 256}},
         nullptr},
        {7, "AxROM: a 32 KiB latch", latch(32 * K), {}, Sizes{{512, 0}, {256, 8}}, nullptr},
        // $A000 reaches 8 KiB per write below the three fixed last banks. Each
        // 4 KiB CHR half has two registers, one of which a latch shows; a
        // dump's read flips the latch, so both get the bank: four writes per
        // 8 KiB.
        {9,
         "MMC2",
         {8 * K, 1, 1, 24 * K, 0, 0, 0, false},
         {8 * K, 4, 1, 0, 0, 0, 0, false},
         Sizes{{128, 128}, {64, 32}},
         nullptr},
        // $A000 reaches 16 KiB per write below the fixed last bank; CHR as
        // on the MMC2.
        {10,
         "MMC4",
         {16 * K, 1, 1, 16 * K, 0, 0, 0, false},
         {8 * K, 4, 1, 0, 0, 0, 0, false},
         Sizes{{256, 128}, {128, 64}},
         nullptr},
        {11, "Color Dreams: one latch, 32 KiB PRG and 8 KiB CHR", latch(32 * K), latch(8 * K),
         Sizes{{128, 64}, {64, 128}}, nullptr},
        // One-write registers, in $6000-$7FFF (FCG-1/2) or $8000-$FFFF
        // (LZ93D50), which the header does not tell: the first setting goes
        // through both ranges, the second through one and, should the bank
        // not change, the other (a batch and two sectors more), and the rest
        // through the one found. 16 KiB PRG below the fixed last bank; eight
        // 1 KiB CHR registers.
        {13, "CPROM: 32 KiB of PRG, not banked; CHR RAM", {}, {}, Sizes{{32, 0}}, nullptr},
        // The latch takes its mode from the address: mode 0 reaches 32 KiB a write.
        {15,
         "K-1029: an address and data latch, 32 KiB a write",
         latch(32 * K),
         {},
         Sizes{{1024, 0}, {128, 0}},
         nullptr},
        {16,
         "Bandai FCG-1/2 or LZ93D50",
         {16 * K, 1, 1, 16 * K, 2, 0, 0, false, false, 1},
         {1 * K, 1, 8, 0, 0, 0, 0, false},
         Sizes{{256, 256}, {128, 128}},
         nullptr},
        // Every register in two nibble writes: three 8 KiB PRG windows below
        // the fixed last bank, 1 KiB CHR registers five to a batch.
        {18,
         "Jaleco SS 88006: nibble registers",
         {8 * K, 2, 3, 8 * K, 0, 0, 0, false},
         {1 * K, 2, 5, 0, 0, 0, 0, false},
         Sizes{{512, 256}, {128, 128}},
         nullptr},
        // One write per register: three 8 KiB PRG windows below the fixed
        // last bank; eight 1 KiB CHR registers, and $E800 once so that CHR
        // numbers $E0-$FF read ROM.
        {19,
         "Namco 129/163: one-write registers",
         {8 * K, 1, 3, 8 * K, 0, 0, 0, false},
         {1 * K, 1, 8, 0, 1, 0, 0, false},
         Sizes{{512, 128}, {128, 256}},
         nullptr},
        {21, "VRC4a/c", kVrcPrg, kVrcChr, Sizes{{128, 512}, {256, 256}}, nullptr},
        {22,
         "VRC2a (no swap mode)",
         {8 * K, 1, 2, 16 * K, 0, 0, 0, false},
         kVrcChr,
         Sizes{{256, 128}},
         nullptr},
        {23, "VRC2b/VRC4e/f", kVrcPrg, kVrcChr, Sizes{{256, 256}}, nullptr},
        // VRC6: the 16 KiB ($8000) and 8 KiB ($C000) PRG registers together,
        // 24 KiB for two writes, below the fixed last bank; eight one-write
        // 1 KiB CHR registers, banking mode once.
        {24,
         "VRC6a",
         {24 * K, 2, 1, 8 * K, 0, 0, 0, false},
         {1 * K, 1, 8, 0, 1, 0, 0, false},
         Sizes{{128, 256}, {256, 128}},
         nullptr},
        {25, "VRC2c/VRC4b/d", kVrcPrg, kVrcChr, Sizes{{256, 512}}, nullptr},
        {26,
         "VRC6b",
         {24 * K, 2, 1, 8 * K, 0, 0, 0, false},
         {1 * K, 1, 8, 0, 1, 0, 0, false},
         Sizes{{256, 256}},
         nullptr},
        // Action 53: $5000 selects a register, $8000 loads it. The mode ($80)
        // once and the outer bank register ($81) selected once; in 32 KiB
        // mode the outer bank alone then reaches 32 KiB per write. CHR bank
        // register $00 selected once, then one write per 8 KiB.
        {28,
         "Action 53: one write per 32 KiB PRG and 8 KiB CHR bank",
         {32 * K, 1, 1, 0, 3, 0, 0, false},
         {8 * K, 1, 1, 0, 1, 0, 0, false},
         Sizes{{2048, 0}, {512, 32}},
         nullptr},
        {29,
         "Sealie RET-CUFROM: a 16 KiB PRG register below the fixed last bank",
         {16 * K, 1, 1, 16 * K, 0, 0, 0, false},
         {},
         Sizes{{128, 0}, {32, 0}},
         nullptr},
        // As UxROM, with five bank bits; CHR is RAM (an image with CHR ROM
        // in its place is read 8 KiB per latch write).
        {30,
         "UNROM 512: a 16 KiB latch, the last 16 KiB fixed",
         {16 * K, 1, 1, 16 * K, 0, 0, 0, false},
         latch(8 * K),
         Sizes{{512, 0}, {64, 0}},
         nullptr},
        // Eight one-write 4 KiB registers: all of them in a batch per 32 KiB.
        {31,
         "NSF subset: eight 4 KiB registers",
         {4 * K, 1, 8, 0, 0, 0, 0, false},
         {},
         Sizes{{1024, 0}, {32, 8}},
         nullptr},
        // Mode 0 ($9000) once: $8000 and $A000 reach 8 KiB each below the
        // fixed last 16 KiB; eight one-write 1 KiB CHR registers.
        {32,
         "Irem G-101",
         {8 * K, 1, 2, 16 * K, 1, 0, 0, false},
         {1 * K, 1, 8, 0, 0, 0, 0, false},
         Sizes{{256, 256}, {128, 32}},
         nullptr},
        // One write per register: $8000/$8001 8 KiB PRG below the fixed last
        // 16 KiB; for CHR all six registers at once ($8002/$8003 2 KiB,
        // $A000-$A003 1 KiB): six writes for 8 KiB cost less per byte, with
        // the batch, than the two 2 KiB registers alone.
        {33,
         "Taito TC0190FMC",
         {8 * K, 1, 2, 16 * K, 0, 0, 0, false},
         {8 * K, 6, 1, 0, 0, 0, 0, false},
         Sizes{{512, 128}, {128, 256}},
         nullptr},
        // Two boards share the number, and the header does not say which: a
        // PRG switch writes the BNROM latch and the NINA-001's $7FFD. Finding
        // out first (one register written alone, then a peek) costs a batch
        // and two sectors more, which pays back only past 192 KiB, on
        // oversize images that neither board was made with: the cases are
        // the boards' own largest. CHR is the NINA-001's two 4 KiB
        // registers, two writes per 8 KiB.
        {34,
         "BNROM or NINA-001: both 32 KiB PRG registers per bank",
         {32 * K, 2, 1, 0, 0, 0, 0, false},
         {8 * K, 2, 1, 0, 0, 0, 0, false},
         Sizes{{128, 8}, {64, 64}},
         nullptr},
        {35, "J.Y. Company ASIC", kJyPrg, kJyChr, Sizes{{256, 128}}, nullptr},
        // $4103 (copy mode) and $4101 (no invert) once, since nothing says
        // how the chip powers on, then $4102, $4100, $8000 per 32 KiB; an
        // 8 KiB CHR latch at $4200.
        {36, "TXC 01-22000-400", {32 * K, 3, 1, 0, 2, 0, 0, false}, latch(8 * K), Sizes{{128, 128}}, nullptr},
        {38, "Bit Corp. PCI556: one latch at $7000, 32 KiB PRG and 8 KiB CHR", latch(32 * K), latch(8 * K),
         Sizes{{128, 32}, {32, 8}}, nullptr},
        // One register for the 8 KiB bank at $C000; the other 32 KiB
        // (banks 4-7, bank 6 at $6000) are fixed.
        {40,
         "NTDEC 2722: one 8 KiB register, 32 KiB fixed",
         {8 * K, 1, 1, 32 * K, 0, 0, 0, false},
         {},
         Sizes{{64, 8}},
         nullptr},
        // One write per 8 KiB at $6000 below the fixed last 32 KiB; one per
        // 8 KiB of CHR.
        {42, "FDS conversion: 8 KiB PRG register at $6000, 32 KiB fixed", {8 * K, 1, 1, 32 * K, 0, 0, 0, false},
         latch(8 * K), Sizes{{128, 128}, {64, 8}}, nullptr},
        // $6001 and the four outer registers per switch; MMC3 R6/R7 (PRG)
        // and R0-R5 (CHR) once.
        {45,
         "GA23C multicart",
         {32 * K, 5, 1, 0, 4, 0, 0, false},
         {8 * K, 5, 1, 0, 12, 0, 0, false},
         Sizes{{2048, 0}, {128, 1024}},
         nullptr},
        {48,
         "Taito TC0190FMC+PAL16R4",
         {8 * K, 1, 2, 16 * K, 0, 0, 0, false},
         {8 * K, 6, 1, 0, 0, 0, 0, false},
         Sizes{{256, 256}},
         nullptr},
        // $A001 once to open the outer register at $6000, which is set once
        // and again per 128 KiB; inside, an MMC3's R6/R7 below the outer
        // bank's two fixed last banks, and R0/R1 for CHR, the outer register
        // set for CHR once.
        {52,
         "Realtec 8213: an MMC3 in 128 KiB outer banks",
         {8 * K, 2, 2, 16 * K, 2, 128 * K, 1, false, true},
         {2 * K, 2, 2, 0, 1, 128 * K, 1, false},
         Sizes{{1024, 1024}, {128, 128}},
         nullptr},
        // $8800 reaches 32 KiB of PRG a write. CHR: $8000 a write per 8 KiB,
        // $8800 (CHR A15) first and again per 32 KiB.
        {57,
         "GK multicart: two registers on A11",
         latch(32 * K),
         {8 * K, 1, 1, 0, 1, 32 * K, 1, false},
         Sizes{{128, 128}, {32, 8}},
         nullptr},
        // Select and data per register: R6, R7 and RF reach three 8 KiB
        // windows below the fixed last bank; R0/R1 2 KiB CHR as on the MMC3.
        // The address of one write latches PRG and CHR together.
        {58, "Mapper 58 multicart: an address latch", latch(32 * K), latch(8 * K), Sizes{{128, 64}, {16, 8}},
         nullptr},
        {59, "Mapper 59 multicart: an address latch", latch(32 * K), latch(8 * K), Sizes{{128, 64}, {16, 8}},
         nullptr},
        {64,
         "Tengen RAMBO-1",
         {8 * K, 2, 3, 8 * K, 0, 0, 0, false},
         kR0R1,
         Sizes{{256, 256}, {128, 64}},
         nullptr},
        // Layout 0 ($9000) once: $8000 and $A000 reach 8 KiB each below the
        // fixed last 16 KiB; eight one-write 1 KiB CHR registers.
        {65,
         "Irem H3001",
         {8 * K, 1, 2, 16 * K, 1, 0, 0, false},
         {1 * K, 1, 8, 0, 0, 0, 0, false},
         Sizes{{256, 256}, {128, 32}},
         nullptr},
        {66, "GxROM: one latch, 32 KiB PRG and 8 KiB CHR", latch(32 * K), latch(8 * K), Sizes{{128, 32}},
         nullptr},
        // $F800 reaches 16 KiB below the fixed last bank; the four one-write
        // 2 KiB CHR registers 8 KiB a batch.
        {67,
         "Sunsoft-3",
         {16 * K, 1, 1, 16 * K, 0, 0, 0, false},
         {2 * K, 1, 4, 0, 0, 0, 0, false},
         Sizes{{256, 128}, {32, 8}},
         nullptr},
        // Select and data per register: four 8 KiB PRG windows ($6000-$DFFF)
        // below the fixed last bank; 1 KiB CHR registers, five to a batch.
        // $F000 reaches 16 KiB per write below the fixed last bank; the four
        // 2 KiB CHR registers 8 KiB per batch.
        {68,
         "Sunsoft-4",
         {16 * K, 1, 1, 16 * K, 0, 0, 0, false},
         {8 * K, 4, 1, 0, 0, 0, 0, false},
         Sizes{{256, 256}, {128, 128}},
         nullptr},
        {69,
         "Sunsoft FME-7",
         {8 * K, 2, 4, 8 * K, 0, 0, 0, false},
         {1 * K, 2, 5, 0, 0, 0, 0, false},
         Sizes{{512, 128}, {128, 256}},
         nullptr},
        {70,
         "Mapper 70: a 16 KiB latch before the fixed last bank, 8 KiB CHR",
         {16 * K, 1, 1, 16 * K, 0, 0, 0, false},
         latch(8 * K),
         Sizes{{256, 128}, {32, 8}},
         nullptr},
        {71,
         "BF9093: a 16 KiB latch, the last 16 KiB fixed",
         {16 * K, 1, 1, 16 * K, 0, 0, 0, false},
         {},
         Sizes{{256, 0}, {128, 8}},
         nullptr},
        // Jaleco JF-17: a bank loads on the rising edge of its latch bit, so
        // every switch is two writes (0, then the bank with the bit); the
        // last 16 KiB fixed.
        {72,
         "Jaleco JF-17: edge-loaded latch, 16 KiB PRG below the fixed last bank",
         {16 * K, 2, 1, 16 * K, 0, 0, 0, false},
         {8 * K, 2, 1, 0, 0, 0, 0, false},
         Sizes{{128, 128}, {32, 8}},
         nullptr},
        // Three one-write 8 KiB PRG registers below the fixed last bank; two
        // 4 KiB CHR registers and $9000 with their high bits: three writes
        // per 8 KiB.
        {73,
         "VRC3: a 16 KiB register, the last 16 KiB fixed",
         {16 * K, 1, 1, 16 * K, 0, 0, 0, false},
         {},
         Sizes{{128, 0}, {32, 0}},
         nullptr},
        {75,
         "VRC1",
         {8 * K, 1, 3, 8 * K, 0, 0, 0, false},
         {8 * K, 3, 1, 0, 0, 0, 0, false},
         Sizes{{64, 128}, {128, 64}},
         nullptr},
        // Namco 3446: R2-R5 are 2 KiB CHR banks, four to a batch.
        {76, "Namco 3446", kR6R7, {2 * K, 2, 4, 0, 0, 0, 0, false}, Sizes{{128, 128}}, nullptr},
        {78,
         "Mapper 78: a 16 KiB latch before the fixed last bank, 8 KiB CHR",
         {16 * K, 1, 1, 16 * K, 0, 0, 0, false},
         latch(8 * K),
         Sizes{{128, 128}, {32, 8}},
         nullptr},
        {79, "NINA-03/06: one latch, 32 KiB PRG and 8 KiB CHR", latch(32 * K), latch(8 * K), Sizes{{64, 64}},
         nullptr},
        // One-write registers: three 8 KiB PRG windows below the fixed last
        // bank; for CHR all six ($7EF0/$7EF1 2 KiB, $7EF2-$7EF5 1 KiB) reach
        // 8 KiB in one batch, cheaper with the batch than the two 2 KiB ones.
        {80,
         "Taito X1-005",
         {8 * K, 1, 3, 8 * K, 0, 0, 0, false},
         {8 * K, 6, 1, 0, 0, 0, 0, false},
         Sizes{{256, 256}, {128, 128}},
         nullptr},
        // The mode (8 KiB PRG registers, ROM at $6000) and the base once:
        // four one-write registers reach $6000-$DFFF, the last bank of each
        // 256 KiB is fixed at $E000, the base (PRG A21-A18) changes per
        // 256 KiB. CHR: cony_chr.
        {83,
         "Cony: four 8 KiB PRG windows, one-write CHR registers",
         {8 * K, 1, 4, 8 * K, 2, 256 * K, 1, false, true},
         {},
         Sizes{{1024, 256}, {256, 512}, {32, 8}},
         cony_chr},
        // Three one-write 8 KiB PRG registers below the fixed last bank,
        // eight one-write 1 KiB CHR registers.
        {85,
         "VRC7",
         {8 * K, 1, 3, 8 * K, 0, 0, 0, false},
         {1 * K, 1, 8, 0, 0, 0, 0, false},
         Sizes{{512, 256}},
         nullptr},
        {86, "Jaleco JF-13: one register, 32 KiB PRG and 8 KiB CHR", latch(32 * K), latch(8 * K),
         Sizes{{128, 64}, {32, 8}}, nullptr},
        {87, "74x139/74: an 8 KiB CHR latch", {}, latch(8 * K), Sizes{{32, 32}}, nullptr},
        {88, "Namco 3433", kR6R7, {}, Sizes{{128, 128}, {128, 64}}, namco_chr_a16},
        {90, "J.Y. Company ASIC", kJyPrg, kJyChr, Sizes{{1024, 1024}}, nullptr},
        // The outer bank (an address latch at $8000, PRG A18-A17) once per
        // 128 KiB, each with its own fixed last 16 KiB; $7000/$7001 reach
        // 8 KiB each. CHR: four one-write 2 KiB registers, 8 KiB a batch;
        // CHR A19 (the same latch) once past 512 KiB.
        {91,
         "J.Y. Company JY830623C",
         {8 * K, 1, 2, 16 * K, 1, 128 * K, 1, false, true},
         {8 * K, 4, 1, 0, 0, 512 * K, 1, true},
         Sizes{{512, 1024}, {128, 256}, {32, 8}},
         nullptr},
        // JF-19: the same latch, the first 16 KiB fixed.
        {92,
         "Jaleco JF-19: edge-loaded latch, 16 KiB PRG above the fixed first bank",
         {16 * K, 2, 1, 16 * K, 0, 0, 0, false},
         {8 * K, 2, 1, 0, 0, 0, 0, false},
         Sizes{{256, 128}, {32, 8}},
         nullptr},
        {93,
         "Sunsoft-2 (3R): a 16 KiB latch before the fixed last bank",
         {16 * K, 1, 1, 16 * K, 0, 0, 0, false},
         {},
         Sizes{{128, 0}, {32, 0}},
         nullptr},
        {94, "UN1ROM: a 16 KiB latch before the fixed last bank", {16 * K, 1, 1, 16 * K, 0, 0, 0, false}, {},
         Sizes{{128, 0}, {32, 0}}, nullptr},
        {95, "Namco 3425", kR6R7, kR0R1, Sizes{{128, 32}}, nullptr},
        {96,
         "Oeka Kids: one latch, 32 KiB PRG; CHR RAM",
         latch(32 * K),
         {},
         Sizes{{128, 0}, {32, 0}},
         nullptr},
        {106,
         "SMB3 bootleg: two PRG ROMs over four windows, eight CHR registers",
         {},
         {1 * K, 1, 8, 0, 0, 0, 0, false},
         Sizes{{256, 128}, {256, 8}},
         nullptr,
         smb3_106_prg},
        {107, "Magic Dragon: one latch, 32 KiB PRG and 8 KiB CHR", latch(32 * K), latch(8 * K),
         Sizes{{128, 64}, {32, 8}}, nullptr},
        // Select ($8000) and data ($A000): R0/R1 8 KiB PRG below the fixed
        // last 16 KiB, R2/R3 2 KiB CHR, as the MMC3's R6/R7 and R0/R1.
        // One register: an 8 KiB PRG bank at $6000 below the fixed last
        // 32 KiB, or an 8 KiB CHR bank, a write each.
        {108,
         "FDS conversion: one register, 8 KiB PRG or CHR",
         {8 * K, 1, 1, 32 * K, 0, 0, 0, false},
         latch(8 * K),
         Sizes{{128, 0}, {128, 32}, {32, 8}},
         nullptr},
        {111, "GTROM: a 32 KiB latch", latch(32 * K), {}, Sizes{{512, 0}, {64, 0}}, nullptr},
        {112, "NTDEC ASDER", kR6R7, kR0R1, Sizes{{256, 256}, {128, 128}}, nullptr},
        {113, "NINA-06 multicart: one latch", latch(32 * K), latch(8 * K), Sizes{{256, 64}, {64, 128}},
         nullptr},
        // As on mapper 115, through the scrambled MMC3 addresses.
        {114,
         "SuperGame MMC3 clone, NROM override",
         latch(32 * K),
         {2 * K, 2, 2, 0, 1, 256 * K, 1, false},
         Sizes{{256, 512}, {128, 128}},
         nullptr},
        // The NROM override at $6000 reaches 32 KiB per write; CHR through
        // the MMC3's R0/R1, the outer CHR bank ($6001) once and again per
        // 256 KiB.
        {115,
         "Kasheng SFC-02B (MMC3 clone, NROM override)",
         latch(32 * K),
         {2 * K, 2, 2, 0, 1, 256 * K, 1, false},
         Sizes{{512, 512}, {128, 128}},
         nullptr},
        // MMC3 mode set once ($4100); per 256 KiB of CHR the supervisor again
        // with the outer bank.
        {116,
         "SOMARI-P in MMC3 mode",
         {8 * K, 2, 2, 16 * K, 1, 0, 0, false},
         {2 * K, 2, 2, 0, 1, 256 * K, 1, false},
         Sizes{{256, 512}, {128, 128}},
         nullptr},
        // One write per register: three 8 KiB PRG banks a batch below the
        // fixed last; eight 1 KiB CHR banks a batch.
        {117,
         "Future Media",
         {8 * K, 1, 3, 8 * K, 0, 0, 0, false},
         {1 * K, 1, 8, 0, 0, 0, 0, false},
         Sizes{{256, 256}, {128, 128}},
         nullptr},
        {118, "TxSROM (MMC3)", kR6R7, kR0R1, Sizes{{512, 128}, {128, 64}}, nullptr},
        {119, "TQROM (MMC3)", kR6R7, kR0R1, Sizes{{128, 64}, {512, 8}}, nullptr},
        // The MMC3's R6/R7 and R0/R1 (CHR A18 is PPU A12 at 512 KiB: the
        // same registers with the halves swapped), after one protection
        // index write that restores the MMC3's PRG banking.
        {121,
         "Kasheng A9711 (MMC3 clone)",
         {8 * K, 2, 2, 16 * K, 1, 0, 0, false},
         kR0R1,
         Sizes{{256, 512}, {128, 256}},
         nullptr},
        {122,
         "JY043: two 4 KiB CHR registers",
         {},
         {4 * K, 1, 2, 0, 0, 0, 0, false},
         Sizes{{32, 32}, {32, 8}},
         nullptr},
        // $5800 in NROM-256 mode: one write per 32 KiB; CHR through the
        // MMC3's two 2 KiB registers.
        {123, "Kasheng H2288", latch(32 * K), kR0R1, Sizes{{256, 256}, {128, 256}}, nullptr},
        // One write per 8 KiB bank through the $6000 window; banks 12, 13
        // and 15 fixed.
        {125, "Whirlwind Manu LH32", {8 * K, 1, 1, 24 * K, 0, 0, 0, false}, {}, Sizes{{128, 0}}, nullptr},
        {120, "Whirlwind Manu LH15", {8 * K, 1, 1, 32 * K, 0, 0, 0, false}, {}, Sizes{{96, 0}}, nullptr},
        // TXC's 05-00002-010: $4102, $4100 and $8000 per switch, with Invert
        // and Increment cleared once; R feeds PRG A15 and CHR A14-A13
        // together.
        {132,
         "TXC 01-22211",
         {32 * K, 3, 1, 0, 2, 0, 0, false},
         {8 * K, 3, 1, 0, 0, 0, 0, false},
         Sizes{{64, 32}, {32, 8}},
         nullptr},
        {133, "Sachen 72008: one latch at $4100, 32 KiB PRG and 8 KiB CHR", latch(32 * K), latch(8 * K),
         Sizes{{64, 32}, {32, 8}}, nullptr},
        // NROM mode: one R6 write per 32 KiB, the modes and the select once,
        // $6001 again per 256 KiB; CNROM mode: one $6002 write per 8 KiB
        // CHR, the modes once, $6001 again per 256 KiB.
        {134,
         "T4A54A in NROM and CNROM modes",
         {32 * K, 1, 1, 0, 3, 256 * K, 1, false},
         {8 * K, 1, 1, 0, 2, 256 * K, 1, false},
         Sizes{{512, 512}, {128, 128}, {1024, 1024}},
         nullptr},
        // The JV001: $4102, $4100 and $8000 per switch, with Mode and Invert
        // cleared once; Output feeds PRG A15 and CHR A13-A15 together.
        {136,
         "Sachen 3011 (JV001)",
         {32 * K, 3, 1, 0, 2, 0, 0, false},
         {8 * K, 3, 1, 0, 0, 0, 0, false},
         Sizes{{64, 64}, {32, 32}},
         nullptr},
        {138, "Sachen 8259B", kSachenPrg, kSachenChr, Sizes{{64, 128}, {256, 8}}, nullptr},
        {139, "Sachen 8259C", kSachenPrg, kSachenChr, Sizes{{128, 512}}, nullptr},
        {140, "Jaleco JF-11/14: one register, 32 KiB PRG and 8 KiB CHR", latch(32 * K), latch(8 * K),
         Sizes{{128, 128}, {32, 8}}, nullptr},
        // Select and data per register: four 8 KiB windows from $6000 below
        // the fixed last bank.
        {142, "Kaiser KS7032", {8 * K, 2, 4, 8 * K, 0, 0, 0, false}, {}, Sizes{{128, 0}, {32, 0}}, nullptr},
        {141, "Sachen 8259A", kSachenPrg, kSachenChr, Sizes{{32, 256}, {256, 64}}, nullptr},
        {143, "Sachen TCA-01: NROM, no registers", {}, {}, Sizes{{32, 8}, {16, 8}}, nullptr},
        {144, "Color Dreams 50282: one latch, 32 KiB PRG and 8 KiB CHR", latch(32 * K), latch(8 * K),
         Sizes{{64, 64}, {128, 128}}, nullptr},
        {145, "Sachen SA-72007: an 8 KiB CHR latch at $4100", {}, latch(8 * K), Sizes{{16, 16}}, nullptr},
        // The JV001 on D2-D7, as on 136.
        {147,
         "Sachen 3018 (JV001)",
         {32 * K, 3, 1, 0, 2, 0, 0, false},
         {8 * K, 3, 1, 0, 0, 0, 0, false},
         Sizes{{128, 128}, {64, 128}},
         nullptr},
        {148, "Tengen 800008: one latch, 32 KiB PRG and 8 KiB CHR", latch(32 * K), latch(8 * K),
         Sizes{{64, 64}, {32, 16}}, nullptr},
        {149, "Sachen SA-0036: an 8 KiB CHR latch", {}, latch(8 * K), Sizes{{32, 16}}, nullptr},
        // Select and data per register: R5 for 32 KiB PRG; R4 and R6 for an
        // 8 KiB CHR bank.
        {150,
         "Sachen SA-015",
         {32 * K, 2, 1, 0, 0, 0, 0, false},
         {8 * K, 4, 1, 0, 0, 0, 0, false},
         Sizes{{64, 64}, {128, 32}},
         nullptr},
        {152,
         "Mapper 152: a 16 KiB latch before the fixed last bank, 8 KiB CHR",
         {16 * K, 1, 1, 16 * K, 0, 0, 0, false},
         latch(8 * K),
         Sizes{{128, 128}, {32, 8}},
         nullptr},
        // $8008 reaches 16 KiB per write below each 256 KiB outer bank's fixed
        // last bank; on 512 KiB the outer bank is bit 0 of $8000-$8003, all
        // four (PPU A11-A10 pick which one counts). CHR is RAM.
        {153,
         "Bandai LZ93D50 with RAM",
         {16 * K, 1, 1, 16 * K, 0, 256 * K, 4, true, true},
         {},
         Sizes{{512, 0}, {128, 0}},
         nullptr},
        {154, "Namco 3453", kR6R7, {}, Sizes{{128, 128}, {64, 64}}, namco_chr_a16},
        {155, "MMC1A", kMmc1Prg, kMmc1Chr, Sizes{{128, 128}, {256, 0}}, nullptr},
        // $C010 reaches 16 KiB per write below the fixed last bank; eight
        // one-write CHR low bytes per 8 KiB, the eight high bytes once per
        // 256 KiB.
        {156,
         "Daou DIS23C01",
         {16 * K, 1, 1, 16 * K, 0, 0, 0, false},
         {1 * K, 1, 8, 0, 8, 256 * K, 8, false},
         Sizes{{128, 512}, {256, 256}},
         nullptr},
        {157,
         "Bandai Datach: a 16 KiB register, the last 16 KiB fixed",
         {16 * K, 1, 1, 16 * K, 0, 0, 0, false},
         {},
         Sizes{{256, 0}, {32, 0}},
         nullptr},
        {158,
         "Tengen RAMBO-1 (800037)",
         {8 * K, 2, 3, 8 * K, 0, 0, 0, false},
         kR0R1,
         Sizes{{256, 128}},
         nullptr},
        // Mapper 16's banking, and its floor.
        {159,
         "Bandai LZ93D50 with 24C01, or FCG-1/2",
         {16 * K, 1, 1, 16 * K, 2, 0, 0, false, false, 1},
         {1 * K, 1, 8, 0, 0, 0, 0, false},
         Sizes{{256, 128}},
         nullptr},
        // $5300 = 7 once; $5000 reaches 32 KiB per write, $5200 (PRG
        // A20-A19) once and again per 512 KiB. CHR is RAM.
        {162,
         "Waixing FS304",
         {32 * K, 1, 1, 0, 2, 512 * K, 1, false},
         {},
         Sizes{{2048, 0}, {1024, 0}},
         nullptr},
        // $5300 = $04 once; $5000 reaches 32 KiB per write, $5200 (PRG
        // A20-A19) per 512 KiB on the larger boards. CHR is RAM.
        {163,
         "Nanjing FC-001",
         {32 * K, 1, 1, 0, 1, 512 * K, 1, true},
         {},
         Sizes{{2048, 0}, {256, 0}},
         nullptr},
        // $5000 in BxROM mode reaches 32 KiB per write, $5100 (PRG A20-A19)
        // once and again per 512 KiB. CHR is RAM.
        {164,
         "Dongda PEC-9588",
         {32 * K, 1, 1, 0, 1, 512 * K, 1, false},
         {},
         Sizes{{2048, 0}, {512, 0}},
         nullptr},
        // $A001 = 0 (the FS005 can hide the outer registers), the extended
        // mode off and NROM-256 with 8 KiB PPU CHR mode once; the PRG base
        // reaches 32 KiB per write. CHR: the FK23C's CNROM latch gives A13-A14
        // and cannot be turned off without choosing CHR RAM on the SFC-12B,
        // so every 8 KiB bank is the CHR base and the latch.
        {168,
         "RacerMate: a 16 KiB PRG register, the last bank fixed",
         {16 * K, 1, 1, 16 * K, 0, 0, 0, false},
         {},
         Sizes{{64, 0}},
         nullptr},
        // The JV001 reversed; PRG not banked, so Mode and Invert are cleared
        // with the first CHR switch.
        {172, "Super Mega P-4070 (JV001)", {}, {8 * K, 3, 1, 0, 2, 0, 0, false}, Sizes{{32, 32}}, nullptr},
        // TXC's chip again: $4102, $4100 and $8000 per 8 KiB CHR bank, with
        // Increment cleared and Invert set once, and Invert written again
        // when CHR A14 changes, per 16 KiB. PRG is not banked.
        {173,
         "Idea-Tek ET-xx (TXC chip)",
         {},
         {8 * K, 3, 1, 0, 2, 16 * K, 1, false},
         Sizes{{32, 32}, {32, 16}, {16, 8}},
         nullptr},
        // NROM-256: the RAM control, extended mode, mode and CHR base (on
        // the FS005 also PRG A23-A25) once, then the PRG base per 32 KiB.
        {176,
         "8025 enhanced MMC3 in NROM modes",
         {32 * K, 1, 1, 0, 4, 0, 0, false},
         {8 * K, 2, 1, 0, 0, 0, 0, false},
         Sizes{{2048, 0}, {1024, 256}, {128, 8}},
         nullptr},
        {177, "Hengge BxROM: a 32 KiB latch", latch(32 * K), {}, Sizes{{1024, 0}, {64, 8}}, nullptr},
        // $4800 (NROM-256 mode) once; $4801 reaches 32 KiB per write, $4802
        // (PRG A24-A17) per 128 KiB, its first value among the setup writes.
        {178,
         "Waixing FS305",
         {32 * K, 1, 1, 0, 2, 128 * K, 1, false},
         {},
         Sizes{{2048, 0}, {128, 8}},
         nullptr},
        {180,
         "UNROM with the first 16 KiB fixed",
         {16 * K, 1, 1, 16 * K, 0, 0, 0, false},
         {},
         Sizes{{128, 0}, {32, 8}},
         nullptr},
        {183, "VRC4e with a PRG window at $6000", kVrcPrg, kVrcChr, Sizes{{256, 128}}, nullptr},
        // The chip-select value unknown (submapper 0): four probe writes,
        // each looked at before the next, then the value found with the
        // security diode bits set and again clear, each looked at too.
        {185,
         "CNROM with CHR chip selects: the enabling value found, then the diode bits",
         {},
         {8 * K, 1, 1, 0, 5, 0, 0, false, false, 5},
         Sizes{{32, 8}, {16, 8}},
         nullptr},
        {187,
         "Kasheng A98402 (MMC3 clone, NROM override)",
         {},
         kR0R1,
         Sizes{{256, 512}, {512, 256}, {32, 8}},
         nullptr,
         kasheng_a98402_prg},
        {184, "Sunsoft-1: one CHR register", {}, {}, Sizes{{32, 32}, {16, 16}}, sunsoft1_chr},
        {188,
         "Karaoke Studio: a 16 KiB latch, the last internal 16 KiB fixed",
         {16 * K, 1, 1, 16 * K, 0, 0, 0, false},
         {},
         Sizes{{128, 0}, {256, 0}},
         nullptr},
        // A one-write 32 KiB PRG latch at $4120; the MMC3's R0/R1 for CHR.
        {189, "TXC TW", latch(32 * K), kR0R1, Sizes{{128, 256}, {512, 128}}, nullptr},
        // One write per 16 KiB PRG bank, the first fixed; four 2 KiB CHR
        // registers of one write, 8 KiB a batch.
        {190,
         "Zemina (Magic Kid Googoo)",
         {16 * K, 1, 1, 16 * K, 0, 0, 0, false},
         {2 * K, 1, 4, 0, 0, 0, 0, false},
         Sizes{{256, 128}, {32, 8}},
         nullptr},
        {191, "MMC3 with 2 KiB CHR RAM on CHR A17", kR6R7, kR0R1, Sizes{{256, 128}, {512, 8}}, nullptr},
        {196, "MRCM (MMC3 clone, A0 from A1 or A2)", kR6R7, kR0R1, Sizes{{512, 256}, {128, 128}}, nullptr},
        // $6003 reaches 8 KiB per write below the three fixed last banks; the
        // three CHR registers 8 KiB per batch.
        {193,
         "NTDEC TC-112",
         {8 * K, 1, 1, 24 * K, 0, 0, 0, false},
         {8 * K, 3, 1, 0, 0, 0, 0, false},
         Sizes{{128, 256}, {32, 8}},
         nullptr},
        {198, "MMC3 over a 512 KiB and a 128 KiB chip (CHR RAM)", kR6R7, {}, Sizes{{640, 0}}, nullptr},
        {199, "Waixing FS309 (MMC3, CHR RAM)", kR6R7, {}, Sizes{{1024, 0}, {256, 0}}, nullptr},
        // The MMC3's R6/R7 for PRG; CHR on submapper 0's wiring: one 4 KiB
        // and two 2 KiB registers, 8 KiB for six writes.
        {197,
         "MMC3 clone, 2/4 KiB CHR banks",
         kR6R7,
         {8 * K, 6, 1, 0, 0, 0, 0, false},
         Sizes{{512, 512}, {128, 64}},
         nullptr},
        {205, "BMC-JC-016-2: an MMC3 in three blocks", {}, {}, Sizes{{512, 512}}, jc016_chr, jc016_prg},
        {207,
         "Taito X1-005, CHR A17 on the nametables",
         {8 * K, 1, 3, 8 * K, 0, 0, 0, false},
         {8 * K, 6, 1, 0, 0, 0, 0, false},
         Sizes{{256, 128}, {128, 32}},
         nullptr},
        // One 32 KiB PRG register (submapper 0's; submapper 1's R6 costs a
        // select and a data write); the MMC3's R0/R1 for CHR.
        {208, "Gouder 208: a 32 KiB PRG register and an MMC3's CHR", latch(32 * K), kR0R1, Sizes{{128, 256}},
         nullptr},
        {206, "Namco 108", kR6R7, kR0R1, Sizes{{128, 64}}, nullptr},
        {209, "J.Y. Company ASIC", kJyPrg, kJyChr, Sizes{{2048, 8}, {128, 1024}}, nullptr},
        {211, "J.Y. Company ASIC", kJyPrg, kJyChr, Sizes{{512, 512}}, nullptr},
        // One write per register: three 8 KiB PRG windows below the fixed
        // last bank; eight 1 KiB CHR registers.
        {210,
         "Namco 175/340: one-write registers",
         {8 * K, 1, 3, 8 * K, 0, 0, 0, false},
         {1 * K, 1, 8, 0, 0, 0, 0, false},
         Sizes{{512, 128}, {128, 256}},
         nullptr},
        // The address of one write latches PRG and CHR together.
        {212, "Super HiK 300-in-1: an address latch", latch(32 * K), latch(8 * K), Sizes{{128, 64}, {16, 8}},
         nullptr},
        // $5007 (no scrambling) and $5001 once; $5000's NROM-256 mode reaches
        // 32 KiB per write, $5001 again per 256 KiB. CHR: the MMC3's R0/R1,
        // $5001 per 256 KiB.
        {215,
         "Sugar Softec 8237: NROM mode and MMC3 CHR",
         {32 * K, 1, 1, 0, 2, 256 * K, 1, false},
         {2 * K, 2, 2, 0, 1, 256 * K, 1, false},
         Sizes{{1024, 1024}, {128, 256}},
         nullptr},
        // GNROM mode: the six outer registers once; $5003 reaches 32 KiB per
        // write within 128 KiB, $5000 changes per 128 KiB (and $5001 once
        // more at 1 MiB, one sector left out). CHR: $5002 reaches 8 KiB per
        // write within 128 KiB, $5000 per 128 KiB; CHR bank 0 can be the
        // one the PRG dump left.
        {224,
         "AA6023 in GNROM mode",
         {32 * K, 1, 1, 0, 5, 128 * K, 1, false},
         {8 * K, 1, 1, 0, 0, 128 * K, 1, false},
         Sizes{{2048, 8}, {128, 1024}},
         nullptr},
        // The address of one write picks the 32 KiB bank in NROM-256 mode.
        {225, "Mapper 225 multicart: an address latch", latch(32 * K), latch(8 * K),
         Sizes{{2048, 1024}, {32, 8}}, nullptr},
        // $8000 reaches 32 KiB per write; $8001 (bank bit 6) once and per
        // 1 MiB.
        {226,
         "Mapper 226 multicart",
         {32 * K, 1, 1, 0, 1, 1024 * K, 1, false},
         {},
         Sizes{{2048, 0}, {256, 0}},
         nullptr},
        {227,
         "Mapper 227 multicart: an address latch",
         latch(32 * K),
         {},
         Sizes{{1024, 0}, {64, 8}},
         nullptr},
        // One write per 32 KiB PRG and 8 KiB CHR bank: the address holds
        // the PRG bank and the chip, the CHR bank's high bits, the data its
        // low bits.
        // One write per 16 KiB PRG (the 32 KiB of bank 0 for one) and per
        // 8 KiB CHR.
        {229,
         "BMC 31-in-1: an address latch",
         {16 * K, 1, 1, 16 * K, 0, 0, 0, false},
         latch(8 * K),
         Sizes{{512, 256}, {32, 8}},
         nullptr},
        // The MMC3 mode once, the outer bank's two bits once and per 128 KiB;
        // inside, an MMC3's R6/R7 below the outer bank's fixed last 16 KiB
        // and R0/R1 for CHR.
        {219,
         "Kasheng A9461: an MMC3 in 128 KiB outer banks",
         {8 * K, 2, 2, 16 * K, 3, 128 * K, 2, false, true},
         {2 * K, 2, 2, 0, 3, 128 * K, 2, false},
         Sizes{{512, 512}, {128, 128}},
         nullptr},
        {228, "Action 52: an address and data latch", latch(32 * K), latch(8 * K),
         Sizes{{1536, 512}, {256, 128}}, nullptr},
        {235,
         "Golden Game multicart: an address latch",
         latch(32 * K),
         {},
         Sizes{{2048, 0}, {1024, 0}},
         nullptr},
        // The vector reads force PRG A17 in $E000-$FFFF, which leaves three
        // 8 KiB windows of one write each; four 2 KiB CHR registers of one
        // write make 8 KiB a batch.
        // An MMC3's R6/R7 below each 512 KiB half's fixed last 16 KiB; the
        // half is R0 and R1 (PRG A19), set per half on the 1 MiB board.
        {245,
         "Waixing F003: an MMC3 with PRG A19 on CHR A11",
         {8 * K, 2, 2, 16 * K, 0, 512 * K, 4, true, true},
         {},
         Sizes{{1024, 0}, {512, 0}, {128, 0}},
         nullptr},
        // The MMC3's R6/R7 and R0/R1 once the pattern is 0.
        {249,
         "Waixing T9552: an MMC3 with reordered lines",
         {8 * K, 2, 2, 16 * K, 1, 0, 0, false},
         kR0R1,
         Sizes{{256, 256}, {128, 128}},
         nullptr},
        {246,
         "G0151-1",
         {8 * K, 1, 3, 0, 0, 0, 0, false},
         {2 * K, 1, 4, 0, 0, 0, 0, false},
         Sizes{{512, 512}, {128, 64}},
         nullptr},
        {241, "BxROM with WRAM: a 32 KiB latch", latch(32 * K), {}, Sizes{{2048, 0}, {64, 8}}, nullptr},
        // The block ($8000) once per 64 KiB, then the page ($C000) reaches
        // 16 KiB per write below each block's fixed last page.
        {232,
         "BF9096: 16 KiB pages in 64 KiB blocks",
         {16 * K, 1, 1, 16 * K, 1, 64 * K, 1, false, true},
         {},
         Sizes{{256, 0}, {32, 0}},
         nullptr},
        {242, "Mapper 242: an address latch", latch(32 * K), {}, Sizes{{512, 0}, {32, 0}}, nullptr},
        // Select and data per register: R5 for 32 KiB PRG; R2, R4 and R6
        // hold the 8 KiB CHR bank's bits.
        {243,
         "Sachen SA-020A",
         {32 * K, 2, 1, 0, 0, 0, 0, false},
         {8 * K, 6, 1, 0, 0, 0, 0, false},
         Sizes{{128, 128}},
         nullptr},
        // The inner bank reaches 32 KiB per write in NROM-256 mode; the outer
        // register once and again per 128 KiB. CHR is RAM.
        {221,
         "NTDEC N625092: address latches",
         {32 * K, 1, 1, 0, 1, 128 * K, 1, false},
         {},
         Sizes{{2048, 0}, {128, 0}},
         nullptr},
        // One register holds the 32 KiB PRG and the 8 KiB CHR bank.
        {240, "Mapper 240: one latch, 32 KiB PRG and 8 KiB CHR", latch(32 * K), latch(8 * K),
         Sizes{{512, 128}, {128, 32}}, nullptr},
        // The AA6023 as on 224, its registers at $6000 or at $5000 by wiring,
        // which a dump cannot tell: every register write goes to both, after
        // $A001 = 0 (at $6000 the registers sit on the save RAM).
        // An MMC3 on the address bus: the same writes as on the MMC3.
        {250, "Nitra: an MMC3 on the address bus", kR6R7, kR0R1, Sizes{{512, 256}, {128, 128}}, nullptr},
        // As the MMC3, its select and data writes at $8000 and $9000.
        {263, "KOF97: the MMC3 with A12 as its A0", kR6R7, kR0R1, Sizes{{256, 128}, {128, 256}}, nullptr},
        // $8400 (32 KiB mode) once, then $8000 reaches 32 KiB per write; the
        // four 2 KiB CHR registers of each 8 KiB in one batch.
        {264,
         "YOKO: 32 KiB PRG, four 2 KiB CHR banks",
         {32 * K, 1, 1, 0, 1, 0, 0, false},
         {8 * K, 4, 1, 0, 0, 0, 0, false},
         Sizes{{128, 512}, {256, 256}},
         nullptr},
        {268,
         "AA6023 in GNROM mode, both wirings",
         {32 * K, 2, 1, 0, 11, 128 * K, 2, false},
         {8 * K, 2, 1, 0, 0, 128 * K, 2, false},
         Sizes{{2048, 8}, {128, 1024}, {32768, 0}},
         nullptr},
        // $800B reaches 16 KiB per write below the fixed last bank; the four
        // 2 KiB CHR registers of each 8 KiB in one batch.
        {284,
         "DripGame: 16 KiB PRG, four 2 KiB CHR banks",
         {16 * K, 1, 1, 16 * K, 0, 0, 0, false},
         {8 * K, 4, 1, 0, 0, 0, 0, false},
         Sizes{{256, 32}, {32, 8}},
         nullptr},
        // $6000 (NROM-256) once, then $6001 reaches 32 KiB per write.
        {289,
         "BMC-60311C: 32 KiB per write",
         {32 * K, 1, 1, 0, 1, 0, 0, false},
         {},
         Sizes{{2048, 0}, {512, 0}},
         nullptr},
        // The address of one write picks the 32 KiB PRG or the 8 KiB CHR bank.
        {290, "BMC-NTD-03: an address latch", latch(32 * K), latch(8 * K), Sizes{{512, 256}, {64, 32}},
         nullptr},
        // The VRC4b's registers, as on mapper 25.
        {298, "TF1201: a VRC4b clone", kVrcPrg, kVrcChr, Sizes{{128, 128}, {256, 512}}, nullptr},
        // The address latch reaches 16 KiB at $8000 per write.
        {301,
         "BMC-8157: an address latch",
         {16 * K, 1, 1, 0, 0, 0, 0, false},
         {},
         Sizes{{1024, 0}, {512, 0}},
         nullptr},
        // Each 16 KiB bank takes its latch and its commit; bank 2 is fixed.
        {303,
         "Kaiser KS7017: latch and commit",
         {16 * K, 2, 1, 16 * K, 0, 0, 0, false},
         {},
         Sizes{{128, 0}},
         nullptr},
        // 32 KiB fixed at $8000; $4027 picks the 8 KiB at $6000.
        {304,
         "09-034A: 8 KiB banks at $6000",
         {8 * K, 1, 1, 32 * K, 0, 0, 0, false},
         {},
         Sizes{{48, 8}},
         nullptr},
        // The first 32 KiB fixed at $8000; the four 2 KiB windows at $6000
        // reach 8 KiB per batch.
        {305,
         "Kaiser KS7031: 2 KiB windows at $6000",
         {8 * K, 4, 1, 32 * K, 0, 0, 0, false},
         {},
         Sizes{{128, 0}, {512, 0}},
         nullptr},
        // The address latch reaches 8 KiB at $6000 per write; 32 KiB fixed.
        {306,
         "Kaiser KS7016: 8 KiB at $6000",
         {8 * K, 1, 1, 32 * K, 0, 0, 0, false},
         {},
         Sizes{{128, 0}},
         nullptr},
        // 8 KiB per write at $8000 below the three fixed banks.
        {309, "LH51: 8 KiB at $8000", {8 * K, 1, 1, 24 * K, 0, 0, 0, false}, {}, Sizes{{128, 0}}, nullptr},
        // 16 KiB per write below the fixed bank 7.
        {312,
         "Kaiser KS7013B: 16 KiB per write",
         {16 * K, 1, 1, 16 * K, 0, 0, 0, false},
         {},
         Sizes{{128, 0}},
         nullptr},
        // $5000 (NROM mode) once, then $5001 reaches 32 KiB per write. CHR:
        // $5000 reaches 8 KiB per write within the 32 KiB of $5002, which is
        // set first and again per 32 KiB.
        {314,
         "BMC-64in1NoRepeat",
         {32 * K, 1, 1, 0, 1, 0, 0, false},
         {8 * K, 1, 1, 0, 1, 32 * K, 1, false},
         Sizes{{2048, 0}, {128, 512}},
         nullptr},
        // One latch: one write per 32 KiB of PRG and per 8 KiB of CHR.
        {299, "BMC-11160: one data latch", latch(32 * K), latch(8 * K), Sizes{{128, 128}, {32, 8}}, nullptr},
        // 16 KiB mode: the latch reaches 16 KiB per write, its outer bank
        // bits with it; each outer 128 KiB's last bank is fixed.
        {285,
         "A65AS / JY-066: 16 KiB banks in an outer 128 KiB",
         {16 * K, 1, 1, 16 * K, 0, 128 * K, 0, false, true},
         {},
         Sizes{{512, 0}, {32, 0}},
         nullptr},
        // One-write registers at $6004 (32 KiB PRG) and $6000 (8 KiB CHR).
        {319, "HP-898F multicart", latch(32 * K), latch(8 * K), Sizes{{128, 64}, {16, 8}}, nullptr},
        // $A001 once, then $6000 reaches 32 KiB per write; CHR through R0/R1.
        {334,
         "5/20-in-1: a 32 KiB register beside an MMC3",
         {32 * K, 1, 1, 0, 1, 0, 0, false},
         kR0R1,
         Sizes{{128, 128}, {32, 256}},
         nullptr},
        // One write per 32 KiB bank.
        {346, "Kaiser KS7012: two 32 KiB banks", latch(32 * K), {}, Sizes{{64, 0}}, nullptr},
        // Both outer registers first and again per 128 KiB, the inner one
        // per 16 KiB; each outer 128 KiB's last bank is fixed.
        {400,
         "8-BIT XMAS: UNROM in two outer 128 KiB banks",
         {16 * K, 1, 1, 16 * K, 2, 128 * K, 2, false, true},
         {},
         Sizes{{2048, 0}, {32, 0}},
         nullptr},
        // 0353: the latch reaches 8 KiB per write at $6000, the last 32 KiB
        // fixed.
        {415, "0353: 8 KiB at $6000 below a fixed 32 KiB", {8 * K, 1, 1, 32 * K, 0, 0, 0, false}, {},
         Sizes{{128, 0}, {64, 0}}, nullptr},
        // Three 8 KiB PRG registers and eight 1 KiB CHR registers, all of a
        // kind per batch; the last 8 KiB fixed.
        {417, "Fine Studio: three PRG and eight CHR registers", {8 * K, 1, 3, 8 * K, 0, 0, 0, false},
         {1 * K, 1, 8, 0, 0, 0, 0, false}, Sizes{{128, 128}, {32, 8}}, nullptr},
        // The address latch reaches 32 KiB per write in its NROM-256 mode.
        {380, "970630C: an address latch", latch(32 * K), {}, Sizes{{512, 0}, {32, 0}}, nullptr},
        // $9000's 32 KiB mode once, then $8000 reaches 32 KiB per write.
        // CHR: $A000 reaches 8 KiB per write within $9000's 32 KiB, which
        // is set first and again per 32 KiB.
        {389,
         "Caltron 9-in-1: three address latches",
         {32 * K, 1, 1, 0, 1, 0, 0, false},
         {8 * K, 1, 1, 0, 1, 32 * K, 1, false},
         Sizes{{512, 256}, {32, 8}},
         nullptr},
        // The outer register first and again per 128 KiB, beside the inner
        // one; each outer 128 KiB's last bank is fixed.
        {396,
         "BMC-830752C: UNROM in an outer 128 KiB",
         {16 * K, 1, 1, 16 * K, 1, 128 * K, 1, false, true},
         {},
         Sizes{{1024, 0}, {32, 0}},
         nullptr},
        // The outer registers' NROM mode: $6002 reaches 32 KiB per write,
        // $6000 8 KiB of CHR, after $A001 = $80 (and $6002's mode for CHR).
        {412,
         "MMC3 plus NROM: NROM mode from the outer registers",
         {32 * K, 1, 1, 0, 1, 0, 0, false},
         {8 * K, 1, 1, 0, 2, 0, 0, false},
         Sizes{{512, 512}, {128, 32}},
         nullptr},
        // $6000 reaches 32 KiB per write. CHR: $6001 reaches 8 KiB per
        // write; $6000 bit 6 (CHR A16) first and again per 64 KiB.
        {332,
         "BMC-WS multicart",
         latch(32 * K),
         {8 * K, 1, 1, 0, 1, 64 * K, 1, false},
         Sizes{{256, 128}, {128, 64}},
         nullptr},
        // NROM-256 mode: $A001, $6003, $6001, $6000 and the R6 select once,
        // R6 reaches 32 KiB per write, $6000 again per 256 KiB. CHR: $A001,
        // $6003 (8 KiB mode) and $6000 once, $6002 reaches 8 KiB per write,
        // $6000 again per 128 KiB.
        {422,
         "TEC9719: NROM-256 and 8 KiB CHR modes",
         {32 * K, 1, 1, 0, 5, 256 * K, 1, false},
         {8 * K, 1, 1, 0, 3, 128 * K, 1, false},
         Sizes{{{512, 512}, {2048, 0}}},
         nullptr},
        // $8000 reaches 16 KiB per write; the main ROM's last bank is fixed.
        {515,
         "Family Noraebang: 16 KiB banks of two ROMs",
         {16 * K, 1, 1, 16 * K, 0, 0, 0, false},
         {},
         Sizes{{1536, 0}, {1024, 0}},
         nullptr},
        // Each 128 KiB is an MMC3 board of its own: the outer write (A4 set)
        // once per 128 KiB, R6/R7 below its fixed last 16 KiB. CHR: R0/R1,
        // the outer write per 128 KiB.
        {516,
         "Cocoma Pack: MMC3 in 128 KiB outer banks",
         {8 * K, 2, 2, 16 * K, 1, 128 * K, 1, false, true},
         {2 * K, 2, 2, 0, 1, 128 * K, 1, false},
         Sizes{{512, 512}, {64, 32}},
         nullptr},
        // The address and the data of one write latch PRG and CHR together.
        {519, "EH8813A multicart: address and data latched", latch(32 * K), latch(8 * K),
         Sizes{{1024, 1024}, {64, 32}}, nullptr},
        // As 178 for PRG; $4803 reaches 8 KiB of CHR per write.
        {551,
         "Jncota board: the 178 chipset with CHR ROM",
         {32 * K, 1, 1, 0, 2, 128 * K, 1, false},
         latch(8 * K),
         Sizes{{128, 128}, {1024, 256}},
         nullptr},
        // As 422.
        {534,
         "ING-022: NROM-256 and 8 KiB CHR modes",
         {32 * K, 1, 1, 0, 5, 256 * K, 1, false},
         {8 * K, 1, 1, 0, 3, 128 * K, 1, false},
         Sizes{{{1024, 0}, {512, 512}}},
         nullptr},
        // $5300 = $07 and $5100 (PRG A20-A19) once with the first bank,
        // $5000 32 KiB per write, $5100 again per 512 KiB. CHR is RAM.
        {558,
         "YC-03-09 (mapper 558)",
         {32 * K, 1, 1, 0, 2, 512 * K, 1, false},
         {},
         Sizes{{2048, 0}, {256, 0}},
         nullptr},
        // The 60-1064-16L: banks 13-15 fixed; one write shows two banks, at
        // $8000 and at $6000. CHR is RAM.
        {538, "60-1064-16L: two 8 KiB banks per write", {16 * K, 1, 1, 24 * K, 0, 0, 0, false}, {},
         Sizes{{128, 0}}, nullptr},
        // DREAMTECH01: a write per 16 KiB bank of the main chip; the second
        // chip is fixed at $C000.
        {521, "DREAMTECH01: 16 KiB banks and a fixed chip", {16 * K, 1, 1, 16 * K, 0, 0, 0, false}, {},
         Sizes{{144, 0}, {272, 0}}, nullptr},
        // BJ-56: four 8 KiB PRG and eight 1 KiB CHR registers of one write,
        // all of a window in one batch.
        {526, "BJ-56: 8 KiB PRG and 1 KiB CHR registers", {8 * K, 1, 4, 0, 0, 0, 0, false},
         {1 * K, 1, 8, 0, 0, 0, 0, false}, Sizes{{128, 128}, {32, 8}}, nullptr},
        // LittleCom 160-in-1: the address latch reaches 32 KiB per write.
        {541, "LittleCom 160-in-1: address latch", latch(32 * K), {}, Sizes{{1024, 0}, {64, 0}}, nullptr},
        // KS7021A: a write per 16 KiB at $8000 ($C000 is not documented);
        // eight 1 KiB CHR registers of one write, 8 KiB a batch.
        {525, "KS7021A: 16 KiB PRG and 1 KiB CHR registers", {16 * K, 1, 1, 0, 0, 0, 0, false},
         {1 * K, 1, 8, 0, 0, 0, 0, false}, Sizes{{128, 128}, {32, 8}}, nullptr},
        // LH53: a write per 8 KiB at $6000; banks 12 and 15 whole in the
        // fixed 32 KiB, 13 and 14 partly under work RAM.
        {535, "LH53: 8 KiB at $6000 beside a fixed 32 KiB", {8 * K, 1, 1, 16 * K, 0, 0, 0, false}, {},
         Sizes{{128, 0}}, nullptr},
        // The Kid Icarus conversion: a write per 8 KiB at $A000; only bank
        // 15's window is free of work RAM.
        {539, "Kid Icarus conversion: 8 KiB at $A000", {8 * K, 1, 1, 8 * K, 0, 0, 0, false}, {},
         Sizes{{128, 0}}, nullptr},
        // Sachen 3013: no registers.
        {553, "Sachen 3013: no registers", {}, {}, Sizes{{16, 8}}, nullptr},
        // The mode and the upper bank bits once, the lower bits 32 KiB of PRG
        // or 8 KiB of CHR per write; the upper bits again per 256 banks.
        {682,
         "Rainbow: one-write lower bank bits",
         {32 * K, 1, 1, 0, 2, 8192 * K, 1, false},
         {8 * K, 1, 1, 0, 2, 2048 * K, 1, false},
         Sizes{{512, 1024}, {1024, 0}, {128, 4096}},
         nullptr},
    };
    return boards;
}

const BoardFloor* board_floor(int mapper)
{
    for (const BoardFloor& board : board_floors())
        if (board.mapper == mapper)
            return &board;
    return nullptr;
}

bool within_floor(const Traffic& sent, const Traffic& floor)
{
    return sent.sectors * 100 <= floor.sectors * (100 + kFloorMarginPercent) &&
           sent.batches * 100 <= floor.batches * (100 + kFloorMarginPercent);
}

std::vector<int> shipped_mappers()
{
    std::vector<int> mappers;
    const QRegularExpression name("^(\\d+)\\.nut$");
    for (const QString& file : QDir(KESTREL_MAPPER_DIR).entryList({"*.nut"}, QDir::Files)) {
        const auto match = name.match(file);
        if (match.hasMatch())
            mappers.push_back(match.captured(1).toInt());
    }
    std::sort(mappers.begin(), mappers.end());
    return mappers;
}

Measured measure_dump(int mapper, int prg_kib, int chr_kib)
{
    Measured measured;
    kestrel_test::SimulatedDevice device;
    const std::string cart =
        device.make_cart({"--mapper", std::to_string(mapper), "--prg", std::to_string(prg_kib) + "K", "--chr",
                          std::to_string(chr_kib) + "K", "--seed", "7"});
    if (cart.empty() || !device.mount(cart)) {
        measured.error = device.error();
        return measured;
    }
    const int64_t batches = device.stat("batches");
    const int64_t sectors = device.stat("sectors/0E05");
    const JobResult result =
        run_job({JobKind::DumpRom, mapper, device.folder() + "/dump.nes", prg_kib * K, chr_kib * K});
    if (!result.ok) {
        measured.error = result.log;
        return measured;
    }
    // The job's initialisation command is a batch of its own.
    measured.sent = {std::max<int64_t>(0, device.stat("sectors/0E05")) - std::max<int64_t>(0, sectors),
                     device.stat("batches") - batches - 1};
    return measured;
}

}  // namespace mapper_test
