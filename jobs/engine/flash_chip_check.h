// The chip check that flash scripts call before they erase (prg_chip,
// chr_chip): the chip is named on the console, an image that it cannot hold
// is refused while the cartridge is still as it was, and an image smaller
// than the chip is repeated to the chip's end.
#pragma once

#include "jobs/engine/job_state.h"

#include <cstdint>

enum class ChipRefusal {
    None,
    // The image does not fit the chip, or not a whole number of times.
    DoesNotFit,
    // The chip did not identify itself, and the job does not allow that
    // (flashUnknownChip): the user may confirm and flash again.
    UnknownChip,
};

struct ChipVerdict {
    ChipRefusal refusal = ChipRefusal::None;
    // Accepted: the bytes of the area now, repeated to the chip's end.
    int32_t bytes = 0;
};

// Names the chip that answered `maker` and `device`, and refuses (with the
// reason said) an image larger than the chip, or a chip it does not know
// unless the job has flashUnknownChip. Else repeats the image's area to the
// bytes of the chip that the board reaches (at most `boardBytes`) and makes
// that the area's size in `job`.
ChipVerdict accept_flash_chip(JobState& job, FlashSide side, int maker, int device, int64_t boardBytes);
