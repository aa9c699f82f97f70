// A save file that a RAM write sends should be the size of the RAM it
// replaces: a file of another size is most likely not a save of this
// cartridge (a ROM image, the save of another game). Both front ends keep
// one rule: the window asks before it writes such a file, kestrel-cli
// refuses it without --force, and an empty file is never written.
#pragma once

#include <QString>

#include <cstdint>

struct SaveFileFit {
    enum class Size {
        Fits,  // the RAM's size, or no regular file (the input checks say why)
        Larger,
        Shorter,
        Empty,
    };
    Size size = Size::Fits;
    int64_t fileBytes = 0;
    int32_t ramBytes = 0;

    bool otherSize() const { return size == Size::Larger || size == Size::Shorter; }
};

SaveFileFit saveFileFit(const QString& file, int32_t ramSize);

// The window's question before a file of another size is written; empty
// when the file fits.
QString saveSizeQuestion(const SaveFileFit& fit, const QString& file);

// Why an empty file is not written.
QString emptySaveLine(const QString& file);
