<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>FamicomThread</name>
    <message>
        <source>Cartridge jobs are not available yet.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainTab</name>
    <message>
        <source>Kestrel Driver Series for FC/NES 3.0 started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dump</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read RAM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FLASH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write RAM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show cartridge information!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dump ROM from cartridge!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read SRAM from cartridge!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash ROM to a writeable cartridge!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write SRAM to cartridge!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;Operation failure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;Success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dumping ROM is not available yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading save RAM is not available yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flashing ROM is not available yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing save RAM is not available yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>
--Cartridge information--</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publisher: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PRG Size: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CHR Size: </source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Also matches %n other cartridges in the database.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The device is busy with another operation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not found Cartlink.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initialize device error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read ROM error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not auto detect cartridge information.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MMC TYPE:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PRG SIZE:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CHR SIZE:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAM SIZE:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable old NES adapter support</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TabAbout</name>
    <message>
        <source>Kestrel Cartridge Driver/Dumper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* Squirrel 3.1 stable © 2003-2017
  Alberto Demichelis

* Qt 5 © 2016-2020
  The Qt Company Ltd.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FC Cartridge Dumper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This program and device, called set, enables to:
- make game backups from owned cartridges and play them on PC,
- transfer game saves between cartridge and PC,
- test written by yourself games directly on console 
  (rewritable cartridge required).
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TabDialog</name>
    <message>
        <source>Cartlink 3.0 build - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
