// What is read of a firmware image before it is written: its blocks against
// its table and the version text found in it. The input is the image's
// first bytes, the rest of its 49152 zero; the table is the input's last
// 96 bytes when it is long enough, so both agreeing and differing tables
// are reached.
#include "memory_file.h"

#include "device/firmware_image_check.h"
#include "device/firmware_update.h"

#include <algorithm>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<uint8_t> bytes(kFirmwareImageSize, 0);
    std::memcpy(bytes.data(), data, std::min<size_t>(size, kFirmwareImageSize));
    std::vector<uint8_t> table(kFirmwareChecksumTableSize, 0);
    if (size >= kFirmwareChecksumTableSize)
        std::memcpy(table.data(), data + size - kFirmwareChecksumTableSize, kFirmwareChecksumTableSize);
    const FirmwareImage image = firmware_image_from(bytes, table);

    const FirmwareTableCheck check = check_firmware_table(image);
    int agreeing = 0;
    for (uint32_t k = 0; k < kFirmwareBlocks; ++k)
        agreeing += firmware_block_checksum(image.bytes.data() + size_t(k) * kFirmwareBlockSize,
                                            kFirmwareBlockSize) == image.checksums[k];
    using Agreement = FirmwareTableCheck::Agreement;
    FUZZ_CHECK((check.agreement == Agreement::All) == (agreeing == int(kFirmwareBlocks)));
    FUZZ_CHECK((check.agreement == Agreement::None) == (agreeing == 0));
    FUZZ_CHECK((check.firstDiffering < 0) == (check.agreement == Agreement::All));
    if (check.firstDiffering >= 0) {
        FUZZ_CHECK(check.firstDiffering < int(kFirmwareBlocks));
        FUZZ_CHECK(firmware_block_checksum(image.bytes.data() + size_t(check.firstDiffering) * kFirmwareBlockSize,
                                           kFirmwareBlockSize) != image.checksums[size_t(check.firstDiffering)]);
    }

    const std::string version = firmware_image_version(image);
    FUZZ_CHECK(version.empty() || (version.size() > 14 && version.size() <= 20 &&
                                   version.compare(0, 14, "NES_PCB02_FW30") == 0));
    if (!version.empty())
        FUZZ_CHECK(std::search(image.bytes.begin(), image.bytes.end(), version.begin(), version.end()) !=
                   image.bytes.end());
    return 0;
}
