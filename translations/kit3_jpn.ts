<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>FamicomThread</name>
    <message>
        <source>Can not found Cartlink.</source>
        <translation>Cartlinkが見つかりません。</translation>
    </message>
    <message>
        <source>Initialize device error.</source>
        <translation>デバイスの初期化に失敗しました。</translation>
    </message>
    <message>
        <source>Read device error,Please check device.</source>
        <translation>デバイスの読み込みでエラーが発生しました。デバイスを確認してください。</translation>
    </message>
    <message>
        <source>Current version is: </source>
        <translation>現在のバージョン：</translation>
    </message>
    <message>
        <source>Some function not support this version of the firmware.</source>
        <translation>このバージョンのファームウェアでは一部の機能を使用できません。</translation>
    </message>
    <message>
        <source>Opem File error.</source>
        <translation>ファイルを開けませんでした。</translation>
    </message>
    <message>
        <source>Load File error.</source>
        <translation>ファイルの読み込みに失敗しました。</translation>
    </message>
    <message>
        <source>Save file error.</source>
        <translation>ファイルの保存に失敗しました。</translation>
    </message>
    <message>
        <source>The device is busy with another operation.</source>
        <translation>デバイスは別の処理を実行中です。</translation>
    </message>
    <message>
        <source>Write device error,Please check device.</source>
        <translation>デバイスへの書き込みでエラーが発生しました。デバイスを確認してください。</translation>
    </message>
    <message>
        <source>%1: the two reads differ in %2 bytes, from offset 0x%3 to 0x%4.</source>
        <translation>%1：2回の読み込みで%2バイトが異なります（オフセット0x%3～0x%4）。</translation>
    </message>
    <message>
        <source>The cartridge did not read the same twice: clean its contacts, reseat it and try again. No file was written.</source>
        <translation>カートリッジを2回読み込んだ結果が一致しません。端子を清掃し、差し直してからもう一度お試しください。ファイルは書き込まれていません。</translation>
    </message>
    <message>
        <source>Both reads agree.</source>
        <translation>2回の読み込み結果は一致しました。</translation>
    </message>
    <message>
        <source>%1: the cartridge differs from the file in %2 bytes, from offset 0x%3 to 0x%4.</source>
        <translation>%1：カートリッジとファイルで%2バイトが異なります（オフセット0x%3～0x%4）。</translation>
    </message>
    <message>
        <source>The flash did not take everywhere: flash the file again; if the same place fails again, the chip may be worn out.</source>
        <translation>一部が正しく書き込まれていません。もう一度ファイルを書き込んでください。同じ箇所で再び失敗する場合は、チップが劣化している可能性があります。</translation>
    </message>
    <message>
        <source>The cartridge holds the file.</source>
        <translation>カートリッジの内容はファイルと一致しています。</translation>
    </message>
    <message>
        <source>Reading the cartridge back to verify...</source>
        <translation>検証のためカートリッジを読み返しています…</translation>
    </message>
    <message>
        <source>Reading again to compare...</source>
        <translation>比較のためもう一度読み込んでいます…</translation>
    </message>
    <message>
        <source>The job was interrupted.</source>
        <translation>ジョブは中断されました。</translation>
    </message>
    <message>
        <source>The device runs its boot loader, not its firmware, so it cannot read or write cartridges: a firmware update was stopped half way. Run the firmware update to finish it, then start the job again.</source>
        <translation>デバイスはファームウェアではなくブートローダーで動作しているため、カートリッジの読み書きができません。ファームウェア更新が途中で止まっています。ファームウェア更新を実行して完了させてから、もう一度ジョブを開始してください。</translation>
    </message>
    <message>
        <source>%1 is %2 bytes: a cartridge image is at least 8 KiB.</source>
        <translation>%1 は %2 バイトです：カートリッジイメージは最低 8 KiB あります。</translation>
    </message>
    <message>
        <source>%1 repeats every %2 KiB: the cartridge likely holds %2 KiB</source>
        <translation>%1 は %2 KiB ごとに繰り返しています：カートリッジの容量はおそらく %2 KiB です</translation>
    </message>
    <message>
        <source>No file was named to save to.</source>
        <translation>保存先のファイルが指定されていません。</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 はフォルダーで、ファイルではありません。</translation>
    </message>
    <message>
        <source>%1 is not a regular file; it is not replaced.</source>
        <translation>%1 は通常のファイルではないため、置き換えません。</translation>
    </message>
    <message>
        <source>%1 is read-only; it is not replaced.</source>
        <translation>%1 は読み取り専用のため、置き換えません。</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>フォルダー %1 は存在しません。</translation>
    </message>
    <message>
        <source>Files cannot be created in the folder %1.</source>
        <translation>フォルダー %1 にはファイルを作成できません。</translation>
    </message>
    <message>
        <source>%1 has no iNES header, so its PRG and CHR sizes are unknown: only a .nes image with an iNES or NES 2.0 header can be flashed.</source>
        <translation>%1 にはiNESヘッダーがないため、PRGとCHRのサイズが分かりません。書き込めるのはiNESまたはNES 2.0ヘッダーのある.nesイメージだけです。</translation>
    </message>
    <message>
        <source>The header of %1 gives no PRG size that a cartridge can hold.</source>
        <translation>%1 のヘッダーには、カートリッジが収められるPRGサイズがありません。</translation>
    </message>
    <message>
        <source>%1 is %2 bytes, but its header announces %3.</source>
        <translation>%1 は%2バイトですが、ヘッダーでは%3バイトとされています。</translation>
    </message>
    <message>
        <source>The device did not give its flash key, so the cartridge was neither erased nor written.</source>
        <translation>デバイスがフラッシュキーを返さなかったため、カートリッジは消去も書き込みもされていません。</translation>
    </message>
    <message>
        <source>This board is flashed through the device&apos;s bank latch mode, not yet confirmed on a real Cartlink: the cartridge is read back to check the flash.</source>
        <translation>このボードはデバイスのバンクラッチモードで書き込みます。このモードは実機の Cartlink ではまだ確認されていないため、書き込みを確かめるためにカートリッジを読み戻します。</translation>
    </message>
    <message>
        <source>Nothing was erased or written: the cartridge holds what it held before.</source>
        <translation>何も消去も書き込みもしていません。カートリッジは元のままです。</translation>
    </message>
    <message>
        <source>The erase did not finish: the cartridge may be partly erased, and it will not start as it is. Flashing the file again will fix it.</source>
        <translation>消去が終わりませんでした。カートリッジは一部消去されている可能性があり、このままでは起動しません。ファイルをもう一度書き込めば直ります。</translation>
    </message>
    <message>
        <source>The cartridge is erased and holds nothing of the file: it will not start as it is. Flashing the file again will fix it.</source>
        <translation>カートリッジは消去済みで、ファイルの内容は何も入っていません。このままでは起動しません。ファイルをもう一度書き込めば直ります。</translation>
    </message>
    <message>
        <source>The cartridge is partly written: it will not start as it is. Flashing the file again will fix it.</source>
        <translation>カートリッジは一部だけ書き込まれています。このままでは起動しません。ファイルをもう一度書き込めば直ります。</translation>
    </message>
    <message>
        <source>The whole file was sent, but the cartridge could not be read back to check it: it may not start. Flashing the file again will fix it.</source>
        <translation>ファイル全体を送りましたが、確認のためにカートリッジを読み戻せませんでした。起動しない可能性があります。ファイルをもう一度書き込めば直ります。</translation>
    </message>
    <message>
        <source>%1 flash chip: %2, %3 KiB (maker %4, device %5).</source>
        <translation>%1フラッシュチップ：%2、%3KiB（メーカー%4、デバイス%5）。</translation>
    </message>
    <message>
        <source>This board reaches %1 KiB of it.</source>
        <translation>このボードが使えるのはそのうち%1KiBです。</translation>
    </message>
    <message>
        <source>%1 flash chip: unknown. It answered maker %2, device %3 to the identification, codes of no flash chip Kestrel knows: it may be a chip of another kind, a ROM, or no chip that answers at all.</source>
        <translation>%1フラッシュチップ：不明。識別コマンドにメーカー%2、デバイス%3と応答しましたが、Kestrelが知っているフラッシュチップのコードではありません。別の種類のチップ、ROM、あるいはまったく応答しないチップかもしれません。</translation>
    </message>
    <message>
        <source>Flash this cartridge only if you know that it is rewritable, and confirm that you want to.</source>
        <translation>このカートリッジが書き換え可能だと分かっている場合にだけ書き込み、書き込むことを確認してください。</translation>
    </message>
    <message>
        <source>Flashing it as the board&apos;s %1 KiB, as confirmed.</source>
        <translation>確認どおり、ボードの%1KiBとして書き込みます。</translation>
    </message>
    <message>
        <source>The file&apos;s %1 is %2 KiB, more than the %3 KiB of the chip: this cartridge cannot hold it.</source>
        <translation>ファイルの%1は%2KiBで、チップの%3KiBより大きいため、このカートリッジには入りません。</translation>
    </message>
    <message>
        <source>The file&apos;s %1 (%2 KiB) does not go a whole number of times into the %3 KiB of the chip, so the chip&apos;s last banks would not be the game&apos;s.</source>
        <translation>ファイルの%1（%2KiB）はチップの%3KiBにちょうど整数回では収まらないため、チップの最後のバンクがゲームのものになりません。</translation>
    </message>
    <message>
        <source>The file&apos;s %1 KiB of PRG are written %2 times, up to the chip&apos;s end, as a ROM of that size appears on this board: the banks that the board fixes to the chip&apos;s end, and the CPU&apos;s vectors in them, are the game&apos;s.</source>
        <translation>ファイルの%1KiBのPRGを、その大きさのROMがこのボードで見えるとおりに、チップの終わりまで%2回書き込みます。ボードがチップの終わりに固定するバンクとその中のCPUベクタはゲームのものになります。</translation>
    </message>
    <message>
        <source>The file&apos;s %1 KiB of CHR are written %2 times, up to the chip&apos;s end, as a ROM of that size appears on this board.</source>
        <translation>ファイルの%1KiBのCHRを、その大きさのROMがこのボードで見えるとおりに、チップの終わりまで%2回書き込みます。</translation>
    </message>
    <message>
        <source>The cartridge is read back afterwards, since the chip&apos;s size is not known.</source>
        <translation>チップの大きさが分からないため、書き込み後にカートリッジを読み戻して確認します。</translation>
    </message>
    <message>
        <source>The mapper script tried to move bytes outside the image and went on, so the job cannot have moved what it should have.</source>
        <translation>マッパースクリプトはイメージの外へバイトを転送しようとしたあとも処理を続けたため、このジョブは転送すべき内容を転送できていません。</translation>
    </message>
    <message>
        <source>The mapper script moved %1 of the %2 bytes of %3: %4 bytes are missing.</source>
        <translation>マッパースクリプトが転送したのは %3 の %2 バイトのうち %1 バイトだけです：%4 バイトが不足しています。</translation>
    </message>
    <message>
        <source>The mapper script moved %1 bytes of %3, %2 more than the image&apos;s %4.</source>
        <translation>マッパースクリプトは %3 を %1 バイト転送しました。イメージの %4 バイトより %2 バイト多くなっています。</translation>
    </message>
    <message>
        <source>No file was written.</source>
        <translation>ファイルは書き込まれていません。</translation>
    </message>
    <message>
        <source>Nothing was written, but the chip was erasing when this job began, as a stopped flash leaves it: the cartridge may be erased, and it may not start as it is. Flashing the file again will fix it.</source>
        <translation>何も書き込んでいませんが、このジョブの開始時にチップは消去中でした（中断された書き込みはこの状態を残します）。カートリッジは消去されている可能性があり、このままでは起動しないかもしれません。ファイルをもう一度書き込めば直ります。</translation>
    </message>
    <message>
        <source>Kestrel could not take the device&apos;s lock, so it cannot tell whether another program is using the device (%1). Nothing was sent to the device.</source>
        <translation>Kestrelはデバイスのロックを取得できなかったため、別のプログラムがデバイスを使用中かどうか判断できません（%1）。デバイスには何も送信していません。</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 を書き込めませんでした：%2</translation>
    </message>
    <message>
        <source>Nothing was written: the cartridge holds its save as before.</source>
        <translation>何も書き込んでいません。カートリッジのセーブは元のままです。</translation>
    </message>
    <message>
        <source>The save that the cartridge holds could not be read, so it could not be kept: nothing was written. The cartridge holds its save as before.</source>
        <translation>カートリッジのセーブを読み出せなかったため保存できませんでした。何も書き込んでいません。カートリッジのセーブは元のままです。</translation>
    </message>
    <message>
        <source>The cartridge already holds the save in %1.</source>
        <translation>カートリッジにはすでに %1 のセーブが入っています。</translation>
    </message>
    <message>
        <source>The save that the cartridge held is kept in %1.</source>
        <translation>カートリッジにあったセーブは %1 に保存しました。</translation>
    </message>
    <message>
        <source>The save that the cartridge holds could not be kept (tried %1), so nothing was written. The cartridge holds its save as before.</source>
        <translation>カートリッジのセーブを保存できなかったため（試した場所：%1）、何も書き込んでいません。カートリッジのセーブは元のままです。</translation>
    </message>
    <message>
        <source>The cartridge&apos;s save may now be part old, part new. To put the old save back, write %1 to the cartridge: &quot;Write RAM&quot; in the window, or kestrel-cli write-ram on the command line.</source>
        <translation>カートリッジのセーブは今、古い部分と新しい部分が混ざっているかもしれません。古いセーブに戻すには、%1 をカートリッジに書き込んでください。ウィンドウでは「RAM書き込み」、コマンドラインでは kestrel-cli write-ram です。</translation>
    </message>
    <message>
        <source>The write did not finish, but the cartridge held this same save before it: writing %1 again puts it back.</source>
        <translation>書き込みは終わりませんでしたが、カートリッジには書き込み前から同じセーブが入っていました。%1 をもう一度書き込めば元に戻ります。</translation>
    </message>
    <message>
        <source>The device&apos;s bank latch mode could not be tested: every byte from %1 to the end of its sector reads 0x00, and the test needs a bit to clear. Nothing was erased.</source>
        <translation>デバイスのバンクラッチモードを確かめられませんでした。%1 からそのセクターの終わりまでのバイトがすべて0x00で、確認にはクリアできるビットが必要です。何も消去していません。</translation>
    </message>
    <message>
        <source>The device carries out the bank latch mode: a test byte at %1 went from %2 to %3 through it.</source>
        <translation>デバイスはバンクラッチモードに対応しています。%1 のテスト用バイトがこのモードで%2から%3に変わりました。</translation>
    </message>
    <message>
        <source>This firmware does not carry out the bank latch mode that this board&apos;s flash needs: a test byte programmed through it at %1 reads %2 where %3 was programmed. The firmware&apos;s own programming cannot write this board&apos;s chip, so the flash stops here, with nothing erased.</source>
        <translation>このファームウェアは、このボードの書き込みに必要なバンクラッチモードに対応していません。このモードで %1 に%3を書き込んだテスト用バイトは%2と読めます。ファームウェア自身の書き込みではこのボードのチップに書けないため、何も消去せずにここで書き込みを止めます。</translation>
    </message>
    <message>
        <source>The board can be programmed through plain CPU writes instead, byte by byte: that takes far longer, tens of minutes for 512 KiB.</source>
        <translation>代わりに通常のCPU書き込みで1バイトずつ書き込むこともできます。ただし時間がずっとかかり、512KiBで数十分です。</translation>
    </message>
    <message>
        <source>This board is programmed through plain CPU writes: the cartridge is read back to check the flash.</source>
        <translation>このボードは通常のCPU書き込みで書き込みます。書き込みを確かめるためにカートリッジを読み戻します。</translation>
    </message>
    <message>
        <source>Header: NES 2.0, made from the mapper, sizes and mirroring of the job.</source>
        <translation>ヘッダー：NES 2.0。ジョブのマッパー、サイズ、ミラーリングから作成しました。</translation>
    </message>
    <message>
        <source>Header: iNES 1.0, made from the mapper, sizes and mirroring of the job.</source>
        <translation>ヘッダー：iNES 1.0。ジョブのマッパー、サイズ、ミラーリングから作成しました。</translation>
    </message>
    <message>
        <source>The header marks the save RAM as battery-backed, so that emulators keep the save.</source>
        <translation>ヘッダーにセーブ RAM がバッテリーバックアップであると記録したので、エミュレーターはセーブを保存します。</translation>
    </message>
    <message>
        <source>The file&apos;s first %1 bytes are written; its other %2 bytes are not.</source>
        <translation>ファイルの先頭 %1 バイトを書き込みます。残りの %2 バイトは書き込みません。</translation>
    </message>
    <message>
        <source>The file&apos;s %1 bytes are written at the start of the save RAM; the RAM&apos;s other %2 bytes keep what the cartridge holds.</source>
        <translation>ファイルの %1 バイトをセーブ RAM の先頭に書き込みます。RAM の残りの %2 バイトはカートリッジの内容のままです。</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdateTab</name>
    <message>
        <source>Update Firmware</source>
        <translation>ファームウェア更新</translation>
    </message>
    <message>
        <source>Press &quot;Update Firmware&quot; to update firmware.</source>
        <translation>「ファームウェア更新」を押すと、デバイスのファームウェアを更新します。</translation>
    </message>
    <message>
        <source>A firmware update is running. Stopping it half way would leave the device in its boot loader, so the window stays open until the update has ended.</source>
        <translation>ファームウェアを更新中です。途中で止めるとデバイスがブートローダーのままになるため、更新が終わるまでウィンドウは閉じられません。</translation>
    </message>
    <message>
        <source>Starting update firmware , pelase wait...</source>
        <translation>ファームウェアの更新を開始します。しばらくお待ちください…</translation>
    </message>
    <message>
        <source>&gt;Operation failure.</source>
        <translation>&gt;操作に失敗しました。</translation>
    </message>
    <message>
        <source>&gt;Success!</source>
        <translation>&gt;成功しました！</translation>
    </message>
    <message>
        <source>The firmware image is older than the firmware on the device. Install the older firmware all the same?</source>
        <translation>ファームウェアイメージはデバイスのファームウェアより古いものです。それでも古いファームウェアをインストールしますか？</translation>
    </message>
