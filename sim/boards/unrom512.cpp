// UNROM 512 (mapper 30) with mask ROM or a flash chip nobody rewrites. The
// header says which build's decoding: NES 2.0 submappers 1, 3 and 4 are the
// self-flashable build's (no bus conflicts, latch at $C000-$FFFF only),
// submapper 2 the original's; submapper 0 (and any iNES 1.0 header) is the
// self-flashable build when the battery bit is set. Submapper 3 takes its
// mirroring from latch bit 7 instead of the pads. See unrom512_board.h.
#include "board_registry.h"
#include "unrom512_board.h"

namespace sim {

namespace {

class Unrom512 : public Unrom512Board<CartBoard> {
public:
    explicit Unrom512(const CartImage& image) : Unrom512Board(image, self_flashable_decoding(image), 0) {}

private:
    static bool self_flashable_decoding(const CartImage& image)
    {
        switch (image.submapper) {
        case 1:
        case 3:
        case 4:
            return true;
        case 2:
            return false;
        default:
            return image.battery;
        }
    }
};

std::unique_ptr<Board> make_unrom512(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Unrom512>(image);
}

const BoardRegistration kUnrom512{"unrom512", &make_unrom512, {30}, {512 * kKiB, 32 * kKiB}};

}  // namespace

}  // namespace sim
