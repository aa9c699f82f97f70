// Size checks for the entry points: the sizes a board comes in, and the
// refusal of any other in one line that names them.

// Throws unless `size` is one of `allowed`; `board` starts the text.
function require_size_of(board, what, size, allowed)
{
    foreach (ok in allowed)
        if (size == ok)
            return;
    local text = "";
    foreach (ok in allowed)
        text += (text == "" ? "" : ", ") + (ok / 1024) + " KiB";
    throw board + " " + what + " is " + text + "; " + size + " bytes was asked for";
}

// The same, named by the script's BOARD, or by SIZE_NAME in a script that
// gives one: a script without BOARD names its board only in its own
// refusals, and Kestrel's refusal before the job says only the mapper.
function require_size(what, size, allowed)
{
    require_size_of("SIZE_NAME" in getroottable() ? SIZE_NAME : BOARD, what, size, allowed);
}

// Sizes from `smallest` up to `largest`, doubling.
function sizes(smallest, largest)
{
    local list = [];
    for (local size = smallest; size <= largest; size *= 2)
        list.push(size);
    return list;
}
