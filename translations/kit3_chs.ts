<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>FamicomThread</name>
    <message>
        <source>Can not found Cartlink.</source>
        <translation>未找到 Cartlink。</translation>
    </message>
    <message>
        <source>Initialize device error.</source>
        <translation>设备初始化失败。</translation>
    </message>
    <message>
        <source>Read device error,Please check device.</source>
        <translation>读取设备出错，请检查设备。</translation>
    </message>
    <message>
        <source>Current version is: </source>
        <translation>当前版本：</translation>
    </message>
    <message>
        <source>Some function not support this version of the firmware.</source>
        <translation>当前版本的固件不支持部分功能。</translation>
    </message>
    <message>
        <source>Opem File error.</source>
        <translation>打开文件出错。</translation>
    </message>
    <message>
        <source>Load File error.</source>
        <translation>读取文件出错。</translation>
    </message>
    <message>
        <source>Save file error.</source>
        <translation>保存文件出错。</translation>
    </message>
    <message>
        <source>The device is busy with another operation.</source>
        <translation>设备正忙于其他操作。</translation>
    </message>
    <message>
        <source>Write device error,Please check device.</source>
        <translation>写入设备出错，请检查设备。</translation>
    </message>
    <message>
        <source>%1: the two reads differ in %2 bytes, from offset 0x%3 to 0x%4.</source>
        <translation>%1：两次读取的结果有 %2 个字节不同，位于偏移 0x%3 至 0x%4 之间。</translation>
    </message>
    <message>
        <source>The cartridge did not read the same twice: clean its contacts, reseat it and try again. No file was written.</source>
        <translation>卡带两次读取的结果不一致：请清洁卡带触点，重新插好后再试。未写入任何文件。</translation>
    </message>
    <message>
        <source>Both reads agree.</source>
        <translation>两次读取的结果一致。</translation>
    </message>
    <message>
        <source>%1: the cartridge differs from the file in %2 bytes, from offset 0x%3 to 0x%4.</source>
        <translation>%1：卡带与文件有 %2 个字节不同，位于偏移 0x%3 至 0x%4 之间。</translation>
    </message>
    <message>
        <source>The flash did not take everywhere: flash the file again; if the same place fails again, the chip may be worn out.</source>
        <translation>部分数据未能烧录成功：请重新烧录该文件；如果同一位置再次失败，芯片可能已经老化。</translation>
    </message>
    <message>
        <source>The cartridge holds the file.</source>
        <translation>卡带内容与文件一致。</translation>
    </message>
    <message>
        <source>Reading the cartridge back to verify...</source>
        <translation>正在回读卡带以进行校验……</translation>
    </message>
    <message>
        <source>Reading again to compare...</source>
        <translation>正在再次读取以进行比较……</translation>
    </message>
    <message>
        <source>The job was interrupted.</source>
        <translation>作业已中断。</translation>
    </message>
    <message>
        <source>The device runs its boot loader, not its firmware, so it cannot read or write cartridges: a firmware update was stopped half way. Run the firmware update to finish it, then start the job again.</source>
        <translation>设备正在运行引导程序，而不是固件，因此无法读写卡带：上次固件更新中途停止了。请先运行固件更新将其完成，然后再重新开始任务。</translation>
    </message>
    <message>
        <source>%1 is %2 bytes: a cartridge image is at least 8 KiB.</source>
        <translation>%1 只有 %2 字节：卡带映像至少有 8 KiB。</translation>
    </message>
    <message>
        <source>%1 repeats every %2 KiB: the cartridge likely holds %2 KiB</source>
        <translation>%1 每 %2 KiB 重复一次：卡带很可能只有 %2 KiB</translation>
    </message>
    <message>
        <source>No file was named to save to.</source>
        <translation>没有指定要保存的文件。</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 是文件夹，不是文件。</translation>
    </message>
    <message>
        <source>%1 is not a regular file; it is not replaced.</source>
        <translation>%1 不是普通文件，不会被替换。</translation>
    </message>
    <message>
        <source>%1 is read-only; it is not replaced.</source>
        <translation>%1 是只读的，不会被替换。</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>文件夹 %1 不存在。</translation>
    </message>
    <message>
        <source>Files cannot be created in the folder %1.</source>
        <translation>无法在文件夹 %1 中创建文件。</translation>
    </message>
    <message>
        <source>%1 has no iNES header, so its PRG and CHR sizes are unknown: only a .nes image with an iNES or NES 2.0 header can be flashed.</source>
        <translation>%1 没有 iNES 文件头，无法得知其 PRG 和 CHR 大小：只能烧录带有 iNES 或 NES 2.0 文件头的 .nes 镜像。</translation>
    </message>
    <message>
        <source>The header of %1 gives no PRG size that a cartridge can hold.</source>
        <translation>%1 的文件头没有给出卡带可以容纳的 PRG 大小。</translation>
    </message>
    <message>
        <source>%1 is %2 bytes, but its header announces %3.</source>
        <translation>%1 为 %2 字节，但其文件头声明为 %3 字节。</translation>
    </message>
    <message>
        <source>The device did not give its flash key, so the cartridge was neither erased nor written.</source>
        <translation>设备没有给出烧录密钥，因此卡带既未擦除也未写入。</translation>
    </message>
    <message>
        <source>This board is flashed through the device&apos;s bank latch mode, not yet confirmed on a real Cartlink: the cartridge is read back to check the flash.</source>
        <translation>此卡带通过设备的存储体锁存模式烧录，该模式尚未在真实的 Cartlink 上得到确认：将回读卡带以检查烧录结果。</translation>
    </message>
    <message>
        <source>Nothing was erased or written: the cartridge holds what it held before.</source>
        <translation>没有擦除或写入任何内容：卡带保持原样。</translation>
    </message>
    <message>
        <source>The erase did not finish: the cartridge may be partly erased, and it will not start as it is. Flashing the file again will fix it.</source>
        <translation>擦除没有完成：卡带可能已被部分擦除，现在无法启动。再次烧录该文件即可修复。</translation>
    </message>
    <message>
        <source>The cartridge is erased and holds nothing of the file: it will not start as it is. Flashing the file again will fix it.</source>
        <translation>卡带已被擦除，其中没有该文件的任何内容，现在无法启动。再次烧录该文件即可修复。</translation>
    </message>
    <message>
        <source>The cartridge is partly written: it will not start as it is. Flashing the file again will fix it.</source>
        <translation>卡带只写入了一部分，现在无法启动。再次烧录该文件即可修复。</translation>
    </message>
    <message>
        <source>The whole file was sent, but the cartridge could not be read back to check it: it may not start. Flashing the file again will fix it.</source>
        <translation>整个文件已发送，但无法读回卡带进行检查，卡带可能无法启动。再次烧录该文件即可修复。</translation>
    </message>
    <message>
        <source>%1 flash chip: %2, %3 KiB (maker %4, device %5).</source>
        <translation>%1 闪存芯片：%2，%3 KiB（厂商 %4，器件 %5）。</translation>
    </message>
    <message>
        <source>This board reaches %1 KiB of it.</source>
        <translation>此电路板只能访问其中的 %1 KiB。</translation>
    </message>
    <message>
        <source>%1 flash chip: unknown. It answered maker %2, device %3 to the identification, codes of no flash chip Kestrel knows: it may be a chip of another kind, a ROM, or no chip that answers at all.</source>
        <translation>%1 闪存芯片：未知。它对识别命令回答了厂商 %2、器件 %3，这不是 Kestrel 已知的任何闪存芯片的代码：它可能是其他类型的芯片、ROM，或者根本没有应答的芯片。</translation>
    </message>
    <message>
        <source>Flash this cartridge only if you know that it is rewritable, and confirm that you want to.</source>
        <translation>只有在确认此卡带可重写时才烧录它，并请确认您要烧录。</translation>
    </message>
    <message>
        <source>Flashing it as the board&apos;s %1 KiB, as confirmed.</source>
        <translation>按照您的确认，将其作为电路板的 %1 KiB 进行烧录。</translation>
    </message>
    <message>
        <source>The file&apos;s %1 is %2 KiB, more than the %3 KiB of the chip: this cartridge cannot hold it.</source>
        <translation>文件的 %1 为 %2 KiB，超过芯片的 %3 KiB：此卡带无法容纳。</translation>
    </message>
    <message>
        <source>The file&apos;s %1 (%2 KiB) does not go a whole number of times into the %3 KiB of the chip, so the chip&apos;s last banks would not be the game&apos;s.</source>
        <translation>文件的 %1（%2 KiB）不能整数次地填满芯片的 %3 KiB，芯片最后的存储体将不是游戏的内容。</translation>
    </message>
    <message>
        <source>The file&apos;s %1 KiB of PRG are written %2 times, up to the chip&apos;s end, as a ROM of that size appears on this board: the banks that the board fixes to the chip&apos;s end, and the CPU&apos;s vectors in them, are the game&apos;s.</source>
        <translation>文件中 %1 KiB 的 PRG 被写入 %2 次，直到芯片末尾，就像这种大小的 ROM 在此电路板上呈现的那样：电路板固定在芯片末尾的存储体以及其中的 CPU 向量都是游戏的内容。</translation>
    </message>
    <message>
        <source>The file&apos;s %1 KiB of CHR are written %2 times, up to the chip&apos;s end, as a ROM of that size appears on this board.</source>
        <translation>文件中 %1 KiB 的 CHR 被写入 %2 次，直到芯片末尾，就像这种大小的 ROM 在此电路板上呈现的那样。</translation>
    </message>
    <message>
        <source>The cartridge is read back afterwards, since the chip&apos;s size is not known.</source>
        <translation>由于芯片大小未知，烧录后会读回卡带进行检查。</translation>
    </message>
    <message>
        <source>The mapper script tried to move bytes outside the image and went on, so the job cannot have moved what it should have.</source>
        <translation>映射器脚本试图在映像之外传送字节后仍继续运行，因此本作业不可能传送了应传送的全部内容。</translation>
    </message>
    <message>
        <source>The mapper script moved %1 of the %2 bytes of %3: %4 bytes are missing.</source>
        <translation>映射器脚本只传送了 %3 的 %2 字节中的 %1 字节：缺少 %4 字节。</translation>
    </message>
    <message>
        <source>The mapper script moved %1 bytes of %3, %2 more than the image&apos;s %4.</source>
        <translation>映射器脚本传送了 %1 字节的 %3，比映像的 %4 字节多 %2 字节。</translation>
    </message>
    <message>
        <source>No file was written.</source>
        <translation>未写入任何文件。</translation>
    </message>
    <message>
        <source>Nothing was written, but the chip was erasing when this job began, as a stopped flash leaves it: the cartridge may be erased, and it may not start as it is. Flashing the file again will fix it.</source>
        <translation>没有写入任何内容，但本作业开始时芯片正在擦除（被中止的烧录会留下这种状态）：卡带可能已被擦除，现在可能无法启动。再次烧录该文件即可修复。</translation>
    </message>
    <message>
        <source>Kestrel could not take the device&apos;s lock, so it cannot tell whether another program is using the device (%1). Nothing was sent to the device.</source>
        <translation>Kestrel 无法取得设备锁，因此无法判断是否有其他程序正在使用该设备（%1）。没有向设备发送任何内容。</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>Nothing was written: the cartridge holds its save as before.</source>
        <translation>没有写入任何内容：卡带的存档保持原样。</translation>
    </message>
    <message>
        <source>The save that the cartridge holds could not be read, so it could not be kept: nothing was written. The cartridge holds its save as before.</source>
        <translation>无法读取卡带中的存档，因此无法保留它：没有写入任何内容。卡带的存档保持原样。</translation>
    </message>
    <message>
        <source>The cartridge already holds the save in %1.</source>
        <translation>卡带中已经是 %1 中的存档。</translation>
    </message>
    <message>
        <source>The save that the cartridge held is kept in %1.</source>
        <translation>卡带原有的存档已保存到 %1。</translation>
    </message>
    <message>
        <source>The save that the cartridge holds could not be kept (tried %1), so nothing was written. The cartridge holds its save as before.</source>
        <translation>无法保留卡带中的存档（尝试了 %1），因此没有写入任何内容。卡带的存档保持原样。</translation>
    </message>
    <message>
        <source>The cartridge&apos;s save may now be part old, part new. To put the old save back, write %1 to the cartridge: &quot;Write RAM&quot; in the window, or kestrel-cli write-ram on the command line.</source>
        <translation>卡带的存档现在可能一部分是旧的，一部分是新的。要恢复旧存档，请将 %1 写入卡带：在窗口中使用“写入 RAM”，或在命令行中使用 kestrel-cli write-ram。</translation>
    </message>
    <message>
        <source>The write did not finish, but the cartridge held this same save before it: writing %1 again puts it back.</source>
        <translation>写入没有完成，但卡带在写入前保存的就是同一个存档：再次写入 %1 即可恢复。</translation>
    </message>
    <message>
        <source>The device&apos;s bank latch mode could not be tested: every byte from %1 to the end of its sector reads 0x00, and the test needs a bit to clear. Nothing was erased.</source>
        <translation>无法测试设备的存储体锁存模式：从 %1 到该扇区末尾的每个字节都读出 0x00，而测试需要一个可以清除的位。没有擦除任何内容。</translation>
    </message>
    <message>
        <source>The device carries out the bank latch mode: a test byte at %1 went from %2 to %3 through it.</source>
        <translation>设备支持存储体锁存模式：%1 处的测试字节通过该模式从 %2 变为 %3。</translation>
    </message>
    <message>
        <source>This firmware does not carry out the bank latch mode that this board&apos;s flash needs: a test byte programmed through it at %1 reads %2 where %3 was programmed. The firmware&apos;s own programming cannot write this board&apos;s chip, so the flash stops here, with nothing erased.</source>
        <translation>此固件不支持该电路板烧录所需的存储体锁存模式：通过该模式在 %1 处烧录的测试字节读出为 %2，而烧录的是 %3。固件自身的烧录无法写入此电路板的芯片，因此烧录在此停止，没有擦除任何内容。</translation>
    </message>
    <message>
        <source>The board can be programmed through plain CPU writes instead, byte by byte: that takes far longer, tens of minutes for 512 KiB.</source>
        <translation>也可以改用普通的 CPU 写入逐字节烧录此电路板：这要花费长得多的时间，512 KiB 需要数十分钟。</translation>
    </message>
    <message>
        <source>This board is programmed through plain CPU writes: the cartridge is read back to check the flash.</source>
        <translation>此电路板通过普通的 CPU 写入进行烧录：将回读卡带以检查烧录结果。</translation>
    </message>
    <message>
        <source>Header: NES 2.0, made from the mapper, sizes and mirroring of the job.</source>
        <translation>文件头：NES 2.0，由本次任务的 mapper、容量和镜像方式生成。</translation>
    </message>
    <message>
        <source>Header: iNES 1.0, made from the mapper, sizes and mirroring of the job.</source>
        <translation>文件头：iNES 1.0，由本次任务的 mapper、容量和镜像方式生成。</translation>
    </message>
    <message>
        <source>The header marks the save RAM as battery-backed, so that emulators keep the save.</source>
        <translation>文件头标明存档 RAM 有电池供电，模拟器会保留存档。</translation>
    </message>
    <message>
        <source>The file&apos;s first %1 bytes are written; its other %2 bytes are not.</source>
        <translation>写入该文件的前 %1 字节；其余 %2 字节不写入。</translation>
    </message>
    <message>
        <source>The file&apos;s %1 bytes are written at the start of the save RAM; the RAM&apos;s other %2 bytes keep what the cartridge holds.</source>
        <translation>该文件的 %1 字节写入存档 RAM 的开头；RAM 其余 %2 字节保留卡带原有的内容。</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdateTab</name>
    <message>
        <source>Update Firmware</source>
        <translation>更新固件</translation>
    </message>
    <message>
        <source>Press &quot;Update Firmware&quot; to update firmware.</source>
        <translation>点击“更新固件”即可更新设备固件。</translation>
    </message>
    <message>
        <source>A firmware update is running. Stopping it half way would leave the device in its boot loader, so the window stays open until the update has ended.</source>
        <translation>固件正在更新。中途停止会使设备停留在引导程序（boot loader）中，因此更新结束前窗口不会关闭。</translation>
    </message>
    <message>
        <source>Starting update firmware , pelase wait...</source>
        <translation>开始更新固件，请稍候……</translation>
    </message>
    <message>
        <source>&gt;Operation failure.</source>
        <translation>&gt;操作失败。</translation>
    </message>
    <message>
        <source>&gt;Success!</source>
        <translation>&gt;成功！</translation>
    </message>
    <message>
        <source>The firmware image is older than the firmware on the device. Install the older firmware all the same?</source>
        <translation>固件映像比设备上的固件旧。仍要安装这个较旧的固件吗？</translation>
    </message>
