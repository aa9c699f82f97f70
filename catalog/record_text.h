// Catalogue texts as display strings. localTitle is GBK whatever the
// system's locale, so it is decoded as GBK explicitly; the other texts are
// UTF-8, except a few old English titles that carry GBK characters.
#pragma once

#include "cartridge_record.h"

#include <QString>

QString localTitleText(const CartridgeRecord& record);

// UTF-8 when the bytes are valid UTF-8, GBK otherwise.
QString catalogueText(const char* bytes);
