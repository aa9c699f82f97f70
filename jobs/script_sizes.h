// The sizes a mapper script's board comes in, as the script declares them in
// its root table (SIZES, docs/mapper-scripts.md). They are read by running
// the script's top level in a machine without natives, so that a job asking
// for a size the board cannot have is refused before any device command,
// and the window can offer only the sizes there are.
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// One board of the script: a job fits it when its PRG size, CHR size (0 for
// CHR RAM) and, for a RAM job, its RAM size are all in the lists. A board
// that names submappers fits only jobs of those submappers; one that names
// none fits every submapper.
struct BoardSizes {
    std::vector<int32_t> prg;
    std::vector<int32_t> chr;
    std::vector<int32_t> ram;
    std::vector<int32_t> submappers;
    bool fitsSubmapper(int32_t submapper) const;
};

// Why the sizes of a script could not be read.
enum class SizesProblem {
    None,
    NoScript,        // the file is not there
    DoesNotLoad,     // it does not compile, or its top level raised an error
    TimedOut,        // its top level ran on
    BadDeclaration,  // SIZES is there but not a table of size lists
};

struct ScriptSizes {
    SizesProblem problem = SizesProblem::None;
    // False for a script that declares nothing: such a script is asked for
    // any size and checks (or not) on its own.
    bool declared = false;
    std::vector<BoardSizes> boards;
    // The script's BOARD text, when it has one.
    QString board;

    bool acceptsRom(int32_t prg, int32_t chr, int32_t submapper = 0) const;
    bool acceptsRam(int32_t ram, int32_t submapper = 0) const;
    // Ascending and without repeats, over the boards of the submapper.
    std::vector<int32_t> prgSizes(int32_t submapper = 0) const;
    // The CHR sizes of the boards that have this PRG size (every board of
    // the submapper when prg is 0).
    std::vector<int32_t> chrSizes(int32_t prg, int32_t submapper = 0) const;
    std::vector<int32_t> ramSizes(int32_t submapper = 0) const;
};

// Runs the script's top level and reads its SIZES. False, with the reason
// in one line, when the script does not load, its top level fails or runs
// on for long, or SIZES is there but not a table (or array of tables) of
// size lists. A script without SIZES reads as undeclared, which is no error.
// The top level sees SUBMAPPER as a job's does.
bool read_script_sizes(const QString& scriptPath, ScriptSizes& sizes, QString& reason, int32_t submapper = 0);

// The one line that refuses a dump's sizes, naming the sizes the script
// takes; empty when they fit (or nothing is declared).
QString dump_size_refusal(const ScriptSizes& sizes, int32_t mapper, int32_t prg, int32_t chr,
                          int32_t submapper = 0);
// The same for a RAM job's size.
QString ram_size_refusal(const ScriptSizes& sizes, int32_t mapper, int32_t ram, int32_t submapper = 0);

// A size as the refusals write it: "none" for 0, else bytes, KiB or MiB,
// whichever is the largest unit the size is a whole number of.
QString size_text(int32_t bytes);