</context>
<context>
    <name>MainTab</name>
    <message>
        <source>Kestrel Driver Series for FC/NES 3.0 started.</source>
        <translation>Kestrel FC/NES 驱动程序 3.0 已启动。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Dump</source>
        <translation>读取 ROM</translation>
    </message>
    <message>
        <source>Read RAM</source>
        <translation>读取 RAM</translation>
    </message>
    <message>
        <source>FLASH</source>
        <translation>烧录 ROM</translation>
    </message>
    <message>
        <source>Write RAM</source>
        <translation>写入 RAM</translation>
    </message>
    <message>
        <source>Show cartridge information!</source>
        <translation>识别卡带并显示其信息</translation>
    </message>
    <message>
        <source>Dump ROM from cartridge!</source>
        <translation>从卡带读取 ROM 并保存为文件</translation>
    </message>
    <message>
        <source>Read SRAM from cartridge!</source>
        <translation>读取卡带的存档 RAM（SRAM）</translation>
    </message>
    <message>
        <source>Flash ROM to a writeable cartridge!</source>
        <translation>将 ROM 烧录到可擦写卡带</translation>
    </message>
    <message>
        <source>Write SRAM to cartridge!</source>
        <translation>将存档写入卡带的 SRAM</translation>
    </message>
    <message>
        <source>&gt;Operation failure.</source>
        <translation>&gt;操作失败。</translation>
    </message>
    <message>
        <source>&gt;Success!</source>
        <translation>&gt;成功！</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source><byte value="xd"/>
