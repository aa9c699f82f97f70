// UNROM 512 (mapper 30) with mask ROM or a flash chip nobody rewrites: the
// battery bit of the header picks the self-flashable build's decoding (no
// bus conflicts, latch at $C000-$FFFF only), as the board's documentation
// asks of images of its submapper 0. See unrom512_board.h.
#include "board_registry.h"
#include "unrom512_board.h"

namespace sim {

namespace {

class Unrom512 : public Unrom512Board<CartBoard> {
public:
    explicit Unrom512(const CartImage& image) : Unrom512Board(image, image.battery, 0) {}
};

std::unique_ptr<Board> make_unrom512(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Unrom512>(image);
}

const BoardRegistration kUnrom512{"unrom512", &make_unrom512, {30}};

}  // namespace

}  // namespace sim