</context>
<context>
    <name>MainTab</name>
    <message>
        <source>Kestrel Driver Series for FC/NES 3.0 started.</source>
        <translation>Kestrel FC/NES ドライバー 3.0 を起動しました。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Dump</source>
        <translation>ROM吸い出し</translation>
    </message>
    <message>
        <source>Read RAM</source>
        <translation>RAM読み出し</translation>
    </message>
    <message>
        <source>FLASH</source>
        <translation>ROM書き込み</translation>
    </message>
    <message>
        <source>Write RAM</source>
        <translation>RAM書き込み</translation>
    </message>
    <message>
        <source>Show cartridge information!</source>
        <translation>カートリッジを識別して情報を表示します</translation>
    </message>
    <message>
        <source>Dump ROM from cartridge!</source>
        <translation>カートリッジからROMを吸い出してファイルに保存します</translation>
    </message>
    <message>
        <source>Read SRAM from cartridge!</source>
        <translation>カートリッジのセーブRAM（SRAM）を読み出します</translation>
    </message>
    <message>
        <source>Flash ROM to a writeable cartridge!</source>
        <translation>書き換え可能なカートリッジにROMを書き込みます</translation>
    </message>
    <message>
        <source>Write SRAM to cartridge!</source>
        <translation>カートリッジのSRAMにセーブデータを書き込みます</translation>
    </message>
    <message>
        <source>&gt;Operation failure.</source>
        <translation>&gt;操作に失敗しました。</translation>
    </message>
    <message>
        <source>&gt;Success!</source>
        <translation>&gt;成功しました！</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source><byte value="xd"/>