--Cartridge information--</source>
        <translation><byte value="xd"/>
--卡带信息--</translation>
    </message>
    <message>
        <source>Description: </source>
        <translation>英文名称：</translation>
    </message>
    <message>
        <source>Title: </source>
        <translation>中文名称：</translation>
    </message>
    <message>
        <source>Year: </source>
        <translation>年份：</translation>
    </message>
    <message>
        <source>Publisher: </source>
        <translation>发行商：</translation>
    </message>
    <message>
        <source>PRG Size: </source>
        <translation>PRG 大小：</translation>
    </message>
    <message>
        <source>CHR Size: </source>
        <translation>CHR 大小：</translation>
    </message>
    <message numerus="yes">
        <source>Also matches %n other cartridges in the database.</source>
        <translation>
            <numerusform>数据库中另有 %n 款卡带与之匹配。</numerusform>
        </translation>
    </message>
    <message>
        <source>The device is busy with another operation.</source>
        <translation>设备正忙于其他操作。</translation>
    </message>
    <message>
        <source>Can not found Cartlink.</source>
        <translation>未找到 Cartlink。</translation>
    </message>
    <message>
        <source>Initialize device error.</source>
        <translation>设备初始化失败。</translation>
    </message>
    <message>
        <source>Read ROM error.</source>
        <translation>读取 ROM 出错。</translation>
    </message>
    <message>
        <source>Can not auto detect cartridge information.</source>
        <translation>无法自动识别卡带信息。</translation>
    </message>
    <message>
        <source>Not exists script file :</source>
        <translation>脚本文件不存在：</translation>
    </message>
    <message>
        <source>Please set ram size.</source>
        <translation>请设置 RAM 大小。</translation>
    </message>
    <message>
        <source>Read ROM to...</source>
        <translation>保存 ROM 文件</translation>
    </message>
    <message>
        <source>FC/NES Rom (*.nes)</source>
        <translation>FC/NES ROM 文件 (*.nes)</translation>
    </message>
    <message>
        <source>Read SRAM to...</source>
        <translation>保存存档文件</translation>
    </message>
    <message>
        <source>FC/NES Save (*.sav)</source>
        <translation>FC/NES 存档文件 (*.sav)</translation>
    </message>
    <message>
        <source>Get ROM File.</source>
        <translation>选择 ROM 文件</translation>
    </message>
    <message>
        <source>FC/NES ROM Files (*.nes)</source>
        <translation>FC/NES ROM 文件 (*.nes)</translation>
    </message>
    <message>
        <source>Get Save File.</source>
        <translation>选择存档文件</translation>
    </message>
    <message>
        <source>FC/NES Save Files (*.sav)</source>
        <translation>FC/NES 存档文件 (*.sav)</translation>
    </message>
    <message>
        <source>Reading data from ROM to file:</source>
        <translation>正在读取 ROM 数据到文件：</translation>
    </message>
    <message>
        <source>Reading save to file:</source>
        <translation>正在读取存档到文件：</translation>
    </message>
    <message>
        <source>Writing rom to cartridge from file:</source>
        <translation>正在将文件中的 ROM 写入卡带：</translation>
    </message>
    <message>
        <source>Writing save to cartridge from file:</source>
        <translation>正在将文件中的存档写入卡带：</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>校验</translation>
    </message>
    <message>
        <source>NES 2.0 header</source>
        <translation>NES 2.0 文件头</translation>
    </message>
    <message>
        <source>Read twice and compare; after a flash, read it back and compare with the file</source>
        <translation>读取两次并比较；烧录后回读卡带并与文件比较</translation>
    </message>
    <message>
        <source>Dump with an NES 2.0 header; the RAM size chosen is recorded as battery RAM</source>
        <translation>读取时使用 NES 2.0 文件头；所选的 RAM 大小记录为电池供电的存档 RAM</translation>
    </message>
    <message>
        <source>Can not read the dump back to check it: %1</source>
        <translation>无法读回已保存的文件进行检查：%1</translation>
    </message>
    <message>
        <source>a &lt;%1&gt; without the &quot;%2&quot; attribute</source>
        <translation>&lt;%1&gt; 缺少“%2”属性</translation>
    </message>
    <message>
        <source>the size of &lt;rom&gt; &quot;%1&quot; is not a number of bytes</source>
        <translation>&lt;rom&gt;“%1”的 size 不是字节数</translation>
    </message>
    <message>
        <source>the crc of &lt;rom&gt; &quot;%1&quot; is not a CRC-32 in hex</source>
        <translation>&lt;rom&gt;“%1”的 crc 不是十六进制的 CRC-32</translation>
    </message>
    <message>
        <source>the sha1 of &lt;rom&gt; &quot;%1&quot; is not a SHA-1 in hex</source>
        <translation>&lt;rom&gt;“%1”的 sha1 不是十六进制的 SHA-1</translation>
    </message>
    <message>
        <source>the file declares XML entities, which a DAT never needs</source>
        <translation>该文件声明了 XML 实体，而 DAT 文件从不需要它们</translation>
    </message>
    <message>
        <source>not a DAT file: it starts with &lt;%1&gt; where a DAT starts with &lt;datafile&gt;</source>
        <translation>不是 DAT 文件：它以 &lt;%1&gt; 开头，而 DAT 文件应以 &lt;datafile&gt; 开头</translation>
    </message>
    <message>
        <source>not a DAT file: it holds no XML element</source>
        <translation>不是 DAT 文件：其中没有任何 XML 元素</translation>
    </message>
    <message>
        <source>%1: larger than %2 MiB, too large for a DAT file</source>
        <translation>%1：超过 %2 MiB，作为 DAT 文件过大</translation>
    </message>
    <message>
        <source>the header declares %1 bytes, but the image has only %2</source>
        <translation>文件头声明了 %1 字节，但映像只有 %2 字节</translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <translation>%1 KiB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 字节</translation>
    </message>
    <message>
        <source>%1 %2  CRC-32 %3  SHA-1 %4</source>
        <translation>%1 %2  CRC-32 %3  SHA-1 %4</translation>
    </message>
    <message>
        <source>%1 has %2 of PRG and %3 of CHR where the dump has %4 and %5</source>
        <translation>%1 的 PRG 为 %2、CHR 为 %3，而读取的数据分别为 %4 和 %5</translation>
    </message>
    <message>
        <source>%1 has %2 of PRG where the dump has %3</source>
        <translation>%1 的 PRG 为 %2，而读取的数据为 %3</translation>
    </message>
    <message>
        <source>%1 has %2 of CHR where the dump has %3</source>
        <translation>%1 的 CHR 为 %2，而读取的数据为 %3</translation>
    </message>
    <message>
        <source>: the size chosen for the dump is probably wrong.</source>
        <translation>：读取时选择的大小可能有误。</translation>
    </message>
    <message>
        <source>Catalogue: </source>
        <translation>数据库：</translation>
    </message>
    <message>
        <source>no cartridge ends with this PRG bank; the dump may be bad, or of a cartridge the catalogue does not know.</source>
        <translation>没有卡带以此 PRG bank 结尾；读取的数据可能有误，也可能是数据库未收录的卡带。</translation>
    </message>
    <message>
        <source>matches %1.</source>
        <translation>与 %1 一致。</translation>
    </message>
    <message>
        <source>PRG and CHR</source>
        <translation>PRG 和 CHR</translation>
    </message>
    <message>
        <source>PRG</source>
        <translation>PRG</translation>
    </message>
    <message>
        <source>CHR</source>
        <translation>CHR</translation>
    </message>
    <message>
        <source>the %1 of the dump differ from %2; the dump may be bad, or an unknown revision.</source>
        <translation>读取数据的 %1 与 %2 不同；读取的数据可能有误，也可能是未知的版本。</translation>
    </message>
    <message>
        <source>the %1 matches %2 but the %3 does not; the dump may be bad, or an unknown revision.</source>
        <translation>%1 与 %2 一致，但 %3 不一致；读取的数据可能有误，也可能是未知的版本。</translation>
    </message>
    <message>
        <source>%1 has %2 of PRG and CHR together where the dump has %3</source>
        <translation>%1 的 PRG 与 CHR 合计 %2，而读取的数据为 %3</translation>
    </message>
    <message>
        <source>the dump differs from %1, a game of the same name; it may be bad, or an unknown revision.</source>
        <translation>读取的数据与同名游戏 %1 不同；数据可能有误，也可能是未知的版本。</translation>
    </message>
    <message>
        <source>matches %1 and %2 more.</source>
        <translation>与 %1 以及另外 %2 个条目一致。</translation>
    </message>
    <message>
        <source>: the size chosen for the dump is probably wrong (the dump repeats itself).</source>
        <translation>：读取时选择的大小可能有误（数据出现了重复）。</translation>
    </message>
    <message numerus="yes">
        <source>the dump matches none of its %n game(s); it may be bad, or an unknown revision.</source>
        <translation>
            <numerusform>读取的数据与其中的 %n 款游戏均不匹配；数据可能有误，也可能是未知的版本。</numerusform>
        </translation>
    </message>
    <message>
        <source>not an iNES image (it does not start with &quot;NES&quot; and 0x1A)</source>
        <translation>不是 iNES 映像（开头不是“NES”和 0x1A）</translation>
    </message>
    <message>
        <source>the header declares more than %1 MiB of ROM</source>
        <translation>文件头声明的 ROM 超过 %1 MiB</translation>
    </message>
    <message>
        <source>the header declares no PRG ROM</source>
        <translation>文件头未声明 PRG ROM</translation>
    </message>
    <message>
        <source>CHR      none (the board has CHR RAM)</source>
        <translation>CHR      无（该基板使用 CHR RAM）</translation>
    </message>
    <message>
        <source>The dump cannot be checked: %1</source>
        <translation>无法检查读取的数据：%1</translation>
    </message>
    <message>
        <source>DAT file not used: %1</source>
        <translation>未使用 DAT 文件：%1</translation>
    </message>
    <message>
        <source>Also matches 1 other cartridge in the database.</source>
        <translation>数据库中另有 1 款卡带与之匹配。</translation>
    </message>
    <message>
        <source>no details given</source>
        <translation>未提供详细信息</translation>
    </message>
    <message>
        <source>Simulated device: %1</source>
        <translation>模拟设备：%1</translation>
    </message>
    <message>
        <source>A cartridge job is running. Closing now would cut it off half way, so the window stays open: wait for the job to end, or press Cancel and then close the window.</source>
        <translation>卡带作业正在运行。现在关闭会使其中途中断，因此窗口不会关闭：请等待作业结束，或按“取消”后再关闭窗口。</translation>
    </message>
    <message>
        <source>%1 is %2 bytes, but the save RAM is %3 bytes. Writing it overwrites the save in the cartridge&apos;s battery RAM with the file&apos;s first %3 bytes. Write it all the same?</source>
        <translation>%1 有 %2 字节，但存档 RAM 是 %3 字节。写入它会用该文件的前 %3 字节覆盖卡带电池 RAM 中的存档。仍然写入吗？</translation>
    </message>
    <message>
        <source>expected the name of a block, such as game</source>
        <translation>此处应为块名，例如 game</translation>
    </message>
    <message>
        <source>a game without a name</source>
        <translation>game 缺少名称</translation>
    </message>
    <message>
        <source>not a DAT file: it holds neither a clrmamepro header nor a game</source>
        <translation>不是 DAT 文件：其中既没有 clrmamepro 头也没有 game</translation>
    </message>
    <message>
        <source>a quoted text that does not end on its line</source>
        <translation>引号内的文字没有在同一行结束</translation>
    </message>
    <message>
        <source>expected &quot;(&quot; after %1</source>
        <translation>%1 之后应为“(”</translation>
    </message>
    <message>
        <source>%1 without a value</source>
        <translation>%1 缺少值</translation>
    </message>
    <message>
        <source>the file ends inside a block</source>
        <translation>文件在块内结束</translation>
    </message>
    <message>
        <source>the file ends inside a game</source>
        <translation>文件在 game 内结束</translation>
    </message>
    <message>
        <source>expected a key inside a game</source>
        <translation>game 内此处应为键名</translation>
    </message>
    <message>
        <source>the file ends inside a rom</source>
        <translation>文件在 rom 内结束</translation>
    </message>
    <message>
        <source>expected a key inside a rom</source>
        <translation>rom 内此处应为键名</translation>
    </message>
    <message>
        <source>the size of rom &quot;%1&quot; is not a number of bytes</source>
        <translation>rom“%1”的 size 不是字节数</translation>
    </message>
    <message>
        <source>the crc of rom &quot;%1&quot; is not a CRC-32 in hex</source>
        <translation>rom“%1”的 crc 不是十六进制的 CRC-32</translation>
    </message>
    <message>
        <source>the sha1 of rom &quot;%1&quot; is not a SHA-1 in hex</source>
        <translation>rom“%1”的 sha1 不是十六进制的 SHA-1</translation>
    </message>
    <message>
        <source>a rom without its %1</source>
        <translation>rom 缺少 %1</translation>
    </message>
    <message>
        <source>the header of &lt;rom&gt; &quot;%1&quot; is not an iNES header in hex</source>
        <translation>&lt;rom&gt;“%1”的 header 不是十六进制的 iNES 文件头</translation>
    </message>
    <message>
        <source>the dump differs from %1; the dump may be bad, or an unknown revision.</source>
        <translation>读取的数据与 %1 不同；读取的数据可能有误，也可能是未知的版本。</translation>
    </message>
    <message>
        <source>Identified: %1</source>
        <translation>已识别：%1</translation>
    </message>
    <message>
        <source>Identified: no cartridge of the catalogue has this whole image.</source>
        <translation>已识别：数据库中没有与整个映像一致的卡带。</translation>
    </message>
    <message>
        <source>matches %1, which the DAT marks as a known bad dump.</source>
        <translation>与 %1 一致，DAT 将其标为已知的坏数据。</translation>
    </message>
    <message>
        <source> Its header there is %1; the dump&apos;s is %2.</source>
        <translation>DAT 中的文件头为 %1；读取数据的文件头为 %2。</translation>
    </message>
    <message>
        <source>Read device error,Please check device.</source>
        <translation>读取设备出错，请检查设备。</translation>
    </message>
    <message>
        <source>The device runs its boot loader, not its firmware, so it cannot read cartridges: a firmware update was stopped half way. Run the firmware update to finish it, then ask again.</source>
        <translation>设备正在运行引导程序，而不是固件，因此无法读取卡带：上次固件更新中途停止了。请先运行固件更新将其完成，然后再查询一次。</translation>
    </message>
    <message>
        <source>The cartridge&apos;s flash chip did not identify itself as a chip Kestrel knows, so nothing was erased. If you know that this cartridge is rewritable, it can be flashed all the same, as far as its board reaches. Flash %1 into it?</source>
        <translation>卡带的闪存芯片没有表明自己是 Kestrel 已知的芯片，因此没有擦除任何内容。如果您确定此卡带可重写，仍可以在其电路板能访问的范围内烧录。要将 %1 烧录进去吗？</translation>
    </message>
    <message>
        <source>Found after a write of $FF at $%1 switched the board to its last bank: it powers on in another one.</source>
        <translation>在 $%1 写入 $FF 将基板切换到最后一个存储体后找到：此卡带上电时位于其他存储体。</translation>
    </message>
    <message>
        <source>Can not read %1: %2. Nothing was sent to the device.</source>
        <translation>无法读取 %1：%2。没有向设备发送任何内容。</translation>
    </message>
    <message>
        <source>%1 is also read by this job (%2); writing to it would destroy it. Choose another file. Nothing was sent to the device.</source>
        <translation>%1 也是此任务要读取的文件（%2），写入它会将其毁坏。请选择其他文件。没有向设备发送任何内容。</translation>
    </message>
    <message>
        <source>Submapper</source>
        <translation>子映射器</translation>
    </message>
    <message>
        <source>Which board of the mapper number the cartridge is (NES 2.0 submapper; 0: none named). An NES 2.0 header records it</source>
        <translation>卡带是该映射器编号下的哪一种基板（NES 2.0 子映射器；0：未指定）。NES 2.0 文件头会记录它</translation>
    </message>
    <message>
        <source>high</source>
        <translation>高</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>CHR RAM</source>
        <translation>CHR RAM</translation>
    </message>
    <message>
        <source>CHR %1KB</source>
        <translation>CHR %1KB</translation>
    </message>
    <message>
        <source>mapper %1 (%2), PRG %3KB, %4, confidence %5</source>
        <translation>mapper %1（%2），PRG %3KB，%4，可信度 %5</translation>
    </message>
    <message>
        <source><byte value="xd"/>
--Board probe--</source>
        <translation><byte value="xd"/>
--基板探测--</translation>
    </message>
    <message>
        <source>Likely board: %1</source>
        <translation>可能的基板：%1</translation>
    </message>
    <message>
        <source>Dump it with: %1</source>
        <translation>用以下选项备份：%1</translation>
    </message>
    <message>
        <source>Or: %1; dump it with: %2</source>
        <translation>或：%1；用以下选项备份：%2</translation>
    </message>
    <message>
        <source>Save RAM: something answers at $6000-$7FFF, so there seems to be some.</source>
        <translation>存档 RAM：$6000-$7FFF 有响应，似乎存在存档 RAM。</translation>
    </message>
    <message>
        <source>Save RAM: nothing answers at $6000-$7FFF; there may still be RAM that is switched off.</source>
        <translation>存档 RAM：$6000-$7FFF 没有响应；仍可能有处于关闭状态的 RAM。</translation>
    </message>
    <message>
        <source>Writes below $8000 were allowed.</source>
        <translation>已允许写入 $8000 以下的地址。</translation>
    </message>
    <message>
        <source>Nothing was written below $8000.</source>
        <translation>没有向 $8000 以下的地址写入任何内容。</translation>
    </message>
    <message>
        <source>The board shows the banks it showed before the probe.</source>
        <translation>基板显示的存储体与探测前相同。</translation>
    </message>
    <message>
        <source>The board could not be put back as it was found: take the cartridge out and put it back before a dump.</source>
        <translation>无法将基板恢复到探测前的状态：备份前请取出卡带再重新插入。</translation>
    </message>
    <message>
        <source>The dump cannot be read back to check it.</source>
        <translation>无法读回已备份的文件进行检查。</translation>
    </message>
    <message>
        <source>its PRG repeats every %1 KiB</source>
        <translation>其 PRG 每 %1 KiB 重复一次</translation>
    </message>
    <message>
        <source>its CHR repeats every %1 KiB</source>
        <translation>其 CHR 每 %1 KiB 重复一次</translation>
    </message>
    <message>
        <source>its reset vector $%1 lies outside the cartridge</source>
        <translation>其复位向量 $%1 位于卡带之外</translation>
    </message>
    <message>
        <source>No sign of a wrong answer in the dump: neither PRG nor CHR repeats, and its reset vector $%1 lies in the image.</source>
        <translation>备份中没有发现答案有误的迹象：PRG 和 CHR 都没有重复，复位向量 $%1 位于映像之内。</translation>
    </message>
    <message>
        <source>The dump looks wrong: %1.</source>
        <translation>备份看起来有误：%1。</translation>
    </message>
    <message>
        <source>Try the next candidate: %1</source>
        <translation>请尝试下一个候选：%1</translation>
    </message>
    <message>
        <source>No other candidate is known: try the sizes the repeats give, or another mapper.</source>
        <translation>没有其他已知的候选：请尝试重复所对应的大小，或其他 mapper。</translation>
    </message>
    <message>
        <source>No catalogue row names this cartridge. Probe its board for the mapper and sizes? The probe switches banks with writes from $8000 up and puts them back.</source>
        <translation>数据库中没有这款卡带。要探测其基板以找出 mapper 和大小吗？探测会用 $8000 及以上地址的写入切换存储体，之后再恢复原状。</translation>
    </message>
    <message>
        <source>Some boards have their registers below $8000, where save RAM answers at $6000-$7FFF. May the probe write there too? In $6000-$7FFF it writes only where nothing answers a read. Answer no unless the cartridge holds no save you want to keep.</source>
        <translation>有些基板的寄存器位于 $8000 以下，而存档 RAM 位于 $6000-$7FFF。是否允许探测也写入那里？在 $6000-$7FFF 中，它只写入读取时没有任何应答的地方。除非卡带中没有您想保留的存档，否则请选择“否”。</translation>
    </message>
    <message>
        <source>Kestrel could not take the device&apos;s lock, so it cannot tell whether another program is using the device (%1). Nothing was sent to the device.</source>
        <translation>Kestrel 无法取得设备锁，因此无法判断是否有其他程序正在使用该设备（%1）。没有向设备发送任何内容。</translation>
    </message>
    <message>
        <source>%p% (%1 s left)</source>
        <translation>%p%（剩余 %1 秒）</translation>
    </message>
    <message>
        <source>This device&apos;s firmware cannot program this board&apos;s flash chip itself, so nothing was erased. Kestrel can program it through plain CPU writes instead, byte by byte; that takes far longer, tens of minutes for 512 KiB, and the cartridge must stay connected all that time. Flash %1 that way?</source>
        <translation>此设备的固件无法自行烧录该电路板的闪存芯片，因此没有擦除任何内容。Kestrel 可以改用普通的 CPU 写入逐字节烧录；这要花费长得多的时间（512 KiB 需要数十分钟），期间卡带必须一直保持连接。要以这种方式烧录 %1 吗？</translation>
    </message>
    <message>
        <source>Plain header</source>
        <translation>简单文件头</translation>
    </message>
    <message>
        <source>Make the header from these settings alone, not the catalogue&apos;s reference header of the identified cartridge, and mark no battery unless NES 2.0 records it</source>
        <translation>只根据这些设置生成文件头，不使用目录中已识别卡带的参考文件头；除非 NES 2.0 记录，否则不标记电池</translation>
    </message>
    <message>
        <source>%1 (mapper %2, PRG %3 KB, CHR %4 KB)</source>
        <translation>%1（mapper %2，PRG %3 KB，CHR %4 KB）</translation>
    </message>
    <message>
        <source>%1 cartridges of the catalogue end with this PRG bank, and they differ in mapper, sizes, mirroring or save RAM:</source>
        <translation>目录中有 %1 个卡带以这个 PRG bank 结尾，它们的 mapper、容量、镜像或存档 RAM 不同：</translation>
    </message>
    <message>
        <source>Which of these cartridges is in the device?</source>
        <translation>设备中插的是哪一个卡带？</translation>
    </message>
    <message>
        <source>None was chosen, so the settings are as they were. After a dump, its checksum names the exact cartridge.</source>
        <translation>未选择任何卡带，设置保持不变。读取后，其校验和会指出确切的卡带。</translation>
    </message>
    <message>
        <source>Settings taken from %1.</source>
        <translation>设置取自 %1。</translation>
    </message>
    <message>
        <source>Mapper: %1 (no script for it)</source>
        <translation>Mapper：%1（没有对应的脚本）</translation>
    </message>
    <message>
        <source>Mapper: %1</source>
        <translation>Mapper：%1</translation>
    </message>
    <message>
        <source>Mapper: %1 (%2)</source>
        <translation>Mapper：%1（%2）</translation>
    </message>
    <message>
        <source>Mirroring: horizontal</source>
        <translation>镜像：水平</translation>
    </message>
    <message>
        <source>Mirroring: vertical</source>
        <translation>镜像：垂直</translation>
    </message>
    <message>
        <source>Mirroring: four-screen</source>
        <translation>镜像：四屏</translation>
    </message>
    <message>
        <source>Mirroring: switched by the mapper, or not known</source>
        <translation>镜像：由 mapper 切换，或未知</translation>
    </message>
    <message>
        <source>Battery: yes, %1 KB of save RAM</source>
        <translation>电池：有，%1 KB 存档 RAM</translation>
    </message>
    <message>
        <source>Battery: none</source>
        <translation>电池：无</translation>
    </message>
    <message>
        <source>Board: %1</source>
        <translation>基板：%1</translation>
    </message>
    <message>
        <source>The dump is %1, not %2 that the settings were taken from: the two end with the same PRG bank.</source>
        <translation>读取的是 %1，而不是设置所依据的 %2：两者的最后一个 PRG bank 相同。</translation>
    </message>
    <message>
        <source>The file has the header of %1, so nothing needs to be done.</source>
        <translation>文件带有 %1 的文件头，无需任何操作。</translation>
    </message>
    <message>
        <source>Its header was made from the settings of %1: dump it again with mapper %2 and the mirroring of %3, so that emulators run it.</source>
        <translation>其文件头是按 %1 的设置生成的：请用 mapper %2 和 %3 的镜像方式重新读取，模拟器才能运行它。</translation>
    </message>
    <message>
        <source>Dump settings: mapper %1, PRG %2 KB, CHR %3 KB.</source>
        <translation>读取设置：mapper %1，PRG %2 KB，CHR %3 KB。</translation>
    </message>
    <message>
        <source>Save settings: mapper %1, RAM %2 KB.</source>
        <translation>存档设置：mapper %1，RAM %2 KB。</translation>
    </message>
    <message>
        <source>%1 cartridges of the catalogue have this image, with different headers: none of them is written.</source>
        <translation>目录中有 %1 个卡带具有此映像，但文件头各不相同：不写入其中任何一个。</translation>
    </message>
    <message>
        <source>Header: the reference header of %1 from the catalogue.</source>
        <translation>文件头：目录中 %1 的参考文件头。</translation>
    </message>
    <message>
        <source>%1 is %2 bytes, but the save RAM is %3 bytes. Writing it overwrites the first %2 bytes of the save in the cartridge&apos;s battery RAM; the other %4 bytes keep what the cartridge holds. Write it all the same?</source>
        <translation>%1 有 %2 字节，但存档 RAM 是 %3 字节。写入它会覆盖卡带电池 RAM 中存档的前 %2 字节；其余 %4 字节保留卡带原有的内容。仍然写入吗？</translation>
    </message>
    <message>
        <source>%1 is empty: it holds no save to write. Nothing was sent to the device.</source>
        <translation>%1 是空文件：其中没有可写入的存档。没有向设备发送任何内容。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Start erase PRG...</source>
        <translation>开始擦除 PRG……</translation>
    </message>
    <message>
        <source>Erase PRG finish.</source>
        <translation>PRG 擦除完成。</translation>
    </message>
    <message>
        <source>Start erase CHR...</source>
        <translation>开始擦除 CHR……</translation>
    </message>
    <message>
        <source>Erase CHR finish.</source>
        <translation>CHR 擦除完成。</translation>
    </message>
    <message>
        <source>Start flash PRG...</source>
        <translation>开始烧录 PRG……</translation>
    </message>
    <message>
        <source>Flash PRG finish.</source>
        <translation>PRG 烧录完成。</translation>
    </message>
    <message>
        <source>Start flash CHR...</source>
        <translation>开始烧录 CHR……</translation>
    </message>
    <message>
        <source>Flash CHR finish.</source>
        <translation>CHR 烧录完成。</translation>
    </message>
    <message>
        <source>dump core script error
</source>
        <translation>加载 Mapper 脚本出错
</translation>
    </message>
    <message>
        <source>Start read SRAM...</source>
        <translation>开始读取 SRAM……</translation>
    </message>
    <message>
        <source>SRAM read finish.</source>
        <translation>SRAM 读取完成。</translation>
    </message>
    <message>
        <source>Start write SRAM...</source>
        <translation>开始写入 SRAM……</translation>
    </message>
    <message>
        <source>SRAM write finish.</source>
        <translation>SRAM 写入完成。</translation>
    </message>
    <message>
        <source>Start dump PRG...</source>
        <translation>开始读取 PRG……</translation>
    </message>
    <message>
        <source>Dump PRG finish.</source>
        <translation>PRG 读取完成。</translation>
    </message>
    <message>
        <source>Start dump CHR...</source>
        <translation>开始读取 CHR……</translation>
    </message>
    <message>
        <source>Dump CHR finish.</source>
        <translation>CHR 读取完成。</translation>
    </message>
    <message>
        <source>Unknow operate!</source>
        <translation>未知的操作！</translation>
    </message>
    <message>
        <source>The erase has not ended after %1 seconds: the chip does not answer as a flash chip that has finished erasing. The job stops.</source>
        <translation>擦除在 %1 秒后仍未结束：芯片没有像已完成擦除的闪存芯片那样应答。作业停止。</translation>
    </message>
    <message>
        <source>The erase had already ended when Cancel came; the job goes on. Cancel again to stop it.</source>
        <translation>按下“取消”时擦除已经结束，作业继续进行。若要停止，请再次取消。</translation>
    </message>
    <message>
        <source>The mapper script failed: %1</source>
        <translation>Mapper 脚本出错：%1</translation>
    </message>
    <message>
        <source>The mapper script %1 has an error at line %2, column %3: %4</source>
        <translation>Mapper 脚本 %1 第 %2 行第 %3 列有错误：%4</translation>
    </message>
    <message>
        <source>The mapper script has no save RAM job (no function %1): this mapper has no save RAM, or its script cannot reach it.</source>
        <translation>Mapper 脚本没有存档 RAM 的功能（没有函数 %1）：该 Mapper 没有存档 RAM，或其脚本无法访问它。</translation>
    </message>
    <message>
        <source>The mapper script has no function %1, which this job needs.</source>
        <translation>Mapper 脚本缺少此任务所需的函数 %1。</translation>
    </message>
    <message>
        <source>The mapper script failed: it took more than %1 MiB of memory, far more than a mapper script needs; it allocates without end.</source>
        <translation>Mapper 脚本出错：它占用了超过 %1 MiB 的内存，远超 Mapper 脚本所需；它在无休止地分配内存。</translation>
    </message>
    <message>
        <source>The mapper script failed: it nested more than %1 calls, far more than a mapper script needs; it recurses without end.</source>
        <translation>Mapper 脚本出错：它嵌套了超过 %1 层调用，远超 Mapper 脚本所需；它在无休止地递归。</translation>
    </message>
    <message>
        <source>Still waiting for the flash chip: %1 seconds so far.</source>
        <translation>仍在等待闪存芯片：已等待 %1 秒。</translation>
    </message>
    <message>
        <source>The flash chip is still erasing, as a flash that was stopped leaves it: waiting for the erase to end before anything is sent to it...</source>
        <translation>闪存芯片仍在擦除（被中止的烧录会留下这种状态）：在向其发送任何内容之前，先等待擦除结束……</translation>
    </message>
    <message>
        <source>The earlier erase has ended.</source>
        <translation>之前的擦除已经结束。</translation>
    </message>
    <message>
        <source>The mapper script&apos;s %1 sent nothing to the cartridge, so no erase was started.</source>
        <translation>映射器脚本的 %1 没有向卡带发送任何内容，因此没有开始擦除。</translation>
    </message>
    <message>
        <source>The file has %1 KiB of CHR, but the mapper script flashes no CHR (it has no ppu_erase or ppu_flash): this board&apos;s CHR may be RAM. The file cannot be flashed into it.</source>
        <translation>文件含有 %1 KiB 的 CHR，但映射器脚本不烧录 CHR（它没有 ppu_erase 或 ppu_flash）：此电路板的 CHR 可能是 RAM。无法将该文件烧录进去。</translation>
    </message>
    <message>
        <source>The flash chip is still busy after %1 seconds: it does not answer as a flash chip that finishes erasing. This job has sent nothing to it.</source>
        <translation>闪存芯片在 %1 秒后仍然忙碌：它的应答不像一块会完成擦除的闪存芯片。本作业没有向它发送任何内容。</translation>
    </message>
    <message>
        <source>The erase had already ended when Ctrl-C came; the job goes on. Press Ctrl-C again to stop it.</source>
        <translation>按下 Ctrl-C 时擦除已经结束；任务继续进行。再按一次 Ctrl-C 可停止任务。</translation>
    </message>
</context>
<context>
    <name>ScriptSizes</name>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>第 %1 行第 %2 列：%3</translation>
    </message>
    <message>
        <source>%1 is not a list of sizes</source>
        <translation>%1 不是大小的列表</translation>
    </message>
    <message>
        <source>%1 holds something that is not a size in bytes (a whole number, 0 or more)</source>
        <translation>%1 中有不是字节大小（0 或以上的整数）的值</translation>
    </message>
    <message>
        <source>a board&apos;s sizes are not a table</source>
        <translation>基板的大小不是一个表</translation>
    </message>
    <message>
        <source>prg lists no PRG size, or a size of 0</source>
        <translation>prg 没有列出 PRG 大小，或列出了大小 0</translation>
    </message>
    <message>
        <source>chr lists no CHR size (0 stands for CHR RAM)</source>
        <translation>chr 没有列出 CHR 大小（0 表示 CHR RAM）</translation>
    </message>
    <message>
        <source>the list of boards is empty</source>
        <translation>基板列表为空</translation>
    </message>
    <message>
        <source>none (CHR RAM)</source>
        <translation>无（CHR RAM）</translation>
    </message>
    <message>
        <source>The mapper script %1 did not finish its top level within %2 seconds, so its sizes are unknown.</source>
        <translation>映射器脚本 %1 的顶层代码未在 %2 秒内结束，因此无法得知其大小。</translation>
    </message>
    <message>
        <source>Not exists script file : %1</source>
        <translation>脚本文件不存在：%1</translation>
    </message>
    <message>
        <source>The mapper script %1 does not load: %2</source>
        <translation>无法载入映射器脚本 %1：%2</translation>
    </message>
    <message>
        <source>The mapper script %1 declares its SIZES wrongly: %2.</source>
        <translation>映射器脚本 %1 的 SIZES 声明有误：%2。</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <translation>%1 KiB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 字节</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>Mapper %1 has no board of submapper %2.</source>
        <translation>映射器 %1 没有子映射器 %2 的基板。</translation>
    </message>
    <message>
        <source>Mapper %1 takes a PRG ROM of %2; %3 is not one of them.</source>
        <translation>映射器 %1 的 PRG ROM 大小为 %2；%3 不在其中。</translation>
    </message>
    <message>
        <source>Mapper %1 with %2 of PRG ROM takes a CHR ROM of %3; %4 is not one of them.</source>
        <translation>PRG ROM 为 %2 的映射器 %1 的 CHR ROM 大小为 %3；%4 不在其中。</translation>
    </message>
    <message>
        <source>Mapper %1 has no save RAM that its script can reach.</source>
        <translation>映射器 %1 没有其脚本能访问的存档 RAM。</translation>
    </message>
    <message>
        <source>Mapper %1 takes a save RAM of %2; %3 is not one of them.</source>
        <translation>映射器 %1 的存档 RAM 大小为 %2；%3 不在其中。</translation>
    </message>
    <message>
        <source> or </source>
        <translation> 或 </translation>
    </message>
    <message>
        <source>Submapper %1 takes these sizes.</source>
        <translation>子映射器 %1 支持这些大小。</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>MMC TYPE:</source>
        <translation>Mapper 编号：</translation>
    </message>
    <message>
        <source>PRG SIZE:</source>
        <translation>PRG 大小：</translation>
    </message>
    <message>
        <source>CHR SIZE:</source>
        <translation>CHR 大小：</translation>
    </message>
    <message>
        <source>RAM SIZE:</source>
        <translation>RAM 大小：</translation>
    </message>
    <message>
        <source>Enable old NES adapter support</source>
        <translation>启用旧版 NES 转接器支持</translation>
    </message>
</context>
<context>
    <name>TabAbout</name>
    <message>
        <source>Kestrel Cartridge Driver/Dumper</source>
        <translation>Kestrel 卡带驱动与读取工具</translation>
    </message>
    <message>
        <source>* Squirrel 3.1 stable © 2003-2017
  Alberto Demichelis

* Qt 5 © 2016-2020
  The Qt Company Ltd.</source>
        <translation>* Squirrel 3.1 stable © 2003-2017
  Alberto Demichelis

* Qt 5 © 2016-2020
  The Qt Company Ltd.</translation>
    </message>
    <message>
        <source>FC Cartridge Dumper</source>
        <translation>FC 卡带读取工具</translation>
    </message>
    <message>
        <source>This program and device, called set, enables to:
- make game backups from owned cartridges and play them on PC,
- transfer game saves between cartridge and PC,
- test written by yourself games directly on console 
  (rewritable cartridge required).
</source>
        <translation>本程序与设备配套使用，可以：
- 备份自己拥有的卡带中的游戏，并在电脑上游玩；
- 在卡带和电脑之间传输游戏存档；
- 直接在主机上测试自己编写的游戏
  （需要可擦写卡带）。
</translation>
    </message>
    <message>
        <source>Kestrel is free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later); see the LICENSE file that comes with it.</source>
        <translation>Kestrel 是自由软件，依据 GNU 通用公共许可证第 3 版或更高版本（GPL-3.0-or-later）发布；请参阅随附的 LICENSE 文件。</translation>
    </message>
</context>
<context>
    <name>TabDialog</name>
    <message>
        <source>Cartlink 3.0 build - </source>
        <translation>Cartlink 3.0 构建日期 - </translation>
    </message>
    <message>
        <source>FC</source>
        <translation>FC</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>固件更新</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
</context>
<context>
    <name>UpdateThread</name>
    <message>
        <source>Can not open the firmware file %1: %2</source>
        <translation>无法打开固件文件 %1：%2</translation>
    </message>
    <message>
        <source>The firmware file %1 is %2 bytes; it must be exactly %3 bytes.</source>
        <translation>固件文件 %1 的大小为 %2 字节，但必须恰好为 %3 字节。</translation>
    </message>
    <message>
        <source>The device is busy with another operation.</source>
        <translation>设备正忙于其他操作。</translation>
    </message>
    <message>
        <source>Can not found Cartlink.</source>
        <translation>未找到 Cartlink。</translation>
    </message>
    <message>
        <source>Read device error,Please check device.</source>
        <translation>读取设备出错，请检查设备。</translation>
    </message>
    <message>
        <source>Firmware is the latest version,
Do not need update firmware.</source>
        <translation>固件已是最新版本，
无需更新。</translation>
    </message>
    <message>
        <source>Device error,Please check device.</source>
        <translation>设备出错，请检查设备。</translation>
    </message>
    <message>
        <source>Unknow firmware.</source>
        <translation>未知的固件。</translation>
    </message>
    <message>
        <source>This copy of Kestrel carries no firmware image, so it cannot update the firmware. Nothing was sent to the device.</source>
        <translation>此版本的 Kestrel 未内置固件映像，因此无法更新固件。未向设备发送任何数据。</translation>
    </message>
    <message>
        <source>Upgrade firmware failed!</source>
        <translation>固件升级失败！</translation>
    </message>
    <message>
        <source>Update firmware successful.</source>
        <translation>固件更新成功。</translation>
    </message>
    <message>
        <source>Current version is: </source>
        <translation>当前版本：</translation>
    </message>
    <message>
        <source>updating...</source>
        <translation>正在更新……</translation>
    </message>
    <message>
        <source>The firmware was written, but the device does not report that it runs it. Unplug the device, plug it in again and run the update once more.</source>
        <translation>固件已写入，但设备没有报告正在运行它。请拔下设备，重新插入，然后再运行一次更新。</translation>
    </message>
    <message>
        <source>The firmware image does not match its checksum table: block %1 (bytes %2 to %3 of the image) differs. The image or the table is wrong, or they come from different releases. Nothing was written to the device.</source>
        <translation>固件映像与其校验和表不符：第 %1 块（映像的第 %2 至 %3 字节）不同。映像或校验和表有误，或二者来自不同的版本。没有向设备写入任何内容。</translation>
    </message>
    <message>
        <source>The firmware image holds %1, older than the %2 it would replace. Nothing was written to the device.</source>
        <translation>固件映像为 %1，比它将替换的 %2 旧。没有向设备写入任何内容。</translation>
    </message>
    <message>
        <source>Kestrel could not take the device&apos;s lock, so it cannot tell whether another program is using the device (%1). Nothing was sent to the device.</source>
        <translation>Kestrel 无法取得设备锁，因此无法判断是否有其他程序正在使用该设备（%1）。没有向设备发送任何内容。</translation>
    </message>
    <message>
        <source>The version of the firmware image cannot be read from it, so Kestrel cannot tell whether it is older than the device&apos;s firmware. Nothing was written to the device.</source>
        <translation>无法从固件映像中读出其版本，因此 Kestrel 无法判断它是否比设备上的固件旧。没有向设备写入任何内容。</translation>
    </message>
    <message>
        <source>Kestrel cannot check this firmware image against its checksum table in advance; the device checks every block as it is written.</source>
        <translation>Kestrel 无法预先按校验和表检查此固件映像；设备会在写入每个块时自行检查。</translation>
    </message>
    <message>
        <source>The version of the firmware image could not be read in advance.</source>
        <translation>无法预先读出固件映像的版本。</translation>
    </message>
</context>
</TS>
