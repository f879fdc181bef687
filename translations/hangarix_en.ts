<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="cs">
<context>
    <name>common::ProgramFolder</name>
    <message>
        <source>Složku programu nelze zjistit: systém neuvádí, odkud byl program spuštěn (/proc/self/exe nelze přečíst).</source>
        <translation>The program&apos;s folder cannot be found: the system does not say where the program was started from (/proc/self/exe cannot be read).</translation>
    </message>
    <message>
        <source>Složku programu „%1“ nelze použít: její název není zapsán v kódování názvů souborů tohoto systému (%2), a program by v ní nenašel své soubory. Přejmenujte složku nebo program přesuňte jinam.</source>
        <translation>The program&apos;s folder “%1” cannot be used: its name is not written in this system&apos;s file name encoding (%2), and the program would not find its files there. Rename the folder or move the program elsewhere.</translation>
    </message>
</context>
<context>
    <name>common::WindowTexts</name>
    <message>
        <source>cs</source>
        <comment>code of the language the windows speak</comment>
        <translation>en</translation>
    </message>
</context>
<context>
    <name>hangarix::TForm1</name>
    <message>
        <source>Spustí program %1 ze složky %2.</source>
        <translation>Starts the program %1 from the folder %2.</translation>
    </message>
    <message>
        <source>Kliknutím spusť zvolený program</source>
        <translation>Click a program to start it</translation>
    </message>
    <message>
        <source>Konec</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Zavře spouštěč.</source>
        <translation>Closes the launcher.</translation>
    </message>
    <message>
        <source>Program „%1“ nebyl nalezen.</source>
        <translation>The program “%1” was not found.</translation>
    </message>
    <message>
        <source>Program „%1“ nelze spustit.</source>
        <translation>The program “%1” cannot be started.</translation>
    </message>
    <message>
        <source>Přepočet rozměrů vrtule</source>
        <translation>Propeller size conversion</translation>
    </message>
    <message>
        <source>Výpočet převodového poměru</source>
        <translation>Gear ratio calculation</translation>
    </message>
    <message>
        <source>Výpočet plochy křídla</source>
        <translation>Wing area calculation</translation>
    </message>
    <message>
        <source>Výpočet polohy těžiště</source>
        <translation>CG position calculation</translation>
    </message>
</context>
</TS>