--Cartridge information--</source>
        <translation><byte value="xd"/>
--カートリッジ情報--</translation>
    </message>
    <message>
        <source>Description: </source>
        <translation>英語タイトル：</translation>
    </message>
    <message>
        <source>Title: </source>
        <translation>中国語タイトル：</translation>
    </message>
    <message>
        <source>Year: </source>
        <translation>発売年：</translation>
    </message>
    <message>
        <source>Publisher: </source>
        <translation>発売元：</translation>
    </message>
    <message>
        <source>PRG Size: </source>
        <translation>PRGサイズ：</translation>
    </message>
    <message>
        <source>CHR Size: </source>
        <translation>CHRサイズ：</translation>
    </message>
    <message numerus="yes">
        <source>Also matches %n other cartridges in the database.</source>
        <translation>
            <numerusform>データベース内の他のカートリッジ%n本とも一致します。</numerusform>
        </translation>
    </message>
    <message>
        <source>The device is busy with another operation.</source>
        <translation>デバイスは別の処理を実行中です。</translation>
    </message>
    <message>
        <source>Can not found Cartlink.</source>
        <translation>Cartlinkが見つかりません。</translation>
    </message>
    <message>
        <source>Initialize device error.</source>
        <translation>デバイスの初期化に失敗しました。</translation>
    </message>
    <message>
        <source>Read ROM error.</source>
        <translation>ROMの読み込みに失敗しました。</translation>
    </message>
    <message>
        <source>Can not auto detect cartridge information.</source>
        <translation>カートリッジ情報を自動判別できませんでした。</translation>
    </message>
    <message>
        <source>Not exists script file :</source>
        <translation>スクリプトファイルがありません：</translation>
    </message>
    <message>
        <source>Please set ram size.</source>
        <translation>RAMサイズを設定してください。</translation>
    </message>
    <message>
        <source>Read ROM to...</source>
        <translation>ROMの保存先</translation>
    </message>
    <message>
        <source>FC/NES Rom (*.nes)</source>
        <translation>FC/NES ROMファイル (*.nes)</translation>
    </message>
    <message>
        <source>Read SRAM to...</source>
        <translation>セーブデータの保存先</translation>
    </message>
    <message>
        <source>FC/NES Save (*.sav)</source>
        <translation>FC/NES セーブファイル (*.sav)</translation>
    </message>
    <message>
        <source>Get ROM File.</source>
        <translation>ROMファイルを選択</translation>
    </message>
    <message>
        <source>FC/NES ROM Files (*.nes)</source>
        <translation>FC/NES ROMファイル (*.nes)</translation>
    </message>
    <message>
        <source>Get Save File.</source>
        <translation>セーブファイルを選択</translation>
    </message>
    <message>
        <source>FC/NES Save Files (*.sav)</source>
        <translation>FC/NES セーブファイル (*.sav)</translation>
    </message>
    <message>
        <source>Reading data from ROM to file:</source>
        <translation>ROMのデータをファイルに読み出しています：</translation>
    </message>
    <message>
        <source>Reading save to file:</source>
        <translation>セーブデータをファイルに読み出しています：</translation>
    </message>
    <message>
        <source>Writing rom to cartridge from file:</source>
        <translation>ファイルのROMをカートリッジに書き込んでいます：</translation>
    </message>
    <message>
        <source>Writing save to cartridge from file:</source>
        <translation>ファイルのセーブデータをカートリッジに書き込んでいます：</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>検証</translation>
    </message>
    <message>
        <source>NES 2.0 header</source>
        <translation>NES 2.0ヘッダー</translation>
    </message>
    <message>
        <source>Read twice and compare; after a flash, read it back and compare with the file</source>
        <translation>2回読み込んで比較します。書き込み後は読み返してファイルと比較します</translation>
    </message>
    <message>
        <source>Dump with an NES 2.0 header; the RAM size chosen is recorded as battery RAM</source>
        <translation>NES 2.0ヘッダーで吸い出します。選択したRAMサイズはバッテリーバックアップRAMとして記録されます</translation>
    </message>
    <message>
        <source>Can not read the dump back to check it: %1</source>
        <translation>吸い出したファイルを読み返して確認できません：%1</translation>
    </message>
    <message>
        <source>a &lt;%1&gt; without the &quot;%2&quot; attribute</source>
        <translation>&lt;%1&gt; に「%2」属性がありません</translation>
    </message>
    <message>
        <source>the size of &lt;rom&gt; &quot;%1&quot; is not a number of bytes</source>
        <translation>&lt;rom&gt;「%1」のsizeがバイト数ではありません</translation>
    </message>
    <message>
        <source>the crc of &lt;rom&gt; &quot;%1&quot; is not a CRC-32 in hex</source>
        <translation>&lt;rom&gt;「%1」のcrcが16進数のCRC-32ではありません</translation>
    </message>
    <message>
        <source>the sha1 of &lt;rom&gt; &quot;%1&quot; is not a SHA-1 in hex</source>
        <translation>&lt;rom&gt;「%1」のsha1が16進数のSHA-1ではありません</translation>
    </message>
    <message>
        <source>the file declares XML entities, which a DAT never needs</source>
        <translation>XMLエンティティが宣言されています。DATファイルには不要なものです</translation>
    </message>
    <message>
        <source>not a DAT file: it starts with &lt;%1&gt; where a DAT starts with &lt;datafile&gt;</source>
        <translation>DATファイルではありません：&lt;datafile&gt; ではなく &lt;%1&gt; で始まっています</translation>
    </message>
    <message>
        <source>not a DAT file: it holds no XML element</source>
        <translation>DATファイルではありません：XML要素が含まれていません</translation>
    </message>
    <message>
        <source>%1: larger than %2 MiB, too large for a DAT file</source>
        <translation>%1：%2 MiBを超えており、DATファイルとしては大きすぎます</translation>
    </message>
    <message>
        <source>the header declares %1 bytes, but the image has only %2</source>
        <translation>ヘッダーでは%1バイトとされていますが、イメージは%2バイトしかありません</translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <translation>%1 KiB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1バイト</translation>
    </message>
    <message>
        <source>%1 %2  CRC-32 %3  SHA-1 %4</source>
        <translation>%1 %2  CRC-32 %3  SHA-1 %4</translation>
    </message>
    <message>
        <source>%1 has %2 of PRG and %3 of CHR where the dump has %4 and %5</source>
        <translation>%1 はPRGが%2、CHRが%3ですが、吸い出したデータはそれぞれ%4と%5です</translation>
    </message>
    <message>
        <source>%1 has %2 of PRG where the dump has %3</source>
        <translation>%1 はPRGが%2ですが、吸い出したデータは%3です</translation>
    </message>
    <message>
        <source>%1 has %2 of CHR where the dump has %3</source>
        <translation>%1 はCHRが%2ですが、吸い出したデータは%3です</translation>
    </message>
    <message>
        <source>: the size chosen for the dump is probably wrong.</source>
        <translation>：吸い出し時に選んだサイズが間違っている可能性があります。</translation>
    </message>
    <message>
        <source>Catalogue: </source>
        <translation>データベース：</translation>
    </message>
    <message>
        <source>no cartridge ends with this PRG bank; the dump may be bad, or of a cartridge the catalogue does not know.</source>
        <translation>このPRGバンクで終わるカートリッジはありません。吸い出しに失敗したか、データベースにないカートリッジの可能性があります。</translation>
    </message>
    <message>
        <source>matches %1.</source>
        <translation>%1 と一致します。</translation>
    </message>
    <message>
        <source>PRG and CHR</source>
        <translation>PRGとCHR</translation>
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
        <translation>吸い出したデータの%1が %2 と異なります。吸い出しに失敗したか、未知のリビジョンの可能性があります。</translation>
    </message>
    <message>
        <source>the %1 matches %2 but the %3 does not; the dump may be bad, or an unknown revision.</source>
        <translation>%1は %2 と一致しますが、%3は一致しません。吸い出しに失敗したか、未知のリビジョンの可能性があります。</translation>
    </message>
    <message>
        <source>%1 has %2 of PRG and CHR together where the dump has %3</source>
        <translation>%1 はPRGとCHRの合計が%2ですが、吸い出したデータは%3です</translation>
    </message>
    <message>
        <source>the dump differs from %1, a game of the same name; it may be bad, or an unknown revision.</source>
        <translation>吸い出したデータは同名のゲーム %1 と異なります。吸い出しに失敗したか、未知のリビジョンの可能性があります。</translation>
    </message>
    <message>
        <source>matches %1 and %2 more.</source>
        <translation>%1 ほか%2件と一致します。</translation>
    </message>
    <message>
        <source>: the size chosen for the dump is probably wrong (the dump repeats itself).</source>
        <translation>：吸い出し時に選んだサイズが間違っている可能性があります（データが繰り返しになっています）。</translation>
    </message>
    <message numerus="yes">
        <source>the dump matches none of its %n game(s); it may be bad, or an unknown revision.</source>
        <translation>
            <numerusform>吸い出したデータは収録されている%n件のゲームのどれとも一致しません。吸い出しに失敗したか、未知のリビジョンの可能性があります。</numerusform>
        </translation>
    </message>
    <message>
        <source>not an iNES image (it does not start with &quot;NES&quot; and 0x1A)</source>
        <translation>iNESイメージではありません（「NES」と0x1Aで始まっていません）</translation>
    </message>
    <message>
        <source>the header declares more than %1 MiB of ROM</source>
        <translation>ヘッダーで%1 MiBを超えるROMが宣言されています</translation>
    </message>
    <message>
        <source>the header declares no PRG ROM</source>
        <translation>ヘッダーにPRG ROMが宣言されていません</translation>
    </message>
    <message>
        <source>CHR      none (the board has CHR RAM)</source>
        <translation>CHR      なし（基板はCHR RAMを使用）</translation>
    </message>
    <message>
        <source>The dump cannot be checked: %1</source>
        <translation>吸い出したデータを確認できません：%1</translation>
    </message>
    <message>
        <source>DAT file not used: %1</source>
        <translation>DATファイルを使用しませんでした：%1</translation>
    </message>
    <message>
        <source>Also matches 1 other cartridge in the database.</source>
        <translation>データベース内の他のカートリッジ1本とも一致します。</translation>
    </message>
    <message>
        <source>no details given</source>
        <translation>詳細情報なし</translation>
    </message>
    <message>
        <source>Simulated device: %1</source>
        <translation>シミュレートされたデバイス：%1</translation>
    </message>
    <message>
        <source>A cartridge job is running. Closing now would cut it off half way, so the window stays open: wait for the job to end, or press Cancel and then close the window.</source>
        <translation>カートリッジのジョブを実行中です。今閉じると途中で止まってしまうため、ウィンドウは閉じられません。ジョブが終わるのを待つか、キャンセルを押してからウィンドウを閉じてください。</translation>
    </message>
    <message>
        <source>%1 is %2 bytes, but the save RAM is %3 bytes. Writing it overwrites the save in the cartridge&apos;s battery RAM with the file&apos;s first %3 bytes. Write it all the same?</source>
        <translation>%1 は %2 バイトですが、セーブ RAM は %3 バイトです。書き込むと、カートリッジのバッテリー RAM のセーブがこのファイルの先頭 %3 バイトで上書きされます。それでも書き込みますか？</translation>
    </message>
    <message>
        <source>expected the name of a block, such as game</source>
        <translation>ここにはgameなどのブロック名が必要です</translation>
    </message>
    <message>
        <source>a game without a name</source>
        <translation>名前のないgameがあります</translation>
    </message>
    <message>
        <source>not a DAT file: it holds neither a clrmamepro header nor a game</source>
        <translation>DATファイルではありません：clrmameproヘッダーもgameも含まれていません</translation>
    </message>
    <message>
        <source>a quoted text that does not end on its line</source>
        <translation>引用符で囲まれたテキストがその行で終わっていません</translation>
    </message>
    <message>
        <source>expected &quot;(&quot; after %1</source>
        <translation>%1 の後には「(」が必要です</translation>
    </message>
    <message>
        <source>%1 without a value</source>
        <translation>%1 に値がありません</translation>
    </message>
    <message>
        <source>the file ends inside a block</source>
        <translation>ブロックの途中でファイルが終わっています</translation>
    </message>
    <message>
        <source>the file ends inside a game</source>
        <translation>gameの途中でファイルが終わっています</translation>
    </message>
    <message>
        <source>expected a key inside a game</source>
        <translation>gameの中にはキーが必要です</translation>
    </message>
    <message>
        <source>the file ends inside a rom</source>
        <translation>romの途中でファイルが終わっています</translation>
    </message>
    <message>
        <source>expected a key inside a rom</source>
        <translation>romの中にはキーが必要です</translation>
    </message>
    <message>
        <source>the size of rom &quot;%1&quot; is not a number of bytes</source>
        <translation>rom「%1」のsizeがバイト数ではありません</translation>
    </message>
    <message>
        <source>the crc of rom &quot;%1&quot; is not a CRC-32 in hex</source>
        <translation>rom「%1」のcrcが16進数のCRC-32ではありません</translation>
    </message>
    <message>
        <source>the sha1 of rom &quot;%1&quot; is not a SHA-1 in hex</source>
        <translation>rom「%1」のsha1が16進数のSHA-1ではありません</translation>
    </message>
    <message>
        <source>a rom without its %1</source>
        <translation>romに%1がありません</translation>
    </message>
    <message>
        <source>the header of &lt;rom&gt; &quot;%1&quot; is not an iNES header in hex</source>
        <translation>&lt;rom&gt;「%1」のheaderが16進数のiNESヘッダーではありません</translation>
    </message>
    <message>
        <source>the dump differs from %1; the dump may be bad, or an unknown revision.</source>
        <translation>吸い出したデータが %1 と異なります。吸い出しに失敗したか、未知のリビジョンの可能性があります。</translation>
    </message>
    <message>
        <source>Identified: %1</source>
        <translation>識別結果：%1</translation>
    </message>
    <message>
        <source>Identified: no cartridge of the catalogue has this whole image.</source>
        <translation>識別結果：イメージ全体と一致するカートリッジはデータベースにありません。</translation>
    </message>
    <message>
        <source>matches %1, which the DAT marks as a known bad dump.</source>
        <translation>%1 と一致します。DATでは既知の不良ダンプとされています。</translation>
    </message>
    <message>
        <source> Its header there is %1; the dump&apos;s is %2.</source>
        <translation>DATでのヘッダーは %1、吸い出したデータのヘッダーは %2 です。</translation>
    </message>
    <message>
        <source>Read device error,Please check device.</source>
        <translation>デバイスの読み込みでエラーが発生しました。デバイスを確認してください。</translation>
    </message>
    <message>
        <source>The device runs its boot loader, not its firmware, so it cannot read cartridges: a firmware update was stopped half way. Run the firmware update to finish it, then ask again.</source>
        <translation>デバイスはファームウェアではなくブートローダーで動作しているため、カートリッジを読み取れません。ファームウェア更新が途中で止まっています。ファームウェア更新を実行して完了させてから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The cartridge&apos;s flash chip did not identify itself as a chip Kestrel knows, so nothing was erased. If you know that this cartridge is rewritable, it can be flashed all the same, as far as its board reaches. Flash %1 into it?</source>
        <translation>カートリッジのフラッシュチップはKestrelが知っているチップとして応答しなかったため、何も消去していません。このカートリッジが書き換え可能だと分かっているなら、ボードが届く範囲でそのまま書き込めます。 %1 を書き込みますか？</translation>
    </message>
    <message>
        <source>Found after a write of $FF at $%1 switched the board to its last bank: it powers on in another one.</source>
        <translation>$%1に$FFを書き込んで基板を最後のバンクに切り替えた後に見つかりました：このカートリッジは別のバンクで起動します。</translation>
    </message>
    <message>
        <source>Can not read %1: %2. Nothing was sent to the device.</source>
        <translation>%1 を読み込めません: %2。デバイスには何も送信していません。</translation>
    </message>
    <message>
        <source>%1 is also read by this job (%2); writing to it would destroy it. Choose another file. Nothing was sent to the device.</source>
        <translation>%1 はこのジョブが読み込むファイルでもあります（%2）。書き込むと壊れてしまいます。別のファイルを選んでください。デバイスには何も送信していません。</translation>
    </message>
    <message>
        <source>Submapper</source>
        <translation>サブマッパー</translation>
    </message>
    <message>
        <source>Which board of the mapper number the cartridge is (NES 2.0 submapper; 0: none named). An NES 2.0 header records it</source>
        <translation>カートリッジがそのマッパー番号のどの基板か（NES 2.0のサブマッパー、0は指定なし）。NES 2.0ヘッダーに記録されます</translation>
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
        <translation>マッパー%1（%2）、PRG %3KB、%4、信頼度%5</translation>
    </message>
    <message>
        <source><byte value="xd"/>
--Board probe--</source>
        <translation><byte value="xd"/>
--基板の調査--</translation>
    </message>
    <message>
        <source>Likely board: %1</source>
        <translation>推定される基板：%1</translation>
    </message>
    <message>
        <source>Dump it with: %1</source>
        <translation>ダンプのオプション：%1</translation>
    </message>
    <message>
        <source>Or: %1; dump it with: %2</source>
        <translation>または：%1、ダンプのオプション：%2</translation>
    </message>
    <message>
        <source>Save RAM: something answers at $6000-$7FFF, so there seems to be some.</source>
        <translation>セーブRAM：$6000-$7FFFに応答があるため、あるようです。</translation>
    </message>
    <message>
        <source>Save RAM: nothing answers at $6000-$7FFF; there may still be RAM that is switched off.</source>
        <translation>セーブRAM：$6000-$7FFFに応答がありません。無効になっているRAMがある可能性はあります。</translation>
    </message>
    <message>
        <source>Writes below $8000 were allowed.</source>
        <translation>$8000未満への書き込みを許可しました。</translation>
    </message>
    <message>
        <source>Nothing was written below $8000.</source>
        <translation>$8000未満には何も書き込んでいません。</translation>
    </message>
    <message>
        <source>The board shows the banks it showed before the probe.</source>
        <translation>基板は調査前と同じバンクを表示しています。</translation>
    </message>
    <message>
        <source>The board could not be put back as it was found: take the cartridge out and put it back before a dump.</source>
        <translation>基板を調査前の状態に戻せませんでした。ダンプの前にカートリッジを抜いて差し直してください。</translation>
    </message>
    <message>
        <source>The dump cannot be read back to check it.</source>
        <translation>確認のためにダンプを読み戻せません。</translation>
    </message>
    <message>
        <source>its PRG repeats every %1 KiB</source>
        <translation>PRGが%1 KiBごとに繰り返しています</translation>
    </message>
    <message>
        <source>its CHR repeats every %1 KiB</source>
        <translation>CHRが%1 KiBごとに繰り返しています</translation>
    </message>
    <message>
        <source>its reset vector $%1 lies outside the cartridge</source>
        <translation>リセットベクタ$%1がカートリッジの外を指しています</translation>
    </message>
    <message>
        <source>No sign of a wrong answer in the dump: neither PRG nor CHR repeats, and its reset vector $%1 lies in the image.</source>
        <translation>ダンプに誤った推定の兆候はありません：PRGもCHRも繰り返しておらず、リセットベクタ$%1はイメージ内にあります。</translation>
    </message>
    <message>
        <source>The dump looks wrong: %1.</source>
        <translation>ダンプが正しくないようです：%1。</translation>
    </message>
    <message>
        <source>Try the next candidate: %1</source>
        <translation>次の候補を試してください：%1</translation>
    </message>
    <message>
        <source>No other candidate is known: try the sizes the repeats give, or another mapper.</source>
        <translation>ほかに既知の候補はありません。繰り返しから分かるサイズか、別のマッパーを試してください。</translation>
    </message>
    <message>
        <source>No catalogue row names this cartridge. Probe its board for the mapper and sizes? The probe switches banks with writes from $8000 up and puts them back.</source>
        <translation>このカートリッジはデータベースにありません。基板を調べてマッパーとサイズを推定しますか？調査は$8000以上への書き込みでバンクを切り替え、元に戻します。</translation>
    </message>
    <message>
        <source>Some boards have their registers below $8000, where save RAM answers at $6000-$7FFF. May the probe write there too? In $6000-$7FFF it writes only where nothing answers a read. Answer no unless the cartridge holds no save you want to keep.</source>
        <translation>$8000未満にレジスタを持つ基板があります。セーブRAMは$6000-$7FFFにあります。調査でそこにも書き込んでよいですか？$6000-$7FFFでは、読み出しに何も応答しない場所にだけ書き込みます。残したいセーブがカートリッジにない場合を除き、「いいえ」を選んでください。</translation>
    </message>
    <message>
        <source>Kestrel could not take the device&apos;s lock, so it cannot tell whether another program is using the device (%1). Nothing was sent to the device.</source>
        <translation>Kestrelはデバイスのロックを取得できなかったため、別のプログラムがデバイスを使用中かどうか判断できません（%1）。デバイスには何も送信していません。</translation>
    </message>
    <message>
        <source>%p% (%1 s left)</source>
        <translation>%p%（残り%1秒）</translation>
    </message>
    <message>
        <source>This device&apos;s firmware cannot program this board&apos;s flash chip itself, so nothing was erased. Kestrel can program it through plain CPU writes instead, byte by byte; that takes far longer, tens of minutes for 512 KiB, and the cartridge must stay connected all that time. Flash %1 that way?</source>
        <translation>このデバイスのファームウェアはこのボードのフラッシュチップに自分では書き込めないため、何も消去していません。Kestrelは代わりに通常のCPU書き込みで1バイトずつ書き込めますが、時間がずっとかかり（512KiBで数十分）、その間カートリッジをつないだままにしておく必要があります。%1 をこの方法で書き込みますか？</translation>
    </message>
    <message>
        <source>Plain header</source>
        <translation>簡易ヘッダー</translation>
    </message>
    <message>
        <source>Make the header from these settings alone, not the catalogue&apos;s reference header of the identified cartridge, and mark no battery unless NES 2.0 records it</source>
        <translation>これらの設定だけからヘッダーを作成し、識別したカートリッジのカタログの参照ヘッダーは使わず、NES 2.0 が記録する場合を除きバッテリーも記録しません</translation>
    </message>
    <message>
        <source>%1 (mapper %2, PRG %3 KB, CHR %4 KB)</source>
        <translation>%1（マッパー %2、PRG %3 KB、CHR %4 KB）</translation>
    </message>
    <message>
        <source>%1 cartridges of the catalogue end with this PRG bank, and they differ in mapper, sizes, mirroring or save RAM:</source>
        <translation>カタログの %1 本のカートリッジがこの PRG バンクで終わり、マッパー、サイズ、ミラーリングまたはセーブ RAM が異なります：</translation>
    </message>
    <message>
        <source>Which of these cartridges is in the device?</source>
        <translation>デバイスに入っているのはどのカートリッジですか？</translation>
    </message>
    <message>
        <source>None was chosen, so the settings are as they were. After a dump, its checksum names the exact cartridge.</source>
        <translation>何も選ばれなかったので、設定はそのままです。ダンプ後、そのチェックサムが正確なカートリッジを示します。</translation>
    </message>
    <message>
        <source>Settings taken from %1.</source>
        <translation>設定を %1 から取りました。</translation>
    </message>
    <message>
        <source>Mapper: %1 (no script for it)</source>
        <translation>マッパー：%1（スクリプトなし）</translation>
    </message>
    <message>
        <source>Mapper: %1</source>
        <translation>マッパー：%1</translation>
    </message>
    <message>
        <source>Mapper: %1 (%2)</source>
        <translation>マッパー：%1（%2）</translation>
    </message>
    <message>
        <source>Mirroring: horizontal</source>
        <translation>ミラーリング：水平</translation>
    </message>
    <message>
        <source>Mirroring: vertical</source>
        <translation>ミラーリング：垂直</translation>
    </message>
    <message>
        <source>Mirroring: four-screen</source>
        <translation>ミラーリング：4画面</translation>
    </message>
    <message>
        <source>Mirroring: switched by the mapper, or not known</source>
        <translation>ミラーリング：マッパーが切り替える、または不明</translation>
    </message>
    <message>
        <source>Battery: yes, %1 KB of save RAM</source>
        <translation>バッテリー：あり、セーブ RAM %1 KB</translation>
    </message>
    <message>
        <source>Battery: none</source>
        <translation>バッテリー：なし</translation>
    </message>
    <message>
        <source>Board: %1</source>
        <translation>基板：%1</translation>
    </message>
    <message>
        <source>The dump is %1, not %2 that the settings were taken from: the two end with the same PRG bank.</source>
        <translation>ダンプは %2 ではなく %1 です（設定は %2 から取りました）：両者は同じ PRG バンクで終わります。</translation>
    </message>
    <message>
        <source>The file has the header of %1, so nothing needs to be done.</source>
        <translation>ファイルには %1 のヘッダーが付いているので、何もする必要はありません。</translation>
    </message>
    <message>
        <source>Its header was made from the settings of %1: dump it again with mapper %2 and the mirroring of %3, so that emulators run it.</source>
        <translation>ヘッダーは %1 の設定から作成されています：エミュレーターで動くよう、マッパー %2 と %3 のミラーリングでダンプし直してください。</translation>
    </message>
    <message>
        <source>Dump settings: mapper %1, PRG %2 KB, CHR %3 KB.</source>
        <translation>ダンプ設定：マッパー %1、PRG %2 KB、CHR %3 KB。</translation>
    </message>
    <message>
        <source>Save settings: mapper %1, RAM %2 KB.</source>
        <translation>セーブ設定：マッパー %1、RAM %2 KB。</translation>
    </message>
    <message>
        <source>%1 cartridges of the catalogue have this image, with different headers: none of them is written.</source>
        <translation>カタログの %1 本のカートリッジがこのイメージを持ちますが、ヘッダーが異なります：どれも書き込みません。</translation>
    </message>
    <message>
        <source>Header: the reference header of %1 from the catalogue.</source>
        <translation>ヘッダー：カタログにある %1 の参照ヘッダー。</translation>
    </message>
    <message>
        <source>%1 is %2 bytes, but the save RAM is %3 bytes. Writing it overwrites the first %2 bytes of the save in the cartridge&apos;s battery RAM; the other %4 bytes keep what the cartridge holds. Write it all the same?</source>
        <translation>%1 は %2 バイトですが、セーブ RAM は %3 バイトです。書き込むと、カートリッジのバッテリー RAM のセーブの先頭 %2 バイトが上書きされ、残りの %4 バイトはカートリッジの内容のままです。それでも書き込みますか？</translation>
    </message>
    <message>
        <source>%1 is empty: it holds no save to write. Nothing was sent to the device.</source>
        <translation>%1 は空です。書き込むセーブがありません。デバイスには何も送っていません。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Start erase PRG...</source>
        <translation>PRGの消去を開始します…</translation>
    </message>
    <message>
        <source>Erase PRG finish.</source>
        <translation>PRGの消去が完了しました。</translation>
    </message>
    <message>
        <source>Start erase CHR...</source>
        <translation>CHRの消去を開始します…</translation>
    </message>
    <message>
        <source>Erase CHR finish.</source>
        <translation>CHRの消去が完了しました。</translation>
    </message>
    <message>
        <source>Start flash PRG...</source>
        <translation>PRGの書き込みを開始します…</translation>
    </message>
    <message>
        <source>Flash PRG finish.</source>
        <translation>PRGの書き込みが完了しました。</translation>
    </message>
    <message>
        <source>Start flash CHR...</source>
        <translation>CHRの書き込みを開始します…</translation>
    </message>
    <message>
        <source>Flash CHR finish.</source>
        <translation>CHRの書き込みが完了しました。</translation>
    </message>
    <message>
        <source>dump core script error
</source>
        <translation>マッパースクリプトの読み込みでエラーが発生しました
</translation>
    </message>
    <message>
        <source>Start read SRAM...</source>
        <translation>SRAMの読み出しを開始します…</translation>
    </message>
    <message>
        <source>SRAM read finish.</source>
        <translation>SRAMの読み出しが完了しました。</translation>
    </message>
    <message>
        <source>Start write SRAM...</source>
        <translation>SRAMへの書き込みを開始します…</translation>
    </message>
    <message>
        <source>SRAM write finish.</source>
        <translation>SRAMへの書き込みが完了しました。</translation>
    </message>
    <message>
        <source>Start dump PRG...</source>
        <translation>PRGの吸い出しを開始します…</translation>
    </message>
    <message>
        <source>Dump PRG finish.</source>
        <translation>PRGの吸い出しが完了しました。</translation>
    </message>
    <message>
        <source>Start dump CHR...</source>
        <translation>CHRの吸い出しを開始します…</translation>
    </message>
    <message>
        <source>Dump CHR finish.</source>
        <translation>CHRの吸い出しが完了しました。</translation>
    </message>
    <message>
        <source>Unknow operate!</source>
        <translation>不明な操作です！</translation>
    </message>
    <message>
        <source>The erase has not ended after %1 seconds: the chip does not answer as a flash chip that has finished erasing. The job stops.</source>
        <translation>%1秒経っても消去が終わりません。チップが消去を終えたフラッシュチップとして応答しません。ジョブを中止します。</translation>
    </message>
    <message>
        <source>The erase had already ended when Cancel came; the job goes on. Cancel again to stop it.</source>
        <translation>キャンセルの時点で消去は終わっていたため、ジョブを続けます。止めるにはもう一度キャンセルしてください。</translation>
    </message>
    <message>
        <source>The mapper script failed: %1</source>
        <translation>マッパースクリプトでエラーが発生しました：%1</translation>
    </message>
    <message>
        <source>The mapper script %1 has an error at line %2, column %3: %4</source>
        <translation>マッパースクリプト %1 の %2 行 %3 列にエラーがあります：%4</translation>
    </message>
    <message>
        <source>The mapper script has no save RAM job (no function %1): this mapper has no save RAM, or its script cannot reach it.</source>
        <translation>マッパースクリプトにセーブ RAM の処理がありません（関数 %1 がありません）：このマッパーにはセーブ RAM がないか、スクリプトがそれに対応していません。</translation>
    </message>
    <message>
        <source>The mapper script has no function %1, which this job needs.</source>
        <translation>マッパースクリプトに、このジョブに必要な関数 %1 がありません。</translation>
    </message>
    <message>
        <source>The mapper script failed: it took more than %1 MiB of memory, far more than a mapper script needs; it allocates without end.</source>
        <translation>マッパースクリプトでエラーが発生しました：%1MiBを超えるメモリを使いました。マッパースクリプトに必要な量をはるかに超えており、際限なくメモリを確保しています。</translation>
    </message>
    <message>
        <source>The mapper script failed: it nested more than %1 calls, far more than a mapper script needs; it recurses without end.</source>
        <translation>マッパースクリプトでエラーが発生しました：%1段を超えて呼び出しを入れ子にしました。マッパースクリプトに必要な深さをはるかに超えており、際限なく再帰しています。</translation>
    </message>
    <message>
        <source>Still waiting for the flash chip: %1 seconds so far.</source>
        <translation>フラッシュチップを待っています：これまでに%1秒。</translation>
    </message>
    <message>
        <source>The flash chip is still erasing, as a flash that was stopped leaves it: waiting for the erase to end before anything is sent to it...</source>
        <translation>フラッシュチップはまだ消去中です（中断された書き込みはこの状態を残します）。何かを送る前に消去が終わるのを待っています…</translation>
    </message>
    <message>
        <source>The earlier erase has ended.</source>
        <translation>前の消去が終わりました。</translation>
    </message>
    <message>
        <source>The mapper script&apos;s %1 sent nothing to the cartridge, so no erase was started.</source>
        <translation>マッパースクリプトの %1 はカートリッジに何も送らなかったため、消去は始まっていません。</translation>
    </message>
    <message>
        <source>The file has %1 KiB of CHR, but the mapper script flashes no CHR (it has no ppu_erase or ppu_flash): this board&apos;s CHR may be RAM. The file cannot be flashed into it.</source>
        <translation>ファイルには%1KiBのCHRがありますが、マッパースクリプトはCHRを書き込みません（ppu_eraseもppu_flashもありません）。このボードのCHRはRAMかもしれません。このファイルは書き込めません。</translation>
    </message>
    <message>
        <source>The flash chip is still busy after %1 seconds: it does not answer as a flash chip that finishes erasing. This job has sent nothing to it.</source>
        <translation>%1秒たってもフラッシュチップはビジーのままです。消去を終えるフラッシュチップとしての応答をしません。このジョブはまだ何も送っていません。</translation>
    </message>
    <message>
        <source>The erase had already ended when Ctrl-C came; the job goes on. Press Ctrl-C again to stop it.</source>
        <translation>Ctrl-Cが押されたときには消去はすでに終わっていたため、処理を続けます。止めるにはもう一度Ctrl-Cを押してください。</translation>
    </message>
</context>
<context>
    <name>ScriptSizes</name>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>%1行%2列：%3</translation>
    </message>
    <message>
        <source>%1 is not a list of sizes</source>
        <translation>%1 はサイズのリストではありません</translation>
    </message>
    <message>
        <source>%1 holds something that is not a size in bytes (a whole number, 0 or more)</source>
        <translation>%1 にバイト単位のサイズ（0以上の整数）でない値があります</translation>
    </message>
    <message>
        <source>a board&apos;s sizes are not a table</source>
        <translation>基板のサイズがテーブルではありません</translation>
    </message>
    <message>
        <source>prg lists no PRG size, or a size of 0</source>
        <translation>prg にPRGサイズがないか、サイズ0が含まれています</translation>
    </message>
    <message>
        <source>chr lists no CHR size (0 stands for CHR RAM)</source>
        <translation>chr にCHRサイズがありません（0はCHR RAMを表します）</translation>
    </message>
    <message>
        <source>the list of boards is empty</source>
        <translation>基板のリストが空です</translation>
    </message>
    <message>
        <source>none (CHR RAM)</source>
        <translation>なし（CHR RAM）</translation>
    </message>
    <message>
        <source>The mapper script %1 did not finish its top level within %2 seconds, so its sizes are unknown.</source>
        <translation>マッパースクリプト %1 のトップレベルが%2秒以内に終わらなかったため、サイズが分かりません。</translation>
    </message>
    <message>
        <source>Not exists script file : %1</source>
        <translation>スクリプトファイルがありません：%1</translation>
    </message>
    <message>
        <source>The mapper script %1 does not load: %2</source>
        <translation>マッパースクリプト %1 を読み込めません：%2</translation>
    </message>
    <message>
        <source>The mapper script %1 declares its SIZES wrongly: %2.</source>
        <translation>マッパースクリプト %1 のSIZESの宣言が誤っています：%2。</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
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
        <translation>%1バイト</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>Mapper %1 has no board of submapper %2.</source>
        <translation>マッパー%1にはサブマッパー%2の基板がありません。</translation>
    </message>
    <message>
        <source>Mapper %1 takes a PRG ROM of %2; %3 is not one of them.</source>
        <translation>マッパー%1のPRG ROMは%2です。%3はその中にありません。</translation>
    </message>
    <message>
        <source>Mapper %1 with %2 of PRG ROM takes a CHR ROM of %3; %4 is not one of them.</source>
        <translation>PRG ROMが%2のマッパー%1のCHR ROMは%3です。%4はその中にありません。</translation>
    </message>
    <message>
        <source>Mapper %1 has no save RAM that its script can reach.</source>
        <translation>マッパー%1には、スクリプトが読み書きできるセーブRAMがありません。</translation>
    </message>
    <message>
        <source>Mapper %1 takes a save RAM of %2; %3 is not one of them.</source>
        <translation>マッパー%1のセーブRAMは%2です。%3はその中にありません。</translation>
    </message>
    <message>
        <source> or </source>
        <translation>または</translation>
    </message>
    <message>
        <source>Submapper %1 takes these sizes.</source>
        <translation>サブマッパー%1はこれらのサイズに対応します。</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>MMC TYPE:</source>
        <translation>マッパー番号：</translation>
    </message>
    <message>
        <source>PRG SIZE:</source>
        <translation>PRGサイズ：</translation>
    </message>
    <message>
        <source>CHR SIZE:</source>
        <translation>CHRサイズ：</translation>
    </message>
    <message>
        <source>RAM SIZE:</source>
        <translation>RAMサイズ：</translation>
    </message>
    <message>
        <source>Enable old NES adapter support</source>
        <translation>旧型NESアダプターに対応する</translation>
    </message>
</context>
<context>
    <name>TabAbout</name>
    <message>
        <source>Kestrel Cartridge Driver/Dumper</source>
        <translation>Kestrel カートリッジドライバー／吸い出しツール</translation>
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
        <translation>FCカートリッジ吸い出しツール</translation>
    </message>
    <message>
        <source>This program and device, called set, enables to:
- make game backups from owned cartridges and play them on PC,
- transfer game saves between cartridge and PC,
- test written by yourself games directly on console 
  (rewritable cartridge required).
</source>
        <translation>本プログラムとデバイスのセットで、次のことができます：
- 所有するカートリッジのゲームをバックアップして、PCで遊ぶ
- カートリッジとPCの間でセーブデータをやり取りする
- 自作のゲームを実機で直接テストする
  （書き換え可能なカートリッジが必要です）
</translation>
    </message>
    <message>
        <source>Kestrel is free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later); see the LICENSE file that comes with it.</source>
        <translation>Kestrel は GNU 一般公衆利用許諾書バージョン 3 以降（GPL-3.0-or-later）の下で配布されるフリーソフトウェアです。同梱の LICENSE ファイルをご覧ください。</translation>
    </message>
</context>
<context>
    <name>TabDialog</name>
    <message>
        <source>Cartlink 3.0 build - </source>
        <translation>Cartlink 3.0 ビルド - </translation>
    </message>
    <message>
        <source>FC</source>
        <translation>FC</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>ファームウェア更新</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
</context>
<context>
    <name>UpdateThread</name>
    <message>
        <source>Can not open the firmware file %1: %2</source>
        <translation>ファームウェアファイル %1 を開けません：%2</translation>
    </message>
    <message>
        <source>The firmware file %1 is %2 bytes; it must be exactly %3 bytes.</source>
        <translation>ファームウェアファイル %1 は%2バイトですが、ちょうど%3バイトである必要があります。</translation>
    </message>
    <message>
        <source>The device is busy with another operation.</source>
        <translation>デバイスは別の処理を実行中です。</translation>
    </message>
    <message>
        <source>Can not found Cartlink.</source>
        <translation>Cartlinkが見つかりません。</translation>
    </message>
    <message>
        <source>Read device error,Please check device.</source>
        <translation>デバイスの読み込みでエラーが発生しました。デバイスを確認してください。</translation>
    </message>
    <message>
        <source>Firmware is the latest version,
Do not need update firmware.</source>
        <translation>ファームウェアは最新です。
更新の必要はありません。</translation>
    </message>
    <message>
        <source>Device error,Please check device.</source>
        <translation>デバイスでエラーが発生しました。デバイスを確認してください。</translation>
    </message>
    <message>
        <source>Unknow firmware.</source>
        <translation>不明なファームウェアです。</translation>
    </message>
    <message>
        <source>This copy of Kestrel carries no firmware image, so it cannot update the firmware. Nothing was sent to the device.</source>
        <translation>このKestrelにはファームウェアイメージが含まれていないため、ファームウェアを更新できません。デバイスには何も送信していません。</translation>
    </message>
    <message>
        <source>Upgrade firmware failed!</source>
        <translation>ファームウェアの更新に失敗しました！</translation>
    </message>
    <message>
        <source>Update firmware successful.</source>
        <translation>ファームウェアの更新が完了しました。</translation>
    </message>
    <message>
        <source>Current version is: </source>
        <translation>現在のバージョン：</translation>
    </message>
    <message>
        <source>updating...</source>
        <translation>更新中…</translation>
    </message>
    <message>
        <source>The firmware was written, but the device does not report that it runs it. Unplug the device, plug it in again and run the update once more.</source>
        <translation>ファームウェアは書き込まれましたが、デバイスがそれで動作していることを報告しません。デバイスを抜いて挿し直し、もう一度更新を実行してください。</translation>
    </message>
    <message>
        <source>The firmware image does not match its checksum table: block %1 (bytes %2 to %3 of the image) differs. The image or the table is wrong, or they come from different releases. Nothing was written to the device.</source>
        <translation>ファームウェアイメージがチェックサム表と一致しません: ブロック %1（イメージの %2 から %3 バイト目）が異なります。イメージか表が誤っているか、別々のリリースのものです。デバイスには何も書き込んでいません。</translation>
    </message>
    <message>
        <source>The firmware image holds %1, older than the %2 it would replace. Nothing was written to the device.</source>
        <translation>ファームウェアイメージは %1 で、置き換える %2 より古いものです。デバイスには何も書き込んでいません。</translation>
    </message>
    <message>
        <source>Kestrel could not take the device&apos;s lock, so it cannot tell whether another program is using the device (%1). Nothing was sent to the device.</source>
        <translation>Kestrelはデバイスのロックを取得できなかったため、別のプログラムがデバイスを使用中かどうか判断できません（%1）。デバイスには何も送信していません。</translation>
    </message>
    <message>
        <source>The version of the firmware image cannot be read from it, so Kestrel cannot tell whether it is older than the device&apos;s firmware. Nothing was written to the device.</source>
        <translation>ファームウェアイメージからバージョンを読み取れないため、Kestrel はそれがデバイスのファームウェアより古いかどうか判断できません。デバイスには何も書き込んでいません。</translation>
    </message>
    <message>
        <source>Kestrel cannot check this firmware image against its checksum table in advance; the device checks every block as it is written.</source>
        <translation>Kestrel はこのファームウェアイメージをチェックサム表で事前に確認できません。デバイスが各ブロックの書き込み時に確認します。</translation>
    </message>
    <message>
        <source>The version of the firmware image could not be read in advance.</source>
        <translation>ファームウェアイメージのバージョンを事前に読み取れませんでした。</translation>
    </message>
</context>
</TS>
