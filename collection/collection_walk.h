// The .nes images of a user's collection: files named on the command line,
// folders walked recursively, and the .nes entries of .zip archives (in
// folders or inside other archives), read through libzip. Images are handed
// over one at a time in a buffer that is reused, so that memory does not grow
// with the collection.
//
// Paths are the bytes they came in and are never decoded: collections carry
// names in Latin-1 or GBK, and such a name must reach the file system as it
// is.
#pragma once

#include "catalog/ines_row.h"

#include <cstdint>
#include <cstddef>
#include <string>
#include <vector>

struct FoundImage {
    std::string where;                    // for messages: the path, or "archive.zip:entry.nes"
    std::string name;                     // the file or entry name, whose stem can serve as the title
    const std::uint8_t* bytes = nullptr;  // the whole image, header included
    InesLayout layout;
    bool inArchive = false;
};

class CollectionVisitor {
public:
    virtual ~CollectionVisitor() = default;
    // Before a file or an archive entry is read, for a progress display.
    virtual void reading(const std::string& where) { (void)where; }
    // An image whose header parseInesHeader accepted. The bytes are valid
    // only during the call.
    virtual void image(const FoundImage& image) = 0;
    // A file, archive or entry that cannot be read or is not an image that
    // can stand in a catalogue; the reason is one line fit to show.
    virtual void skipped(const std::string& where, const std::string& reason) = 0;
    // A file in a folder, or an entry in an archive, that is neither .nes
    // nor .zip (a read-me, a save, a picture), or is a Mac's metadata of one
    // ("._NAME", "__MACOSX/"): left alone without a word.
    virtual void ignored(const std::string& where) { (void)where; }
    // An archive that was opened.
    virtual void archive(const std::string& where) { (void)where; }
};

// Archives inside archives are followed this deep; deeper ones are skipped.
constexpr int maxNestedArchives = 3;
// An archive inside an archive is read into memory up to this size; no
// image is larger than 16 MiB, so a larger one is no collection of games.
constexpr std::size_t maxNestedArchiveBytes = std::size_t{64} << 20;

// Walks each path in order. A folder is walked in name order (byte order,
// so that messages come in the same order on every run); a link to a folder
// met on the way is skipped rather than followed, so that a link back up
// cannot loop. A path named here that ends in ".zip" is read as an archive,
// any other file as an iNES image, whatever its name.
void walkCollection(const std::vector<std::string>& paths, CollectionVisitor& visitor);
