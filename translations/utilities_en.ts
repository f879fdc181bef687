<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="cs">
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Paste</translation>
    </message>
</context>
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
    <name>forms::DescribedWindow</name>
    <message>
        <source>Náčrt modelu s vyznačeným rozměrem: %1</source>
        <translation>Sketch of the model with the dimension marked: %1</translation>
    </message>
</context>
<context>
    <name>forms::HelpWindow</name>
    <message>
        <source>Nápověda</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>forms::UtilityWindow</name>
    <message>
        <source>&amp;Soubor</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Zavřít</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Nápo&amp;věda</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Jak na to?</source>
        <translation>&amp;How to use it</translation>
    </message>
    <message>
        <source>&amp;O programu</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>Výpočet</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Vynulovat</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Spočítá výsledky ze zadaných hodnot.</source>
        <translation>Calculates the results from the values entered.</translation>
    </message>
    <message>
        <source>Vymaže zadané hodnoty a výsledky.</source>
        <translation>Clears the values entered and the results.</translation>
    </message>
    <message>
        <source>Zavře okno.</source>
        <translation>Closes the window.</translation>
    </message>
    <message>
        <source>Jak na to?</source>
        <translation>How to use it</translation>
    </message>
    <message>
        <source>O programu</source>
        <translation>About</translation>
    </message>
    <message>
        <source>%1

Program je součástí sady Hangarix, odkud jej spustíte spolu s ostatními programy sady.</source>
        <translation>%1

The program is part of the Hangarix toolset, from which you start it together with the toolset&apos;s other programs.</translation>
    </message>
    <message>
        <source>Zadejte %1.</source>
        <extracomment>%1 names the field as its window says it (&quot;the propeller&apos;s rpm&quot;).</extracomment>
        <translation>Enter %1.</translation>
    </message>
    <message>
        <source>Text „%1“ (%2) není číslo.</source>
        <extracomment>%1 is the text typed, %2 names its field.</extracomment>
        <translation>The text “%1” (%2) is not a number.</translation>
    </message>
    <message>
        <source>Číslo „%1“ (%2) je příliš velké.</source>
        <translation>The number “%1” (%2) is too large.</translation>
    </message>
    <message>
        <source>Zadejte %1 jako celé číslo.</source>
        <extracomment>%1 names the field as its window says it (&quot;the number of cells&quot;).</extracomment>
        <translation>Enter %1 as a whole number.</translation>
    </message>
</context>
</TS>
